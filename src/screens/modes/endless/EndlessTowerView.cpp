// The endless tower: the line-up for a run, its modifiers, and the rewards of the waves.

#include "app/TimeHelper.h"
#include "config/Award.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "player/requests/EndlessTowerHelper.h"
#include "screens/heroes/format/LineUpDisplay.h"
#include "screens/heroes/format/LineUpPicker.h"
#include "screens/modes/ModeScreen.h"
#include "screens/shop/limitgift/LimitGiftCtrl.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// The configuration row whose Ids1 holds the level id of the tower's battle.
constexpr int kEndlessLevelRow = 1123;
constexpr int kFriendlyModifier = 3;
// The distance from one reward cell to the next, from which ShowRewadList works out its scroll
// offset. It has to match the list's layout.
constexpr float kRewardPitch = 220;
constexpr float kGiftDelay = 1;

const PlayerBaseData& Own() { return *Mirror().PlayerBaseData; }
std::string WaveText(int wave) { return fmt::format("第{}波", wave); }

class EndlessTowerReawrdItem final : public Component {
 public:
  void Show(const cfg::Boundlesspack& row) {
    // Only the first award of a row is displayed, and the row must have at least one, since at()
    // throws on an empty list.
    const Award reward = ParseAwards(row.Reward).at(0);
    // Claims are kept as one wave number, not row by row: at 20, the rewards of waves 10 and 20
    // are taken and that of 30 is not.
    const bool isClaimed = Own().EndlessTowerGetAwardLevel >= row.Wave;
    Cell->ShowSelect(0, reward.id, reward.count, isClaimed);
    LevelTxt->SetText(WaveText(row.Wave));
    FunImg->SetActive(Own().EndlessTowerLevel >= row.Wave);
    SelectBtn->SetActive(!isClaimed);
  }

  Ref<NormalItem> Cell;
  Ref<Text> LevelTxt;
  Ref<Node> FunImg;  // The wave has been reached.
  Ref<Button> SelectBtn;
  GW_FIELDS(Cell, LevelTxt, FunImg, SelectBtn)
};
GW_COMPONENT(EndlessTowerReawrdItem)

class EndlessTowerBaseView final : public Component {
 public:
  void Show(FormationType formationType) {
    // Kept for later, since both ways of saving the line-up need to know which formation it
    // belongs to.
    type = formationType;
    Picker->Show(type);
    // Closing saves just as confirming does, and a save that fails leaves the panel open.
    for (const auto& button : {CloseBtn, ConfirmBtn}) button->SetListener(this, &EndlessTowerBaseView::SaveAndClose);
    FightBtn->SetListener(this, &EndlessTowerBaseView::Fight);
    ShowBuff();
    ShowRewadList();
    Gift->Show(ShopItemType::LimitGiftEndless);
  }

  Ref<LineUpPicker> Picker;
  Ref<Button> CloseBtn, ConfirmBtn, FightBtn;
  Ref<Text> LevelTxt, LevelTet2, CountTxt;
  std::vector<Ref<Text>> DescTxts;
  Ref<EndlessTowerReawrdItem> RewardItem;
  Ref<Node> RewardItemList;
  Ref<ScrollView> RewardScroll;
  Ref<LimitGiftButton> Gift;
  GW_FIELDS(Picker, CloseBtn, ConfirmBtn, FightBtn, LevelTxt, LevelTet2, CountTxt, DescTxts, RewardItem, RewardItemList,
            RewardScroll, Gift)

 private:
  void ShowBuff() {
    // EndlessTowerLevel is the last wave reached, so at 12 the two texts read 第13波 and 第12波.
    LevelTxt->SetText(WaveText(Own().EndlessTowerLevel + 1));
    LevelTet2->SetText(WaveText(Own().EndlessTowerLevel));
    CountTxt->SetText(fmt::format("剩余{}次", Own().EndlessTowerCount));
    const std::vector<int>& buffs = Own().EndlessTowerBuff;
    for (int index = 0; index < Count(DescTxts); ++index) {
      // A text without a modifier, or with a number that has no row, is blanked, which also clears
      // what an earlier Show left there.
      const auto row = index < Count(buffs) ? Config().GetBoundless(buffs[index]) : Row<cfg::Boundless>();
      DescTxts[index]->SetText(row ? row->Desc : "");
    }
  }

