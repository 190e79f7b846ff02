/*
 * Shows the result of a battle in several variants. Each kind of result goes through Open first,
 * which switches the parts of the window for its variant, and then fills in what that variant has,
 * such as tips, experience, score or awards. Award strings are parsed into AwardLists, whose
 * awards share one tag, and ShowAwards turns these into cells. Both close buttons leave the
 * battle.
 */
#include "battle/level/hud/WinUI.h"

#include "assets/AtlasController.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/hud/BattlePopup.h"
#include "config/Award.h"
#include "config/ConfigManager.h"
#include "config/Tunables.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "ui/cells/NormalItem.h"

namespace gw {

GW_COMPONENT(WinUI)

namespace {

// A troop is no item: the cell shows its figure in the frame of its quality.
void ShowTroop(gw::NormalItem& cell, const Award& award) {
  const Row<cfg::Creature> troop = Config().GetCreature(award.id);
  cell.Img->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, troop->Icon));
  cell.BgImg->SetSprite(AtlasController::GetItemBgSprite(troop->Quality));
  cell.BorderImg->SetSprite(AtlasController::GetItemBorderSprite(troop->Quality));
  cell.BgImg->SetActive(true);
  cell.NumTxt->SetText(award.count);
}

}  // namespace

// Awards that carry the same tag.
class WinUI::AwardList {
 public:
  explicit AwardList(std::string_view text = "", std::string label = "")
      : awards(ParseAwards(text)), tag(std::move(label)) {}

  // Adds to the count of an item that is already listed.
  AwardList& Merge(std::string_view text) {
    // Awards of 2 and 3 of one item become a single entry of 5. Repeats within the text are joined
    // too, as each award is looked up in the growing list.
    for (const Award& award : ParseAwards(text)) {
      const auto same = std::ranges::find(awards, award.id, &Award::id);
      same == awards.end() ? awards.push_back(award) : void(same->count += award.count);
    }
    return *this;
  }

  std::vector<Award> awards;
  std::string tag;
};

void WinUI::Open(Variant variant) {
  MiGongManager::Instance().UIPlaceDamage->SetActive(false);
  for (const Ref<Button>& button : {btnClose, btnEndlessClose}) button->SetListener([this] { LeaveBattle(*this); });
  starsRoot->SetActive(variant == Variant::Level);
  lvExpRoot->SetActive(variant == Variant::Level || variant == Variant::Copy);
  scoreRoot->SetActive(variant == Variant::Score);
  awardsBg->SetActive(variant != Variant::Endless);
  btnClose->SetActive(variant != Variant::Endless);
  btnEndlessClose->SetActive(variant == Variant::Endless);
  SetActive(true);
}

void WinUI::Show(const std::string& star, bool isFirstSanStar, const std::string& challengeAward) {
  Open(Variant::Level);
  const std::vector<std::string> stars = Split(star, '|');
  // For "1|1|0" the full-health tips show and the hero tips stay hidden. The first part is not
  // read here, yet at(2) throws unless the string has three parts.
  for (const Ref<Node>& tip : {fullHpTip1, fullHpTip2}) tip->SetActive(stars.at(1) == "1");
  for (const Ref<Node>& tip : {noHeroDeadTip1, noHeroDeadTip2}) tip->SetActive(stars.at(2) == "1");
  ShowExperience();

  enum { kNormal, kFirstPass, kThreeStars };
  // The parts are split at # in the order of the enum above. The normal awards are read in any
  // case, the other two only under their conditions.
  const std::vector<std::string> groups = Split(BattleLevel::Instance().migong->BossReward, '#');
  // The challenge awards are merged into an empty list so that repeated items share a cell. Normal
  // awards join the three-star ones, as neither has a tag, while first-pass awards keep their own
  // cells.
  ShowAwards({AwardList(TempDataSave::Instance().isFirstPass ? groups.at(kFirstPass) : "", "首通"),
              AwardList("", "挑战").Merge(ReplaceAll(challengeAward, "#", "|")),
              AwardList(isFirstSanStar ? groups.at(kThreeStars) : "").Merge(groups.at(kNormal))});
}

