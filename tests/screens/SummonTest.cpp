/*
 * Runs the summon panel from the purchase of a draw to the turning of its cards. OpenWith sets up
 * tickets, gems and earlier draws on the server before the login, so the panel opens on known
 * amounts. Cards open by themselves as time is stepped, or together through btnOneKey, which also
 * closes the results once the last card is open. Costs are checked against the server's account,
 * the cards against what is shown.
 */
#include <regex>

#include "config/ConfigManager.h"
#include "engine/render/SpriteData.h"
#include "engine/widgets/Image.h"
#include "screens/shop/summon/CallAwardItem.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

constexpr int kNormalTicket = 21, kSeniorTicket = 22;

class Summon : public Play {
 protected:
  struct Stock {
    int normal = 0, senior = 0, gems = 0, normalDraws = 0;
  };

  void OpenWith(Stock stock) {
    server.Prepare({.kind = Kind::Fresh});
    server.Edit([&](server::Player& player) {
      // The normal tickets that the role already has are used up first, so that the grant leaves
      // exactly the amount asked for.
      player.Charge(kNormalTicket, player.Stock(kNormalTicket));
      player.Grant(kNormalTicket, stock.normal);
      player.Grant(kSeniorTicket, stock.senior);
      player.base.crystal = stock.gems;
      player.base.callTotalNums = {stock.normalDraws, 0, 0};
    });
    LogIn();
    Open(UINotifEnum::OPEN_CALL_PANEL, CallType::Normal);
  }
  void OpenAllCards() {
    // The button is not there right after the draw, so it needs this wait before it can be tapped.
    StepSeconds(2);
    Tap("btnOneKey");
    StepSeconds(0.7f);
  }
  int Gems() { return server.Read().base->crystal; }
};

TEST_F(Summon, CardsTurnOneByOneAndTheHeroesJoin) {
  OpenWith({.normal = 10});
  Tap("btnTen");
  EXPECT_FALSE(IsShown("btnOneKey"));
  StepSeconds(3.5f);
  EXPECT_EQ(AllShown("cardsRoot/zhengMian").size(), 2u);
  EXPECT_EQ(TextOf("lbOneKey"), "一键打开");
  StepSeconds(4);
  EXPECT_EQ(TextOf("lbOneKey"), "确定");
  const size_t newHeroes = AllShown("cardsRoot/newTag").size();
  // Each of the ten cards is either a new hero or pieces of one, and the new ones join the three
  // heroes that the role began with.
  EXPECT_EQ(newHeroes + AllShown("cardsRoot/pieceTag").size(), 10u);
  EXPECT_EQ(server.Read().heroes.size(), 3 + newHeroes);
  EXPECT_EQ(Mirror().PlayerHeroDic.size(), 3 + newHeroes);

  Tap("btnRecall");
  EXPECT_EQ(LastTip(), "道具不足");
  Tap("btnOneKey");
  EXPECT_EQ(TextOf("normalCost/costText"), "0");
  // The second draw was refused for want of tickets and gems before a request went out.
  EXPECT_EQ(Received<pb::C2G_CallHero>().size(), 1u);
}

// A press that comes down on "一键打开" while the last card opens by itself lifts on "确定": the results stay.
TEST_F(Summon, APressBegunBeforeTheLastCardOpenedDoesNotCloseTheResults) {
  OpenWith({.normal = 10});
  Tap("btnTen");
  ASSERT_TRUE(StepUntil([this] { return AllShown("cardsRoot/zhengMian").size() == 9; }, 10));
  // Nine cards are open and the tenth is still to come, so the press goes down under the old label
  // and is held until the label changes.
  StepSeconds(0.3f);
  ASSERT_EQ(TextOf("lbOneKey"), "一键打开");
  const Vec2 button = CenterOf("btnOneKey");
  PointerDown(button);
  StepSeconds(0.3f);
  ASSERT_EQ(TextOf("lbOneKey"), "确定");
  PointerUp(button);
  Step(2);
  EXPECT_TRUE(IsShown("btnOneKey"));
  EXPECT_EQ(AllShown("cardsRoot/zhengMian").size(), 10u);
  Tap("btnOneKey");
  EXPECT_FALSE(IsShown("btnOneKey"));
}

TEST_F(Summon, GemsMakeUpSeniorTicketsAndPayForTheLimitedKind) {
  // Ten draws need ten tickets. Seven are there, so three are made up at 150 gems each: 2450 - 450
  // = 2000, which is just what ten draws of the limited kind cost.
  OpenWith({.senior = 7, .gems = 2450});
  Tap("togSenior");
  Tap("btnTen");
  EXPECT_TRUE(Shows("道具不足,是否花费450钻石补齐3张抽奖券?"));
  Tap("CommonPanel/确定");
  EXPECT_EQ(Gems(), 2000);
  OpenAllCards();
  Tap("btnOneKey");
  Tap("togLimit");
  Tap("btnTen");
  EXPECT_EQ(Gems(), 0);
  OpenAllCards();
  Tap("btnRecall");
  EXPECT_EQ(LastTip(), "钻石不足");
}

