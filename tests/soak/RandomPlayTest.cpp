/*
 * Plays random input from a seeded source against the client and its local server. Each input is
 * followed by a look at the screens reached and at the exceptions caught, and at intervals the
 * client's mirror is compared with the server's account. The first failure ends the input loop; a
 * run without one must still find its way back to the hall. Actions, targets and texts share one
 * source of chance, so an added or dropped draw changes all that follows for a given seed.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "tests/soak/Soak.h"
#include "tests/support/Play.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// A player who does anything. The parameter is the seed; even ones play a new account.
class RandomPlaySoak : public Play, public testing::WithParamInterface<int> {
 protected:
  void DoAnything() {
    // The bounds are cumulative, so a line's share is its distance from the bound before: a roll
    // of 88 is past 86 and below 92, hence a drag, and drags get 6 in 100.
    const int roll = dice_.Range(0, 100);
    if (roll < 72) return TapAt(SomeControl());
    if (roll < 78) return DoubleTap(SomeControl());
    if (roll < 86) return TapAt(SomePoint());
    if (roll < 92) return DragBetween(SomePoint(), SomePoint());
    if (roll < 95) return Send({.kind = DisplayEvent::Kind::Text, .text = SomeText()});
    if (roll < 97) return PressBack();
    if (roll < 98) return StepSeconds(3);
    if (roll < 99) return TurnWheel(SomePoint(), dice_.Range(-5.0f, 5.0f));
    // Left for a roll of 99. The clocks jump by 1 to 4 seconds with no frame in between, and the
    // client has to cope with the gap when it resumes.
    engine->SetPaused(true);
    PassTime(dice_.Range(1, 5));
    engine->SetPaused(false);
  }

  void NoteScreens() {
    for (const Ref<Node>& canvas : NodeAt("UIRoot")->Children()) {
      for (const Ref<Node>& screen : canvas->Children()) {
        if (screen->ActiveInHierarchy() && reached_.insert(screen->name).second)
          Soak::Note("screens_reached", screen->name);
      }
    }
    const int mode = TempDataSave::Instance().wanfa;
    // The scene is tested before the insertion, so a mode seen outside a battle does not use up
    // its one note.
    if (Scene::Instance().Name() == kBattleScene && modes_.insert(mode).second)
      Soak::Note("battle_modes_reached", std::to_string(mode));
  }

  void ExpectMirrorEqualsServer() {
    // Thirty frames, which by default wait for the requests in flight, let both sides come to rest
    // before they are compared.
    StepSeconds(1);
    const server::Account account = server.Read();
    const PlayerBaseData& base = *Mirror().PlayerBaseData;
    EXPECT_EQ(base.money, account.base->money);
    EXPECT_EQ(base.crystal, account.base->crystal);

    std::map<int, int> heroLevels, knownHeroLevels;
    for (const pb::PlayerHeroData& hero : account.heroes) heroLevels[hero.heroId] = hero.heroLv;
    for (const auto& [id, hero] : Mirror().GetPlayerAllHeroData()) knownHeroLevels[hero->heroId] = hero->heroLv;
    EXPECT_EQ(knownHeroLevels, heroLevels);

    std::set<std::pair<int64_t, int>> bag, knownBag, difference;
    for (const pb::PlayerItemData& item : account.items) bag.emplace(item.id, item.itemNum);
    for (const auto& [id, item] : Mirror().GetPlayerAllItemData()) knownBag.emplace(item->id, item->itemNum);
    // A count of 0 equals a missing item. With (5,0) and (6,2) on the server and (6,2) in the
    // mirror, only (5,0) differs and is dropped. Had the mirror (5,3), that entry would stay and
    // fail the test.
    std::ranges::set_symmetric_difference(bag, knownBag, std::inserter(difference, difference.end()));
    std::erase_if(difference, [](const auto& entry) { return entry.second == 0; });
    EXPECT_THAT(difference, testing::IsEmpty());

    std::map<int, int> book, knownBook;
    for (const pb::PlayerSkillData& skill : account.skillBook) book[skill.skillId] = skill.level;
    for (const auto& [id, skill] : Mirror().GetPlayerSkillBookDataList()) knownBook[id] = skill->level;
    EXPECT_EQ(knownBook, book);
    std::map<int, std::pair<int, int>> troops, knownTroops;
    for (const pb::PlayerBuduiData& troop : account.troops) troops[troop.buduiId] = {troop.buduiLevel, troop.buduiNum};
    for (const auto& [id, troop] : Mirror().GetPlayerBuduiDict())
      knownTroops[id] = {troop->buduiLevel, troop->buduiNum};
    EXPECT_EQ(knownTroops, troops);
  }

  // Backs out, and where that does not help takes any other way, until the hall's buttons answer.
  bool FindsTheHall() {
    for (int attempt = 0; attempt < 400; ++attempt) {
      if (Scene::Instance().Name() == "GameHall" && CanTap("MainPanel/出征")) return true;
      // A paused battle goes on only from its pause button, which shows a play sign meanwhile.
      if (IsShown("BattleMainUI/pauseObj") && CanTap("BattleMainUI/btnPause")) {
        Tap("BattleMainUI/btnPause");
        continue;
      }
      std::vector<Ref<Control>> exits = Controls();
      std::erase_if(exits, [](const Ref<Control>& control) { return !LeadsOut(control->GetNode().name); });
      // The fallback is needed because Any cannot draw from an empty list.
      const Vec2 exit = exits.empty() ? SomePoint() : MiddleOf(*Any(exits));
      // Attempts 7, 15, 23 and so on tap any control, for screens whose way out has a name that
      // LeadsOut does not know. Attempts 9, 19, 29 wait 5 seconds instead of 0.3, which gives
      // animations and scene changes time to end.
      TapAt(attempt % 8 == 7 ? SomeControl() : exit);
      StepSeconds(attempt % 10 == 9 ? 5 : 0.3f);
    }
    return false;
  }

 private:
  static bool LeadsOut(const std::string& name) {
    // A match is a hint, not a proof: "BtnClose" matches by "close", but "Background" also does by
    // "back". The caller's retries make up for wrong guesses.
    const std::string lower = ToLower(name);
    return std::ranges::any_of(
        std::array{"close", "back", "return", "exit", "quit", "setting", "sure", "cancel", "mask"},
        [&](const char* word) { return lower.find(word) != std::string::npos; });
  }
  template <class Container>
  Container::value_type Any(const Container& choices) {
    // Needs at least one choice. The upper bound is exclusive, so the last index can be drawn but
    // not the count itself.
    return choices[dice_.Range(0, Count(choices))];
  }

  // Those that a tap on their middle would reach.
  static std::vector<Ref<Control>> Controls() {
    std::vector<Ref<Control>> controls = Scene::Root().GetComponentsInChildren<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) { return !IsInReach(*control); });
    return controls;
  }
  static Vec2 MiddleOf(const Control& control) { return Box::Of(control.GetNode()).LaidWorldRect().Center(); }
  static bool IsInReach(const Control& control) {
    const Ref<Box> hit = Input::Receiver(Canvases::Instance().HitTest(MiddleOf(control)));
    return hit && &hit->GetNode() == &control.GetNode();
  }

  Vec2 SomeControl() {
    std::vector<Ref<Control>> controls = Scene::Root().GetComponentsInChildren<Control>();
    // Tests one drawn control at a time, where Controls would hit-test them all for a single tap.
    // A control out of reach can be drawn again, so the draws are limited.
    for (int draw = 0; draw < 60 && !controls.empty(); ++draw) {
      if (const Ref<Control> control = Any(controls); IsInReach(*control)) return MiddleOf(*control);
    }
    return SomePoint();
  }
  // Canvas coordinates have their origin in the middle of the window.
  Vec2 SomePoint() { return {dice_.Range(-950.0f, 950.0f), dice_.Range(-530.0f, 530.0f)}; }
  std::string SomeText() { return Any(std::array{"7", "-1", "99999999999", "白砾", "<b>{0}", "' OR 1=1", "🐉", " "}); }

  // The second tap comes before any answer to the first.
  void DoubleTap(Vec2 point) {
    // All four events are posted before the first frame. PointerDown and PointerUp would step
    // after each event, and the first tap's request could be answered in between.
    for (int tap = 0; tap < 2; ++tap) {
      for (const auto kind : {DisplayEvent::Kind::PointerDown, DisplayEvent::Kind::PointerUp}) {
        RenderSystem::Instance().Post({.kind = kind, .position = Canvas::ToScreen(point)});
      }
    }
    Settle();
  }

  RandomSource dice_{static_cast<uint64_t>(GetParam())};
  std::set<std::string> reached_;
  std::set<int> modes_;
};

TEST_P(RandomPlaySoak, NothingBreaksAndTheHallCanBeReached) {
  constexpr int kInputsBetweenRests = 100;
  EnterHall({.kind = GetParam() % 2 == 0 ? Kind::New : Kind::Played});
  const int inputs = Soak::Length(300, 2500);
  int done = 0;
  while (done < inputs && !HasFailure()) {
    DoAnything();
    NoteScreens();
    // Taking them here ties them to the input and keeps the destructor from reporting them again.
    // What the loop catches during a mirror check shows up under the next input, or in the
    // destructor after the last.
    for (const std::string& exception : TakeExceptions()) ADD_FAILURE() << "Input " << done << ": " << exception;
    if (++done % kInputsBetweenRests == 0) ExpectMirrorEqualsServer();
  }
  Soak::Tally("inputs", done);
  if (!HasFailure()) EXPECT_TRUE(FindsTheHall()) << Join(Texts(), " ");
  if (HasFailure()) Picture(fmt::format("RandomPlay_{}", GetParam()));
}

// The end is exclusive: seeds 1 to 3 in a slice, 1 to 80 at length. The test's name ends in the
// seed itself, so a failing seed can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlaySoak, testing::Range(1, 1 + Soak::Length(3, 80)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace gw