void WinUI::ShowCopyAward(const std::string& awardStr) {
  Open(Variant::Copy);
  ShowExperience();
  ShowAwards({AwardList(awardStr)});
}

void WinUI::ShowDailyEventAward(const std::string& awardStr) {
  Open(Variant::DailyEvent);
  ShowAwards({AwardList(awardStr)});
}

void WinUI::ShowEndless() { Open(Variant::Endless); }

void WinUI::ShowPVPAward(int lastScore, int addScore, const std::string& awardStr) {
  ShowScore(fmt::format("积分：{}", lastScore), fmt::format("+{}", addScore), awardStr);
}

void WinUI::ShowCirculateBossAward(int score, const std::string& awardStr) {
  ShowScore(fmt::format("讨伐积分：{}", score), "", awardStr);
}

void WinUI::ShowScore(const std::string& score, const std::string& gain, const std::string& awardStr) {
  Open(Variant::Score);
  PvpScoreTip->SetText(score);
  pvpScoreAdd->SetText(gain);
  ShowAwards({AwardList(awardStr)});
}

// The mirror still holds the experience from before the battle.
void WinUI::ShowExperience() {
  const int gain =
      BattleLevel::Instance().migong->Energy * static_cast<int>(Config().GetConfiguration(Tunable::kExpPerEnergy)->Ids);
  const PlayerBaseData& player = *Mirror().PlayerBaseData;
  const int needed = Config().GetPlayerExpByLv(player.PlayerLevel)->Exp;
  const Row<cfg::PlayerEXP> next = Config().GetPlayerExpByLv(player.PlayerLevel + 1);
  const int total = static_cast<int>(player.PlayerExp) + gain;
  // With 80 experience, a gain of 50 and 100 needed, the total of 130 is a level-up, and the bar
  // shows 30 of the next level's Exp. At the top level next is null: there is no level-up, and the
  // bar stops at needed.
  const bool isLevelUp = next && total >= needed;
  const int shown = isLevelUp ? total - needed : std::min(total, needed);
  const int full = isLevelUp ? next->Exp : needed;

  lvAddExp->SetText(next ? fmt::format("+{}", gain) : "已满");
  LvUpTip->SetActive(isLevelUp);
  curLvExp->SetText(fmt::format("{}/{}", shown, full));
  curLvExpImg->SetFill(static_cast<float>(shown) / static_cast<float>(full));
  Mirror().ShowPlayerLevelUPByAward("", gain);
}

// The background has two heights: one row of awards, and two.
void WinUI::ShowAwards(std::initializer_list<AwardList> lists) {
  // Ten awards fit the low background, and an eleventh brings the high one. The count covers all
  // lists together.
  constexpr int kOneRow = 10;
  constexpr float kOneRowHeight = 227, kTwoRowsHeight = 315;
  int count = 0;
  for (const AwardList& list : lists) count += Count(list.awards);
  Box::Of(*awardsBg).SetHeight(count <= kOneRow ? kOneRowHeight : kTwoRowsHeight);
  // Cells of an earlier showing must go first, or the new awards would be added to them.
  awardsRoot->DestroyChildren();
  for (const AwardList& list : lists) {
    for (const Award& award : list.awards) {
      // Inside this class NormalItem names the member that is cloned, so the type needs its gw::
      // prefix.
      const Ref<gw::NormalItem> cell = CloneActive(NormalItem, awardsRoot);
      award.type == AwardType::Troop ? ShowTroop(*cell, award) : cell->Show(award.id, award.count);
      cell->OpenDetailsOnTap(award.count);
      const Ref<Node> tag = cell->GetNode().Find("Tag");
      tag->SetActive(!list.tag.empty());
      tag->GetComponentInChildren<Text>()->SetText(list.tag);
    }
  }
  // Overrides the visibility that Open has set, so a result without awards leaves no bare panel.
  awardsBg->SetActive(awardsRoot->ChildCount() > 0);
}

}  // namespace gw
