/*
 * Runs the equipment workshop: a list of pieces filtered by type, next to tabs that work on one
 * piece. The selected piece is kept in EquipCtrl, where the opening notification puts it before
 * the view is shown. ShowEquipList keeps that selection or takes the first piece, and OnSelectItem
 * stores it, moves the mark and opens the current tab. Updates from the server data replace a
 * single record in place; the list is built anew only when a piece has vanished.
 */
#include "screens/heroes/workshop/EquipBaseView.h"

#include "assets/AtlasController.h"
#include "engine/scene/Registry.h"
#include "screens/heroes/ItemRows.h"
#include "ui/BaseUIModule.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"

namespace gw {

// A cell of the list, which may be empty.
class EquipItem final : public Component {
 public:
  // An empty record leaves a blank cell without face or wearer, and a tap on it does nothing. The
  // mark is always cleared here, so a caller that wants it must set it afterwards.
  void Show(ItemRecord data) {
    playerItemData = std::move(data);
    SelectImg->SetActive(false);
    Face->SetActive(static_cast<bool>(playerItemData));
    SelectBtn->SetListener([this] {
      // Reads the field at the time of the tap, so the piece that the cell holds by then is the
      // one selected.
      if (playerItemData) EquipCtrl::Instance().EquipBaseView->OnSelectItem(playerItemData);
    });
    // An owner of 0 means that no hero wears the piece.
    const int wearerId = playerItemData ? Mirror().GetEquipOwner(playerItemData->id) : 0;
    HeroHeadBgImg->SetActive(wearerId != 0);
    if (wearerId != 0) ShowWearer(*Config().GetCreature(wearerId));
    if (playerItemData) UpdateLvl(playerItemData);
  }

  // Redraws the face alone and leaves the mark and the wearer as they are. The record must not be
  // empty. It is taken by value, so Show can pass the cell's own field.
  void UpdateLvl(ItemRecord data) {
    playerItemData = std::move(data);
    const cfg::Item& item = *Config().GetItemDataByID(playerItemData->itemid);
    Face->Show(item, *Config().GetEquipLv(playerItemData->level, item.Quality));
  }

  bool Holds(int64_t uid) const { return playerItemData && playerItemData->id == uid; }

  Ref<EquipFace> Face;
  Ref<Image> SelectImg, HeroHeadImg, HeroHeadBorderImg, HeroHeadBgImg;
  Ref<Button> SelectBtn;
  GW_FIELDS(Face, SelectImg, HeroHeadImg, HeroHeadBorderImg, HeroHeadBgImg, SelectBtn)

  ItemRecord playerItemData;

