// The three daily copies, and the panel that picks a difficulty to fight or sweep.

#include "config/Tunables.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "screens/modes/ModeScreen.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// Reads through the mirror at each call, so callers see its present values without keeping a copy
// of their own.
const PlayerBaseData& Own() { return *Mirror().PlayerBaseData; }

void ShowTodaysRewards(const std::vector<Ref<NormalItem>>& cells, const cfg::Dungeon& row) {
  // The weekday serves as the index and counts from Sunday as 0, so the seventh column comes
  // first: a Sunday reads Rewardshow7, a Wednesday reads index 3, which is Rewardshow3.
  const std::array fromSunday = {row.Rewardshow7, row.Rewardshow1, row.Rewardshow2, row.Rewardshow3,
                                 row.Rewardshow4, row.Rewardshow5, row.Rewardshow6};
  std::string award;
  // A count of 0 goes with each id, since the row lists only what may drop. "101|102" becomes
  // "1:101:0|1:102:0|".
  for (const int itemId : ParseInts(fromSunday[Mirror().GetNowDateTime().weekday], '|'))
    award += fmt::format("1:{}:0|", itemId);
  ShowAwardInCells(cells, award);
}

class CopyOptView final : public Component {
 public:
  void Show(Row<cfg::Dungeon> dungeon) {
    SetActive(true);
    // Types count from 1 and the player's lists from 0, hence the minus one here and in
    // RefreshEnergy. CurDiff has to be set before ShowInfo, which decides from it whether sweeping
    // and the right arrow are offered.
    CurDiff = Own().CopyDiff.at(dungeon->type - 1);
    ShowInfo(dungeon);
    HideOnTap(CloseBtn, &GetNode());
    FormatBtn->SetListener([] { OpenLineUpEditor(); });
    // The arrows read Dungeon at the tap, so these two listeners serve each difficulty that
    // ShowInfo moves on to. They check no bounds themselves; ShowInfo hides an arrow that would
    // lead off the list.
    LeftBtn->SetListener([this] { ShowInfo(Config().GetDungeon(Dungeon->type, Dungeon->Difficulty - 1)); });
    RightBtn->SetListener([this] { ShowInfo(Config().GetDungeon(Dungeon->type, Dungeon->Difficulty + 1)); });
    SweepBtn->SetListener(this, &CopyOptView::Sweep);
    FightBtn->SetListener(this, &CopyOptView::Fight);
  }

  void RefreshEnergy() {
    // The module also calls this on UPDATE_COPY_PANEL, which can come before a copy has been
    // picked.
    if (!Dungeon) return;
    CurTimes = Own().CopyTimes.at(Dungeon->type - 1);
    TimesTxt->SetText(CurTimes);
    for (const auto& text : {EnergyTxt, EnergyTxt1})
      text->SetText(fmt::format("{}/{}", Own().energy, Mirror().GetPlayerMaxEnergy()));
  }

  Ref<Text> NameTxt, DiffTxt, TimesTxt, LvlTxt, EnergyTxt, EnergyTxt1;
  Ref<Button> CloseBtn, LeftBtn, RightBtn, FormatBtn, FightBtn, SweepBtn;
  Ref<Node> SweepObj;
  std::vector<Ref<NormalItem>> ItemList;
  GW_FIELDS(NameTxt, DiffTxt, TimesTxt, LvlTxt, EnergyTxt, EnergyTxt1, CloseBtn, LeftBtn, RightBtn, FormatBtn, FightBtn,
            SweepBtn, SweepObj, ItemList)

 private:
  // The arrows reach one difficulty beyond the highest cleared.
  void ShowInfo(Row<cfg::Dungeon> dungeon) {
    // Assigned first, because RefreshEnergy below looks up the attempts by its type.
    Dungeon = dungeon;
    NameTxt->SetText(dungeon->Name);
    DiffTxt->SetText(fmt::format("难度{}", dungeon->Difficulty));
    LvlTxt->SetText(fmt::format("<color=#{}>{}</color>", Own().PlayerLevel < dungeon->Unlocklv ? "FF0000" : "00FF00",
                                dungeon->Unlocklv));
    ShowTodaysRewards(ItemList, *dungeon);
    RefreshEnergy();
    // With 3 as the highest cleared, difficulty 3 can be swept and its right arrow leads to 4. At
    // 4 both the sweep and the right arrow are gone, so it can only be fought.
    const bool isCleared = dungeon->Difficulty <= CurDiff;
    SweepObj->SetActive(isCleared);
    LeftBtn->SetActive(dungeon->Difficulty > 1);
    RightBtn->SetActive(isCleared && dungeon->Difficulty < Count(Config().GetDungeonList(dungeon->type)));
  }

  // Redraws the energy here, and through the module's UPDATE_MAIN_RES handler the resource bar of
  // CopyBaseView as well.
  void ShowStock() {
    RefreshEnergy();
    Notify(UINotifEnum::UPDATE_MAIN_RES);
  }

  // On a shortfall the caller stops for good: the callback only redraws the stock, so after buying
  // energy the player has to tap again.
  bool CheckEnergy() {
    if (Own().energy >= Dungeon->Consume) return true;
    Mirror().CheckBuyEnergy({this, [this] { ShowStock(); }});
    return false;
  }