TEST_F(Summon, ARefusalLeavesTheButtonAliveAndDrawingAgainReplacesTheCards) {
  OpenWith({.normal = 20});
  // The error answers one request. The 20 tickets then cover both draws that follow, which shows
  // that the refused one cost nothing.
  server.Game().FailNext(pb::C2G_CallHero::opcode, 200001, "稍后再试");
  Tap("btnTen");
  EXPECT_EQ(LastTip(), "稍后再试");
  Tap("btnTen");
  OpenAllCards();
  Tap("btnRecall");
  EXPECT_FALSE(IsShown("cardsRoot/zhengMian"));
  OpenAllCards();
  EXPECT_EQ(AllShown("cardsRoot/zhengMian").size(), 10u);
  EXPECT_EQ(server.Read().base->callTotalNums.at(0), 20);
}

TEST_F(Summon, AtTheNormalCapNoSeniorSummonGoesOutUnquoted) {
  // Ten draws take the count from 290 to 300, where the normal kind closes although 20 tickets are
  // left. The panel then stands on the senior kind, so the next press must ask about its price, 10
  // x 150 gems, before it spends anything.
  OpenWith({.normal = 30, .gems = 5000, .normalDraws = 290});
  Tap("btnTen");
  OpenAllCards();
  EXPECT_FALSE(IsShown("btnRecall"));
  Tap("btnOneKey");
  EXPECT_FALSE(IsShown("togNormal"));
  Tap("btnTen");
  EXPECT_TRUE(Shows("道具不足,是否花费1500钻石补齐10张抽奖券?"));
  EXPECT_EQ(Gems(), 5000);
}

// The colours that a picture's drawings are written in.
std::set<std::string> Colours(const Sprite& sprite) {
  // Six-digit colours are matched, in the case they are written in. The result is a sorted set,
  // which std::ranges::includes needs.
  static const std::regex colour("#[0-9a-fA-F]{6}");
  std::set<std::string> colours;
  for (const SpriteLayer& layer : sprite.Data()->layers) {
    if (layer.kind != SpriteLayer::Kind::Svg) continue;
    for (std::sregex_iterator it(layer.source.begin(), layer.source.end(), colour), end; it != end; ++it)
      colours.insert(it->str());
  }
  return colours;
}

// Face down, a card promises no more than the least quality dealt on that back: blue heroes and below share the plain
// back, purple heroes and above the rare one, and each back wears the colours of the least quality dealt on it, none
// of a better one. So a purple hero no longer comes face down in orange.
TEST_F(Summon, ACardsBackShowsItsHerosQuality) {
  OpenWith({.normal = 10});
  Tap("btnTen");
  StepSeconds(2);
  const Ref<CallAwardItem> card = Get<CallAwardItem>("cardsRoot");
  std::map<int, Sprite> backs, faces;
  for (const Row<cfg::Creature> hero : Config().GetHeroDataList()) {
    // One card from the draw is shown again with each hero in turn. The first hero of a quality
    // records its face and back, and later heroes of that quality must get the same back.
    card->Show(pb::CallItem{.itemType = 1, .itemId = hero->ID, .itemNum = 1}, 0, {});
    faces.try_emplace(hero->Quality, card->di->GetSprite());
    const auto [back, isNew] = backs.try_emplace(hero->Quality, card->kabei->GetSprite());
    EXPECT_EQ(back->second, card->kabei->GetSprite()) << hero->Name;
  }
  const int blue = 2, purple = 3;
  ASSERT_TRUE(backs.contains(blue) && backs.contains(purple) && backs.rbegin()->first > purple);
  EXPECT_NE(backs.at(blue), backs.at(purple));
  for (const auto& [quality, back] : backs) {
    // The least quality dealt on this back. Below purple that is the lowest quality there is, from
    // purple up it is purple itself: quality 4 is measured against 3.
    const int least = quality < purple ? backs.begin()->first : purple;
    EXPECT_EQ(back, backs.at(least)) << quality;
    const std::set<std::string> colours = Colours(back);
    for (const auto& [other, face] : faces) {
      // Faces below the least quality are not compared, so the rare back may share colours with a
      // blue face.
      if (other < least) continue;
      const std::set<std::string> shown = Colours(face);
      ASSERT_FALSE(shown.empty()) << other;
      if (other == least)
        EXPECT_TRUE(std::ranges::includes(colours, shown)) << "the back of quality " << quality << " in " << other;
      else
        EXPECT_TRUE(std::ranges::none_of(shown, [&](const std::string& c) { return colours.contains(c); }))
            << "the back of quality " << quality << " promises " << other;
    }
  }
}

TEST_F(Summon, Gallery) {
  OpenWith({.normal = 12, .senior = 25, .gems = 1200});
  for (const std::string kind : {"Normal", "Limit", "Senior"}) {
    // Senior comes last because the draw below is made with whichever kind is chosen, and its 25
    // tickets pay for ten without a question.
    Tap("tog" + kind);
    Picture("CallPanel_" + kind);
  }
  Tap("btnTen");
  StepSeconds(1);
  Picture("CallPanel_Burst");
  StepSeconds(4.5f);
  Picture("CallPanel_Result");
}

}  // namespace
}  // namespace gw
