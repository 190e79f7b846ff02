/*
 * Shows the hero's four worn pieces with their skills, above a filtered list of spare ones. A
 * toggle chooses the filter, ShowTab stores it in curTab and fills the reusable rows, and Draw
 * repeats that filter along with the worn pieces. Tapping a filled cell opens HeroEquipOptView,
 * which asks for a redraw here after a change.
 */
#include "screens/heroes/hero/HeroEquipView.h"

#include "engine/scene/Registry.h"
#include "screens/heroes/ItemRows.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

// The order is that of HeroEquipList and the skill lists, which are read with the same index.
constexpr std::array kWornSlots = {EquipType::WEAPON, EquipType::CLOTHES, EquipType::SHOES, EquipType::NECKLACE};

}  // namespace

GW_COMPONENT(HeroEquipItem)
GW_COMPONENT(HeroEquipGroup)
GW_COMPONENT(HeroEquipView)

void HeroEquipItem::Show(ItemRecord piece, bool isWorn) {
  // Set for empty cells too, so that a reused cell does not open the piece it showed before.
  SelectBtn->SetListener([=] {
    if (piece) HeroCtrl::HeroEquipOptView->Open(piece, isWorn);
  });
  const bool isFilled = static_cast<bool>(piece);
  for (const auto& part : {Img, BgImg, BorderImg}) part->SetActive(isFilled);
  StarObjList->SetActive(isFilled);
  LvTxt->SetText(isFilled ? fmt::format("Lv.{}", piece->level) : "");
  // A reused cell may still bear the mark of a piece shown before.
  if (MaskImg) MaskImg->SetActive(false);
  if (!isFilled) return;

  const auto item = Config().GetItemDataByID(piece->itemid);
  ShowItemIcon(*item, *Img, *BgImg, *BorderImg);
  if (isWorn) {
    // Must follow ShowItemIcon, whose background and border are replaced here for worn pieces.
    BgImg->SetSprite(AtlasController::GetEquipBgSprite(item->Quality));
    BorderImg->SetSprite(AtlasController::GetEquipBorderSprite(item->Quality));
  }
  UIToolsHelper::SetChildActiveByNum(StarObjList, Config().GetEquipLv(piece->level, item->Quality)->Star, true);
  // Marks a piece whose type does not fit the hero's current job, by the same comparison that
  // HeroEquipOptView::Wear makes.
  if (MaskImg) MaskImg->SetActive(item->Type3 != Config().GetCareer(HeroCtrl::selectHeroData->currentJob->jobId)->Type);
}

ItemRecord HeroEquipView::Worn(EquipType slot) {
  ItemRecord worn;
  // Ids without a record or an item row are skipped. The loop runs to the end, so if two pieces
  // claimed the slot the later would win; with none the result is null.
  for (const int64_t uid : Hero().equipList) {
    const ItemRecord piece = Mirror().GetPlayerItemDataByUid(uid);
    const Row<cfg::Item> item = piece ? Config().GetItemDataByID(piece->itemid) : nullptr;
    if (item && item->Type2 == static_cast<int>(slot)) worn = piece;
  }
  return worn;
}

void HeroEquipView::Awake() {
  // Comes before the listeners, since they fill this grid.
  EquipGroupListParent->Init();
  const std::pair<Ref<Toggle>, EquipType> filters[] = {{AllTog, EquipType::Default},
                                                       {WeaponTog, EquipType::WEAPON},
                                                       {ClothesTog, EquipType::CLOTHES},
                                                       {ShoesTog, EquipType::SHOES},
                                                       {NecklaceTog, EquipType::NECKLACE}};
  for (const auto& [toggle, type] : filters) {
    toggle->SetListener([this, type](bool isOn) {
      // The toggle being switched off reports too, and must not bring its own filter back.
      if (!isOn) return;
      ShowTab(type);
      EquipGroupListParent->GetNode().GetComponentInParent<ScrollView>()->ScrollToStart();
    });
  }
}

void HeroEquipView::Draw() {
  // Uses the stored filter, so a redraw after a change of equipment stays on the same tab.
  ShowTab(curTab);
  ShowHeroEquipList();
}

void HeroEquipView::ShowTab(EquipType type) {
  curTab = type;
  spare_ = Mirror().SortEquipListByTypeExceptHeroEquip(type);
  ShowItemRows(*EquipGroupListParent, &HeroEquipGroup::equipItems, spare_,
               [](HeroEquipItem& cell, const ItemRecord& piece) { cell.Show(piece, false); });
}

void HeroEquipView::ShowHeroEquipList() {
  for (size_t i = 0; i < kWornSlots.size(); ++i) {
    const ItemRecord piece = Worn(kWornSlots[i]);
    HeroEquipList.at(i)->Show(piece, true);
    const auto [skillId, skillLevel] = piece ? Mirror().GetEquipSkill(piece->id) : EquipSkill{};
    // A skill line needs both an id and a level above none: an empty slot, a piece without a skill
    // and a skill at level 0 all hide it.
    PropItemObjList.at(i)->SetActive(skillId != 0 && skillLevel != 0);
    if (!PropItemObjList[i]->ActiveSelf()) continue;
    const auto skill = Config().GetSkill(skillId);
    PropNameList.at(i)->SetText(skill->Name);
    PropNumList.at(i)->SetText(fmt::format("Lv.{}", skill->Level));
  }
}

}  // namespace gw
