/*
 * Fills the level panel from the CampaignLevel that the map hands over, and runs its fight and
 * sweep buttons. Show stores that level first, since the drawing methods and the button handlers
 * read it from the member. Fight goes through its checks, leaves the battle's details in
 * TempDataSave and switches the scene. Sweep stays on the panel, shows the rewards and sends a
 * request.
 */
#include "screens/modes/campaign/DungeonsOptView.h"

#include "config/Award.h"
#include "config/SplitUtil.h"
#include "config/Tunables.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "player/requests/PlayerBaseHelper.h"
#include "screens/modes/campaign/DungeonsCtrl.h"
#include "screens/modes/campaign/DungeonsMapView.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/NormalItem.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// The values are positions in BossReward, so their order has to match the config text.
enum RewardGroup { kEveryWin, kFirstWin, kThreeStars };

constexpr int kAllStars = 7;
constexpr std::array kFightSteps = {13, 15, 17, 19};
// Where the block below the chests goes.
constexpr Vec2 kBelowChests{6.3f, -168.8f}, kInPlaceOfChests{6.3f, -24.64f};

// From "a#b#c", kThreeStars takes "c". A text with fewer groups than asked for makes at() throw.
std::string RewardsOf(const cfg::Migong& level, RewardGroup group) { return Split(level.BossReward, '#').at(group); }

// Runs on closing and on FightBtn1. It does not look at which level is shown and passes on all
// four steps.
void CompleteFightStep() {
  for (const int step : kFightSteps) GuideCtrl::SaveGuide(step);
}

}  // namespace

GW_COMPONENT(DungeonsRewardItem)
GW_COMPONENT(DungeonsOptView)

void DungeonsRewardItem::Show(int itemId, int itemNum, bool isObtained) {
  const Row<cfg::Item> item = Config().GetItemDataByID(itemId);
  // An id without a config row ends here, because the lines below dereference the row.
  if (!item) return;
  ShowItemIcon(*item, *Img, *ImgBg, *ImgBorder);
  NumTxt->SetText(itemNum);
  StateObj->SetActive(isObtained);
  UIToolsHelper::SetItemDescClick(&GetNode(), itemId, itemNum);
}

void DungeonsOptView::Show(CampaignLevel shown) {
  // The panel owns its copy, so it does not depend on the marker that opened it.
  level = std::move(shown);
  SetActive(true);
  ShowInfo();
  ShowItem();
  ShowChests();
  ShowStyle();
  ShowLvl();
  ShowBtn();
  for (const int step : kFightSteps) GuideCtrl::CheckGuide(step, &FightBtn1->GetNode());
}

void DungeonsOptView::ShowInfo() {
  TitleTxt->SetText(level.row->ChildLevelName);
  SceneImg->SetSprite("Textures", level.row->MapName);
  RefreshEnergy();
  const std::array<int, 3> stars = SplitUtil::DecodeStarNum(level.starNum);
  // Here each star follows its own flag, unlike the map's plain count: 1, 0, 1 lights the first
  // and the third.
  for (int star = 0; star < Count(stars); ++star) StarObjList.at(star)->SetActive(stars[star] == 1);
}

// Shows what the player has against what the level costs, such as "30/6". It needs a level to have
// been shown already.
void DungeonsOptView::RefreshEnergy() {
  const std::string energy = fmt::format("{}/{}", Mirror().PlayerBaseData->energy, level.row->Energy);
  for (const Ref<Text>& text : EnergyTxtList) text->SetText(energy);
}

void DungeonsOptView::ShowItem() {
  const auto fill = [this](const Ref<Node>& row, RewardGroup group, bool isObtained) {
    // Show runs again for each level opened, so without this the rewards of the last one would
    // stay in the row.
    row->DestroyChildren();
    for (const Award& reward : ParseAwards(RewardsOf(*level.row, group))) AddReward(row, reward, isObtained);
  };
  // A cleared level lists what each further win gives, any other level its first-win rewards. This
  // row is never ticked, while the three-star row is ticked as soon as starNum equals kAllStars.
  fill(RewardList1, level.style == LevelStyle::Cleared ? kEveryWin : kFirstWin, false);
  fill(RewardList2, kThreeStars, level.starNum == kAllStars);
}