  Task<> Sweep() {
    if (CurTimes == 0) co_return ShowTip("挑战次数不足");
    if (!CheckEnergy()) co_return;
    // Worked out before the request, as the arrows can switch Dungeon while the answer is awaited.
    // The rate is truncated before it multiplies: a Consume of 10 at a rate of 6 gives 60.
    const int exp = Dungeon->Consume * Truncate(Config().GetConfiguration(Tunable::kExpPerEnergy)->Ids);
    if (!co_await PlayerBaseHelper::OnGetCopyAwardAsync(Dungeon->Id, true)) co_return;
    Mirror().ShowPlayerLevelUPByAward("", exp);
    ShowStock();
  }

  // The first check that fails ends the attempt with its own tip. Energy comes last because it may
  // offer a purchase, which would be pointless to a player whom another check turns away.
  void Fight() {
    if (CurTimes == 0) return ShowTip("挑战次数不足");
    if (Mirror().GetPlayerFormationDataByType(FormationType::Pve).empty())
      return ShowTip("没有出战英雄，请设置编队后再试");
    if (Own().PlayerLevel < Dungeon->Unlocklv) return ShowTip("等级不足");
    if (!CheckEnergy()) return;
    SetActive(false);
    Notify(UINotifEnum::CLOSE_COPY_PANEL);
    PrepareModeBattle(Dungeon->Id);
    LeaveForBattle();
  }

  Row<cfg::Dungeon> Dungeon;
  int CurDiff = 0;  // The highest cleared.
  // The attempts left for the type shown, as RefreshEnergy last read them. Sweep and Fight both
  // stop at 0.
  int CurTimes = 0;
};
GW_COMPONENT(CopyOptView)

// One type of copy.
class CopyCard final : public Component {
 public:
  // Gives the difficulty presented: the next to clear.
  Row<cfg::Dungeon> Show(int type) {
    const Rows<cfg::Dungeon> ladder = Config().GetDungeonList(type);
    // The first row alone decides whether the whole type is locked.
    const bool isLocked = Own().pveMaxLevel < ladder.at(0)->Unlock;
    LockObj->SetActive(isLocked);
    if (isLocked) LockTxt->SetText("通关 " + Config().GetMigongDataById(ladder[0]->Unlock)->Name + " 解锁");
    // The highest cleared difficulty, counted from 1, is also the index of the next one: 3 cleared
    // gives index 3, difficulty 4. With all of 10 cleared, the minimum of 10 and 9 keeps the last
    // row. A locked type presents its first row.
    const Row<cfg::Dungeon> row = ladder[isLocked ? 0 : std::min(Own().CopyDiff.at(type - 1), Count(ladder) - 1)];
    CopyName->SetText(row->Name);
    DiffTxt->SetText(fmt::format("难度{}", row->Difficulty));
    // "0" marks a copy without opening hours; CopyBaseView tests for the same text before it asks
    // the server time.
    TimeTxt->SetActive(row->Opentime != "0");
    TimeTxt->SetText(row->Opentimedesc);
    ShowTodaysRewards(ItemList, *row);
    return row;
  }

  Ref<Text> CopyName, TimeTxt, LockTxt, DiffTxt;
  Ref<Node> LockObj;
  Ref<Button> SelectBtn;
  std::vector<Ref<NormalItem>> ItemList;
  GW_FIELDS(CopyName, TimeTxt, LockTxt, DiffTxt, LockObj, SelectBtn, ItemList)
};
GW_COMPONENT(CopyCard)

class CopyBaseView final : public Component {
 public:
  void Show() {
    HideOnTap(CloseBtn, &GetNode());
    EnergyBtn->SetListener([] { Mirror().CheckBuyEnergy({}); });
    ShowRes();
    for (int index = 0; index < Count(Cards); ++index) {
      // Show runs while the listener is being built, so this line both draws the card and keeps
      // the row it presents. The type is the card's position plus one, so the order of Cards
      // matters.
      Cards[index]->SelectBtn->SetListener([this, row = Cards[index]->Show(index + 1)] {
        // Opening hours are checked at the tap, so a copy that opens while the panel is up can be
        // entered without a redraw.
        row->Opentime == "0" || Mirror().CheckServerTime(row->Opentime) ? copyOptView->Show(row) : ShowTip("未开放");
      });
    }
  }

  void ShowRes() {
    GoldText->SetText(Own().money);
    GemText->SetText(Own().crystal);
    EnergyText->SetText(fmt::format("{} / {}", Own().energy, Mirror().GetPlayerMaxEnergy()));
  }

  Ref<Button> CloseBtn, EnergyBtn;
  Ref<Text> GoldText, GemText, EnergyText;
  std::vector<Ref<CopyCard>> Cards;
  Ref<CopyOptView> copyOptView;
  GW_FIELDS(CloseBtn, EnergyBtn, GoldText, GemText, EnergyText, Cards, copyOptView)
};
GW_COMPONENT(CopyBaseView)

class CopyView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<CopyBaseView>()->Show(); }
};

class CopyViewModule : public BaseUIModule<CopyView> {
 public:
  CopyViewModule() : BaseUIModule("CopyPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_COPY_PANEL);
    ClosesOn(UINotifEnum::CLOSE_COPY_PANEL);
    WhileShown(UINotifEnum::UPDATE_COPY_PANEL, [this] { selfView.Logic<CopyOptView>()->RefreshEnergy(); });
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.Logic<CopyBaseView>()->ShowRes(); });
  }
};
GW_MODULE(CopyViewModule)

}  // namespace
}  // namespace gw
