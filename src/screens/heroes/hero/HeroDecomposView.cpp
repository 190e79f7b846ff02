/*
 * Lets the player pick leftover hero fragments and salvage them in one request. Draw lists the
 * stacks of heroes that have reached the top star, taps add to or remove from SelectDic, and
 * Salvage sends its keys. SelectDic maps a stack's id to its yield, so the total is a plain sum.
 */
#include "config/HeroRules.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroParts.h"
#include "ui/Notices.h"

namespace gw {

GW_COMPONENT(HeroDecomposView)

void HeroDecomposView::Draw() {
  SelectDic.clear();
  normalItems.clear();
  CloseBtn->SetListener([this] { Hide(); });
  OptBtn->SetListener([this] { Salvage(); });
  SelectBtn->SetListener([this] {
    for (const Ref<NormalItem>& cell : normalItems) {
      // Invoking a cell toggles it, so those already selected are skipped or they would be
      // deselected.
      if (!cell->SelectImg->ActiveSelf()) cell->SelectBtn->Invoke();
    }
  });
  ItemList->DestroyChildren();
  for (const HeroRecord& hero : HeroCtrl::playerHeroList) {
    if (hero->starLevel < kTopHeroStar) continue;
    // The player may own no such item, so the record can be null.
    const ItemRecord stack = Mirror().GetPlayerItemDataById(Config().GetCreature(hero->heroId)->Show);
    if (stack && stack->itemNum > 0) AddCell(stack);
  }
  ShowItemNum();
}

void HeroDecomposView::AddCell(const ItemRecord& stack) {
  const Ref<NormalItem> cell = normalItems.emplace_back(CloneActive(HeroNormalItem, ItemList));
  cell->Show(stack->itemid, stack->itemNum, [cell, stack] {
    Notify(UINotifEnum::HERO_DECOMPOSE_ITEM_CLICK, stack);
    cell->SelectImg->SetActive(!cell->SelectImg->ActiveSelf());
  });
}

void HeroDecomposView::OnItemClick(ItemRecord itemData) {
  // erase returns 0 when the id was not there, which means that this tap selects the stack;
  // otherwise the tap has just removed it.
  if (!SelectDic.erase(itemData->id)) {
    // Widened before multiplying: 100000 pieces at 50000 each make 5000000000, too much for 32
    // bits.
    SelectDic[itemData->id] = int64_t{itemData->itemNum} * SalvageValue(Config(), itemData->itemid);
  }
  ShowItemNum();
}

void HeroDecomposView::ShowItemNum() {
  int64_t total = 0;
  for (const auto& [uid, yield] : SelectDic) total += yield;
  ItemNumTxt->SetText(total);
}

Task<> HeroDecomposView::Salvage() {
  if (SelectDic.empty()) co_return ShowTip("没有选择");
  HeroCtrl::curOpt = HeroOpt::Decompos;
  // On failure the selection stays as it was.
  if (!co_await PlayerHeroHelper::HeroDebrisSalvageAsync(SelectDic.Keys())) co_return;
  ShowTip("分解成功");
  Notify(UINotifEnum::UPDATE_MAIN_RES);
}

}  // namespace gw
