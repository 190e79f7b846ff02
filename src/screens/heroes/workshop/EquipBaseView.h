#pragma once

#include "screens/heroes/workshop/EquipParts.h"
#include "ui/widgets/AdaptiveReuseGrid.h"

namespace gw {

class EquipItem;
class EquipItemGroup;

// The workshop: the list of pieces, and four tabs that work on the selected one.
class EquipBaseView final : public Component {
 public:
  void Show();
  void OnSelectItem(ItemRecord piece);
  // After a change to that piece; 0 after any other change to the bag.
  void UpdateItem(int64_t uid);
  void ShowRes() const;

  Ref<Button> CloseBtn, BagBtn;
  Ref<Toggle> LvlupTog, StarupTog, EncTog, DecomposeTog;
  Ref<Toggle> AllTog, WeaponTog, ClothesTog, ShoesTog, NecklaceTog;
  Ref<EquipTab> EquipLvlupView, EquipStarUpView, EquipEncView, EquipDecomposeView;
  Ref<EquipTab> EquipStarupTipsView, EquipEncOptView;
  Ref<Text> GoldTxt, GemTxt, PieceText, ShowNumTxt;
  Ref<EquipItemGroup> ItemGroupObj;
  Ref<AdaptiveReuseGrid> ItemGroupListParent;
  // Stands in for the tabs while the list is empty.
  Ref<Node> EmptyHint;
  GW_FIELDS(CloseBtn, BagBtn, LvlupTog, StarupTog, EncTog, DecomposeTog, AllTog, WeaponTog, ClothesTog, ShoesTog,
            NecklaceTog, EquipLvlupView, EquipStarUpView, EquipEncView, EquipDecomposeView, EquipStarupTipsView,
            EquipEncOptView, GoldTxt, GemTxt, PieceText, ShowNumTxt, ItemGroupObj, ItemGroupListParent, EmptyHint)

 private:
  void Awake() override;
  void BindToggles();
  void ShowBtns();
  void ShowEquipList(EquipType equipType);
  void DropVanishedPieces();
  void HideTabs() const;
  void Reset();

  Ref<EquipTab> curSelectTab;  // None before the first show, and after a reset.
  EquipType curEquipTab = EquipType::Default;
  std::vector<ItemRecord> pieces_;  // The list, in its order.
};

}  // namespace gw