  // Scrolls to the first unclaimed reward, or else to the last.
  void ShowRewadList() {
    // The list is rebuilt after each claim too, so the old cells have to go first.
    RewardItemList->DestroyChildren();
    const Rows<cfg::Boundlesspack> ladder = Config().GetBoundlesspacks();
    int claimed = 0;
    for (const auto row : ladder) {
      const Ref<EndlessTowerReawrdItem> cell = CloneActive(RewardItem, RewardItemList);
      cell->Show(*row);
      cell->SelectBtn->SetListener(this, &EndlessTowerBaseView::GetReward);
      // With the rows in ascending order of wave, the number claimed is also the index of the
      // first unclaimed row.
      claimed += row->Wave <= Own().EndlessTowerGetAwardLevel;
    }
    // Two rows claimed out of ten scroll to -440. With all ten claimed, the minimum of 10 and 9
    // stops at the last cell, -1980.
    RewardScroll->SetPosition({-kRewardPitch * static_cast<float>(std::min(claimed, Count(ladder) - 1)), 0});
  }

  // The request names no wave, so all the cells share this listener, and the whole list is redrawn
  // once the claim succeeds.
  Task<> GetReward() {
    if (co_await EndlessTowerHelper::OnGetEndlessTowerAwardAsync()) ShowRewadList();
  }

  Task<> SaveAndClose() {
    if (!co_await Picker->Save(type)) co_return;
    ShowTip("保存成功");
    SetActive(false);
    Notify(UINotifEnum::REFRESH_FORMAT_PANEL);
  }

  void Fight() {
    if (Own().EndlessTowerCount == 0) return ShowTip("挑战次数不足");
    // A line-up of another size than kLineUpSize may still fight, but only after the player has
    // confirmed it.
    if (Count(Picker->selectList) != kLineUpSize)
      return ShowDialog({.centent = "上阵人数不足，是否继续挑战？", .yes = {this, [this] { EnterFight(); }}});
    EnterFight();
  }

  Task<> EnterFight() {
    // The battle is prepared only after the line-up has been saved; a failed save leaves the panel
    // as it was.
    if (co_await Picker->Save(type)) SetBeginMigongData();
  }

  void SetBeginMigongData() {
    SetActive(false);
    PrepareModeBattle(ParseInt(Config().GetConfiguration(kEndlessLevelRow)->Ids1));
    TempDataSave& battle = TempDataSave::Instance();
    // These fields and the skills below must be filled in before LeaveForBattle.
    battle.isInEndless = true;
    battle.endlessStartWave = Own().EndlessTowerLevel;
    // The battle learns the row's own text, which the modifier's number only finds.
    for (const int modifier : Own().EndlessTowerBuff) {
      const Row<cfg::Boundless> row = Config().GetBoundless(modifier);
      if (!row) continue;
      // Types 1 and 2 strengthen the enemy. Type 3 goes to the player's heroes and soldiers, so
      // its text is appended to two lists. Other types add nothing here.
      if (row->Type == 1 || row->Type == 2) AppendSkill(battle.endlessExtraEnemySkill, row->Att);
      if (row->Type != kFriendlyModifier) continue;
      AppendSkill(battle.endlessExtraFriendHeroSkill, row->Att);
      AppendSkill(battle.endlessExtraFriendSoldierSkill, row->Att);
    }
    LeaveForBattle();
  }

  FormationType type = FormationType::Pve;
};
GW_COMPONENT(EndlessTowerBaseView)

class EndlessTowerView : public BaseUIView<> {
 public:
  void OnShow() override {
    OnRefresh();
    // Kept out of OnRefresh, so that a change of soldier redraws the panel without checking for a
    // gift again.
    TimeHelper::Invoke({this, [] { LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftEndless); }}, kGiftDelay);
  }
  void OnRefresh() { Logic<EndlessTowerBaseView>()->Show(CurFormationType); }

  // Held by the view, not only by the component, so that OnRefresh can redraw for the same
  // formation.
  FormationType CurFormationType = FormationType::Pve;
};

class EndlessTowerViewModule : public BaseUIModule<EndlessTowerView> {
 public:
  EndlessTowerViewModule() : BaseUIModule("EndlessTowerPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_ENDLESS_TOWER_PANEL, selfView.CurFormationType);
    ClosesOn(UINotifEnum::CLOSE_ENDLESS_TOWER_PANEL);
    WhileShown(UINotifEnum::HERO_CHANGE_SOLDIER, [this] { selfView.OnRefresh(); });
  }
};
GW_MODULE(EndlessTowerViewModule)

}  // namespace
}  // namespace gw