 private:
  void ShowWearer(const cfg::Creature& hero) const {
    HeroHeadImg->SetSprite(AtlasController::GetSprite(AtlasType::HeroIcon, hero.Icon1));
    HeroHeadBorderImg->SetSprite(AtlasController::GetItemBorderSprite(hero.Quality));
    HeroHeadBgImg->SetSprite(AtlasController::GetHeroHeadBgASprite(hero.Quality));
  }
};

class EquipItemGroup final : public Component {
 public:
  std::vector<Ref<EquipItem>> items;
  GW_FIELDS(items)
};

GW_COMPONENT(EquipItem)
GW_COMPONENT(EquipItemGroup)
GW_COMPONENT(EquipBaseView)

void EquipBaseView::Show() {
  // Cells reach the view through this pointer when tapped, so it is set before the list is drawn.
  EquipCtrl::Instance().EquipBaseView = this;
  HideTabs();
  EquipEncOptView->Hide();
  BindToggles();
  // The toggles are set silently because ShowEquipList below draws the list and the tab anyway.
  // Without a Reset since the last time, the earlier type and tab are kept.
  if (curEquipTab == EquipType::Default) AllTog->SetOnSilently(true);
  if (!curSelectTab) {
    curSelectTab = EquipLvlupView;
    LvlupTog->SetOnSilently(true);
  }
  // Comes after the choice of a tab, since selecting a piece opens whichever tab curSelectTab
  // names.
  ShowEquipList(curEquipTab);
  ShowRes();
  ShowBtns();
}

void EquipBaseView::BindToggles() {
  using enum EquipType;
  for (const auto& [toggle, type] : {std::pair{AllTog, Default},
                                     {WeaponTog, WEAPON},
                                     {ClothesTog, CLOTHES},
                                     {ShoesTog, SHOES},
                                     {NecklaceTog, NECKLACE}}) {
    toggle->SetListener([this, type](bool isOn) {
      if (isOn) ShowEquipList(type);
    });
  }
  for (const auto& [toggle, tab] : {std::pair{LvlupTog, EquipLvlupView},
                                    {StarupTog, EquipStarUpView},
                                    {EncTog, EquipEncView},
                                    {DecomposeTog, EquipDecomposeView}}) {
    toggle->SetListener([this, tab](bool isOn) {
      // Here switching off matters too: the tab that is left has to hide itself, while the type
      // toggles above can ignore it.
      if (!isOn) return tab->Hide();
      curSelectTab = tab;
      tab->Show(true);
    });
  }
}

void EquipBaseView::ShowBtns() {
  CloseBtn->SetListener([this] {
    // Makes the next opening start with all types, the level-up tab and no selection.
    Reset();
    SetActive(false);
  });
  // The workshop stays open below the bag, so it has to show what it was reset to.
  BagBtn->SetListener([this] {
    Reset();
    Show();
    Notify(UINotifEnum::OPEN_BAG_PANEL);
  });
}

void EquipBaseView::Awake() { ItemGroupListParent->Init(); }

// Only the rows in view exist; each is drawn, with the selection's mark, as it comes into view.
void EquipBaseView::ShowEquipList(EquipType equipType) {
  curEquipTab = equipType;
  pieces_ = Mirror().SortEquipListByType(equipType);
  // Counts the chosen type alone, so 12 weapons read "12/500".
  ShowNumTxt->SetText(fmt::format("{}/500", pieces_.size()));
  ShowItemRows(*ItemGroupListParent, &EquipItemGroup::items, pieces_, [](EquipItem& cell, const ItemRecord& piece) {
    cell.Show(piece);
    // Looked up when the row is drawn and not captured, so a row scrolled into view later gets the
    // mark of the selection at that time.
    const ItemRecord& selected = EquipCtrl::Instance().SelectEquipData;
    cell.SelectImg->SetActive(selected && cell.Holds(selected->id));
  });
  EmptyHint->SetActive(pieces_.empty());
  // curSelectTab is kept, so the tab comes back with the next list that has a piece.
  if (pieces_.empty()) return HideTabs();
  const ItemRecord selected = EquipCtrl::Instance().SelectEquipData;
  // A selection outlasts a change of type, even if the new list doesn't contain the piece; the
  // first piece is taken only when nothing is selected.
  OnSelectItem(selected ? selected : pieces_.front());
}

// Moves the mark on the cells that exist at the moment. Rows that come into view later take theirs
// from the stored selection, which is why it is stored first.
void EquipBaseView::OnSelectItem(ItemRecord piece) {
  EquipCtrl::Instance().Select(piece);
  for (const Ref<EquipItem>& cell : HeldCells(*ItemGroupListParent, &EquipItemGroup::items))
    cell->SelectImg->SetActive(cell->Holds(piece->id));
  if (curSelectTab) curSelectTab->Show(true);
}

void EquipBaseView::UpdateItem(int64_t uid) {
  // A uid of 0 names no single piece, so the whole list is checked for pieces that are gone.
  if (uid == 0) return DropVanishedPieces();
  const ItemRecord piece = Mirror().GetPlayerItemDataByUid(uid);
  EquipCtrl::Instance().Select(piece);
  // Records are matched by ID, and the list is updated along with the cells, or a row scrolled
  // away and back would show the old level. The order stays as it was, without a new sort.
  std::ranges::replace_if(pieces_, [uid](const ItemRecord& listed) { return listed->id == uid; }, piece);
  for (const Ref<EquipItem>& cell : HeldCells(*ItemGroupListParent, &EquipItemGroup::items)) {
    if (cell->Holds(uid)) cell->UpdateLvl(piece);
  }
  // The level-up tab redraws itself.
  if (curSelectTab && curSelectTab != EquipLvlupView) curSelectTab->Show(false);
}

// A decomposed piece leaves the mirror only after the answer.
void EquipBaseView::DropVanishedPieces() {
  const auto hasVanished = [](const ItemRecord& piece) {
    return piece && !Mirror().GetPlayerAllItemData().contains(piece->id);
  };
  // Kept in a variable because the selection is emptied next, and an empty record doesn't count as
  // vanished. With the selection gone, ShowEquipList picks the first piece left. If only other
  // pieces vanished, the selection stays.
  const bool isSelectionGone = hasVanished(EquipCtrl::Instance().SelectEquipData);
  if (isSelectionGone) EquipCtrl::Instance().Select({});
  if (isSelectionGone || std::ranges::any_of(pieces_, hasVanished)) {
    ShowEquipList(curEquipTab);
  }
}

void EquipBaseView::ShowRes() const { ShowWallet(GoldTxt, GemTxt, PieceText); }

// Includes the star-up tips, which have no toggle of their own and so would not be hidden by
// switching tabs.
void EquipBaseView::HideTabs() const {
  for (const auto& tab : {EquipLvlupView, EquipStarUpView, EquipEncView, EquipStarupTipsView, EquipDecomposeView})
    tab->Hide();
}

// Changes only the state and nothing on screen. The null tab is what makes the next Show choose
// the level-up tab.
void EquipBaseView::Reset() {
  curSelectTab = nullptr;
  curEquipTab = EquipType::Default;
  EquipCtrl::Instance().Select({});
}

namespace {

class EquipView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<EquipBaseView>()->Show(); }

  // Without a piece to select it keeps the last one, if that is still in the bag.
  static void SetModelData(int64_t equipid) {
    EquipCtrl& ctrl = EquipCtrl::Instance();
    if (equipid == 0 && ctrl.SelectEquipData) equipid = ctrl.SelectEquipData->id;
    // An ID that is not in the bag gives an empty selection, and the list then starts with its
    // first piece.
    ctrl.Select(Mirror().GetPlayerAllItemData().ValueOr(equipid));
  }
};

class EquipViewModule : public BaseUIModule<EquipView> {
 public:
  EquipViewModule() : BaseUIModule("EquipPanel", UICanvasType::UI) {
    // The selection is set before the view is created or reused, because showing it already draws
    // the list with the selected piece. SetModelData is static for that reason: there may be no
    // view yet.
    On(UINotifEnum::OPEN_EQUIP_PANEL, [this](int64_t equipid) {
      EquipView::SetModelData(equipid);
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_EQUIP_PANEL);
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.Logic<EquipBaseView>()->ShowRes(); });
    WhileShown(UINotifEnum::UPDATE_PLAYER_ITEM_DATA,
               [this](int64_t uid) { selfView.Logic<EquipBaseView>()->UpdateItem(uid); });
  }
};

GW_MODULE(EquipViewModule)

}  // namespace
}  // namespace gw
