/*
 * Lets the player choose a kind of tower and put it into a slot. Show redraws the list and the
 * slots, and ShowInfo comes last because it frames the chosen kind in both and needs
 * CurSelectTower, which ShowCfgList sets on the first opening. When the slots are full, Place
 * raises the mask, and the next tap on a slot replaces what is there. A successful request runs
 * Show again, which also lowers the mask.
 */
#include "screens/modes/campaign/DungeonsTowerView.h"

#include "assets/AtlasController.h"
#include "assets/ResUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerTowerHelper.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// Each entry is the id of the kind in that slot, with 0 for an empty one.
const std::vector<int>& Slots() { return Mirror().PlayerBaseData->Towers; }
bool IsPlaced(const cfg::FightUp& kind) { return std::ranges::count(Slots(), kind.ID) > 0; }
// Unlock is a level id kept as text. The kind opens once the player's furthest level reaches it.
bool IsLocked(const cfg::FightUp& kind) { return Mirror().PlayerBaseData->pveMaxLevel < ParseInt(kind.Unlock); }

// Says why not.
bool CheckPlaceable(const cfg::FightUp& kind) {
  if (!IsPlaced(kind) && !IsLocked(kind)) return true;
  ShowTip(IsPlaced(kind) ? "已装备" : "未解锁");
  return false;
}

}  // namespace

GW_COMPONENT(DungeonsTowerItem)
GW_COMPONENT(DungeonsTowerView)

void DungeonsTowerItem::Show(Row<cfg::FightUp> kind, bool isUsed, bool isLocked, Action onTap) {
  fightUp = kind;
  IconImg->SetSprite(AtlasController::GetSprite(AtlasType::TowerIcon, kind->Build));
  UsedObj->SetActive(isUsed);
  UnlockObj->SetActive(isLocked);
  EmptyObj->SetActive(true);
  SelectBtn->SetListener([onTap] { onTap(); });
}

void DungeonsTowerItem::ShowEmpty() {
  // Cleared so that ShowInfo does not frame a slot by the kind it used to hold.
  fightUp = {};
  EmptyObj->SetActive(false);
}

void DungeonsTowerView::Show() {
  SetActive(true);
  // Drops a replacement that was begun but not finished.
  MaskObj->SetActive(false);
  ShowCfgList();
  ShowCurList();
  ShowInfo();
  CloseBtn->SetListener([this] { SetActive(false); });
  // One handler serves the three buttons. For a placed or locked kind CheckPlaceable answers with
  // the tip.
  for (const auto& button : {OptBtn1, OptBtn2, OptBtn3}) button->SetListener(this, &DungeonsTowerView::Place);
}

void DungeonsTowerView::ShowCfgList() {
  TowerList->DestroyChildren();
  // The references go together with their cells, since ShowInfo walks this list.
  CfgTowerList.clear();
  for (const Row<cfg::FightUp> kind : Config().GetFightUpList()) {
    if (!CurSelectTower) CurSelectTower = kind;
    CfgTowerList.push_back(CloneActive(TowerItem, TowerList));
    CfgTowerList.back()->Show(kind, IsPlaced(*kind), IsLocked(*kind), [this, kind] { Select(kind); });
  }
}

void DungeonsTowerView::ShowCurList() {
  for (int slot = 0; slot < Count(Slots()); ++slot) {
    if (const Row<cfg::FightUp> kind = Config().GetFightUpById(Slots()[slot])) {
      CurTowerList.at(slot)->Show(kind, false, false, [this, slot, kind] { SelectCurTower(slot, kind); });
    } else {
      CurTowerList.at(slot)->ShowEmpty();
    }
  }
}

void DungeonsTowerView::ShowInfo() {
  const cfg::FightUp& kind = *CurSelectTower;
  ResUtil::LoadSpine(SpineRoot, kind.Spine);
  // The config text spells a line break as a backslash and an "n", which becomes a real one here.
  DescTxt->SetText(ReplaceAll(kind.Text1, "\\n", "\n"));
  LvlTxt->SetText(fmt::format("建造要求:{}级基地", kind.Unlock1));
  CostTxt->SetText(kind.Cost);
  LockTxt->SetText(fmt::format("通关{}解锁", Config().GetMigongDataById(ParseInt(kind.Unlock))->ChildLevelName));
  // Exactly one button shows. A kind that is placed counts as placed even if it is also locked.
  OptBtn1->SetActive(!IsPlaced(kind) && !IsLocked(kind));
  OptBtn2->SetActive(IsPlaced(kind));
  OptBtn3->SetActive(!IsPlaced(kind) && IsLocked(kind));
  for (const auto& cells : {CfgTowerList, CurTowerList}) {
    // An empty slot has no row, so that is tested before the id is read.
    for (const auto& cell : cells) cell->SelectObj->SetActive(cell->fightUp && cell->fightUp->ID == kind.ID);
  }
}

void DungeonsTowerView::Select(Row<cfg::FightUp> kind) {
  CurSelectTower = kind;
  ShowInfo();
}

void DungeonsTowerView::SelectCurTower(int slot, Row<cfg::FightUp> kind) {
  // A tap on a slot means two things: without the mask it shows the kind there, with it the chosen
  // kind goes into that slot.
  if (!MaskObj->ActiveSelf()) return Select(kind);
  if (CheckPlaceable(*CurSelectTower)) PlaceInto(slot);
}

// The slots fill from the first.
void DungeonsTowerView::Place() {
  if (!CheckPlaceable(*CurSelectTower)) return;
  // With slots 5, 7, 0, 0, 0, 0 two are taken, and 2 is also the index of the first free one. This
  // holds only while there are no gaps.
  const int taken = Count(Slots()) - static_cast<int>(std::ranges::count(Slots(), 0));
  if (taken >= Count(CurTowerList)) return MaskObj->SetActive(true);
  PlaceInto(taken);
}

Task<> DungeonsTowerView::PlaceInto(int slot) {
  if (!co_await PlayerTowerHelper::OnUpdateTowerAsync(slot, CurSelectTower->ID)) co_return;
  ShowTip("装备成功");
  // The player may close the panel during the request, and Show would open it again.
  if (GetNode().ActiveSelf()) Show();
}

}  // namespace gw