// A chest may hold several rewards, joined by "#".
void DungeonsOptView::ShowChests() {
  RewardList3->DestroyChildren();
  const bool hasChests = !SplitUtil::IsNone(level.row->Showitem);
  PosObj1->SetActive(hasChests);
  // Without chests their block is hidden, and the block below moves up into the gap.
  Box::Of(*PosObj2).SetOffset(hasChests ? kBelowChests : kInPlaceOfChests);
  const std::vector<std::string> chests = Split(level.row->Showitem, '|'), states = Split(level.awardStr, ':');
  // Chests and states pair up by position, and the shorter list sets the limit. Chests "a#b|c"
  // with states "1:0" give a and b ticked and c not.
  for (size_t chest = 0; chest < std::min(chests.size(), states.size()); ++chest) {
    // ParseAwards expects "|" between rewards, which the chest list already uses between chests,
    // hence the swap after the split.
    for (const Award& reward : ParseAwards(ReplaceAll(chests[chest], "#", "|"))) {
      AddReward(RewardList3, reward, states[chest] == "1");
    }
  }
}

void DungeonsOptView::AddReward(const Ref<Node>& row, const Award& reward, bool isObtained) {
  CloneActive(RewardItem, row)->Show(reward.id, reward.count, isObtained);
}

// Uses the same test as the first row in ShowItem, so the caption and the rewards agree.
void DungeonsOptView::ShowStyle() {
  const bool isCleared = level.style == LevelStyle::Cleared;
  StyleObj1->SetActive(!isCleared);
  StyleObj2->SetActive(isCleared);
  TitleTxt1->SetText(isCleared ? "普通奖励" : "首通奖励");
}

// Both tabs share one config row but ask for different player levels.
int DungeonsOptView::NeedLvl() const {
  return level.tab == CampaignTab::Normal ? level.row->ChaptersLv : level.row->ChaptersLv1;
}

void DungeonsOptView::ShowLvl() {
  // The same comparison as in Fight: red means that Fight will refuse, and a player exactly at the
  // needed level gets green.
  const char* colour = Mirror().PlayerBaseData->PlayerLevel < NeedLvl() ? "#FF0000" : "#00FF00";
  LvlTxt->SetText(fmt::format("挑战等级：<color={}>{}</color>级", colour, NeedLvl()));
}

void DungeonsOptView::ShowBtn() {
  CloseBtn->SetListener([this] {
    CompleteFightStep();
    SetActive(false);
  });
  // The tutorial step is saved before Fight, so it counts even when one of the checks there
  // refuses. FightBtn2 skips the tutorial.
  FightBtn1->SetListener([this] {
    CompleteFightStep();
    Fight();
  });
  FightBtn2->SetListener(this, &DungeonsOptView::Fight);
  SweepBtn->SetListener(this, &DungeonsOptView::Sweep);
}

// Returns false even when it offers energy, so the player has to press the button again after
// buying. The callback redraws the amount on the map and on this panel.
bool DungeonsOptView::CheckEnergy() {
  if (Mirror().PlayerBaseData->energy >= level.row->Energy) return true;
  const auto refresh = [this] {
    DungeonsCtrl::DungeonsMapView->ShowRes();
    RefreshEnergy();
  };
  Mirror().CheckBuyEnergy({this, refresh});
  return false;
}

void DungeonsOptView::Fight() {
  // The energy check comes last because it can open an offer: a player without a line-up or below
  // the level gets a tip instead.
  if (Mirror().GetPlayerFormationDataByType(LineUpOf(level.tab)).empty()) {
    return ShowTip("没有出战英雄，请设置编队后再试");
  }
  if (Mirror().PlayerBaseData->PlayerLevel < NeedLvl()) return ShowTip("等级不足");
  if (CheckEnergy()) SetBeginMigongData();
}

void DungeonsOptView::SetBeginMigongData() {
  SetActive(false);
  Notify(UINotifEnum::CLOSE_DUNGEONS_PANEL);
  // The details have to be in place before the scene switches. A first pass is judged by starNum
  // being 0, not by the marker's style.
  TempDataSave& battle = TempDataSave::Instance();
  battle.PrepareBattle(level.row->MiGongID, level.row->LevelType, LineUpOf(level.tab));
  battle.pveNandu = battle.dungeonsType = static_cast<int>(level.tab);
  battle.isFirstPass = level.starNum == 0;
  Notify(UINotifEnum::CLOSE_MAIN_PANEL);
  SwitchScene(kBattleScene);
}

// The rewards show without waiting for the answer, and the request is the same on both tabs.
void DungeonsOptView::Sweep() {
  if (!CheckEnergy()) return;
  ShowAward(RewardsOf(*level.row, kEveryWin));
  // The config value is cut to a whole number before it is multiplied: a rate of 2 on a level that
  // costs 6 energy gives 12 experience.
  const int expPerEnergy = Truncate(Config().GetConfiguration(Tunable::kExpPerEnergy)->Ids);
  Mirror().ShowPlayerLevelUPByAward("", expPerEnergy * level.row->Energy);
  PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::PveTonguan, level.row->MiGongID, kSweptLevel);
  Mirror().MissionListStr(kDailyTasks, kDaliyPassPveguanka, 1, false);
}

}  // namespace gw
