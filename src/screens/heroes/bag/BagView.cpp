/*
 * Lists the player's items by tab in a grid and lets the player inspect, use or decompose them.
 * Showing or refreshing the bag rebuilds the grid through ShowTab, which also drops a half-made
 * decompose choice. A tap on a cell leads to OnSelectItem, which opens the details or, while the
 * decompose bar is shown, changes the choice. Mark changes a cell's count and the request list
 * together, so the two agree. Use and Decompose wait for their requests, and the module refreshes
 * the grid when the item data changes.
 */
#include "config/Award.h"
#include "config/EquipRules.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/requests/PlayerItemHelper.h"
#include "screens/heroes/ItemRows.h"
#include "ui/BaseUIModule.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"
#include "ui/cells/NormalItem.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

// Item::Used of a box whose rewards the player picks.
constexpr int kChoiceBox = 3;

// Needs a record that is not empty, so cells without an item must be sorted out before calling
// this.
const cfg::Item& RowOf(const ItemRecord& item) { return *Config().GetItemDataByID(item->itemid); }
bool IsStackable(const ItemRecord& item) { return RowOf(item).Overlap == 1; }

// A cell of the grid, which may be empty.
class BagItem final : public Component {
 public:
  void Show(ItemRecord data) {
    playerItemData = std::move(data);
    Cell->SetActive(static_cast<bool>(playerItemData));
    // The callback looks up `onTap` at the moment of the tap, not now. ShowTab relies on this, as
    // it assigns `onTap` after the cells have been shown.
    if (playerItemData) Cell->Show(playerItemData->itemid, playerItemData->itemNum, {this, [this] { onTap(); }});
    Choose(0);
  }
  // Marks so many of the stack for decomposing.
  void Choose(int count) {
    chosen = count;
    Cell->SelectImg->SetActive(count > 0);
  }

  Ref<NormalItem> Cell;
  GW_FIELDS(Cell)

  ItemRecord playerItemData;
  Action onTap;
  int chosen = 0;
};

class BagItemGroup final : public Component {
 public:
  std::vector<Ref<BagItem>> items;
  GW_FIELDS(items)
};

// A number from 1 to the size of a stack.
class AmountPicker final : public Component {
 public:
  void Show(int most) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs bounds in order.
    // For a stack of 5, a wanted 6 gives 5 and a wanted 0 gives 1; for a `most` of 0 the amount is
    // 1. The listeners copy this function, so the next Show must bind them anew for its own stack.
    const auto set = [this, most](int wanted) { NumTxt->SetText(amount = std::clamp(wanted, 1, std::max(most, 1))); };
    set(1);
    AddBtn->SetListener([=, this] { set(amount + 1); });
    DecBtn->SetListener([=, this] { set(amount - 1); });
    MaxAddBtn->SetListener([=] { set(most); });
  }

  Ref<Button> AddBtn, DecBtn, MaxAddBtn;
  Ref<Text> NumTxt;
  GW_FIELDS(AddBtn, DecBtn, MaxAddBtn, NumTxt)

  int amount = 1;
};

// One reward of a box to pick from.
class BagUseItem final : public Component {
 public:
  Ref<NormalItem> Cell;
  Ref<Text> NameTxt, CurSelectNumTxt;
  Ref<Node> SelectImg;
  Ref<Button> AddBtn, DecBtn;
  GW_FIELDS(Cell, NameTxt, CurSelectNumTxt, SelectImg, AddBtn, DecBtn)

  int ItemId = 0;
  int CurSelectNum = 0;
};

// The bag. A tap shows an item's details, or in decompose mode chooses it.
class BagBaseView final : public Component {
 public:
  // `resetPos` is true when the bag is opened and false when item data changes under an open bag,
  // so that a refresh does not throw the player back to the top.
  void Show(bool resetPos) {
    using enum BagItemType;
    for (const auto& [toggle, tab] :
         {std::pair{AllTog, All}, {MaterialTog, Material}, {PieceTog, Piece}, {CostTog, Cost}}) {
      toggle->SetListener([=, this](bool isOn) {
        if (isOn) ShowTab(tab, resetPos);
      });
    }
    // Default means that the bag was closed with CloseBtn or never opened. The toggle is set
    // silently because ShowTab is called below in any case, and would otherwise run twice. A
    // refresh finds another value here and keeps the tab.
    if (curTab == Default) {
      curTab = All;
      AllTog->SetOnSilently(true);
    }
    ShowTab(curTab, resetPos);
    ShowBtns();
    ShowRes();
    ShowDecomposeBtns();
  }

  void ShowRes() const {
    ShowWallet(GoldTxt, GemTxt, PieceText);
    // Replaces the gold text that ShowWallet has just set, so it must come after that call.
    GoldTxt->SetText(Mirror().PlayerBaseData->money);
  }

  Ref<Button> CloseBtn, EquipBtn;
  Ref<Text> GoldTxt, GemTxt, PieceText;
  Ref<Toggle> AllTog, MaterialTog, PieceTog, CostTog, SelectTog;
  Ref<BagItemGroup> ItemGroupObj;
  Ref<Node> ItemGroupListParent;
  // The details.
  Ref<Node> DetailObj, UseObj, NumObj;
  Ref<Image> ItemImg, ItemBgImg, ItemBorderImg;
  Ref<Text> ItemNameTxt, ItemNumTxt, ItemDescTxt, ItemTypeTxt, ItemUseLvTxt;
  Ref<AmountPicker> UseAmount;
  Ref<Button> ItemUseBtn;
  // The choice of rewards.
  Ref<Node> UseItemObj, UseItemParent;
  Ref<BagUseItem> UseItem;
  Ref<Button> ItemUseCancelBtn, ItemUseConfirmBtn;
  Ref<Text> ItemUseNumConfirmTxt;
  // Decompose mode, which is on while its bar is shown.
  Ref<Node> ItemDecomposeObj, ItemDecomposePopupObj;
  Ref<Button> ItemDecomposeBtn, ItemDecomposeCancalBtn, ItemDecomposePopupUseBtn, ItemDecomposePopupCloseBtn;
  Ref<Text> ItemDecomposeNumTxt;
  Ref<AmountPicker> DecomposeAmount;
  GW_FIELDS(CloseBtn, EquipBtn, GoldTxt, GemTxt, PieceText, AllTog, MaterialTog, PieceTog, CostTog, SelectTog,
            ItemGroupObj, ItemGroupListParent, DetailObj, UseObj, NumObj, ItemImg, ItemBgImg, ItemBorderImg,
            ItemNameTxt, ItemNumTxt, ItemDescTxt, ItemTypeTxt, ItemUseLvTxt, UseAmount, ItemUseBtn, UseItemObj,
            UseItemParent, UseItem, ItemUseCancelBtn, ItemUseConfirmBtn, ItemUseNumConfirmTxt, ItemDecomposeObj,
            ItemDecomposePopupObj, ItemDecomposeBtn, ItemDecomposeCancalBtn, ItemDecomposePopupUseBtn,
            ItemDecomposePopupCloseBtn, ItemDecomposeNumTxt, DecomposeAmount)

 private:
  void ShowTab(BagItemType selectType, bool resetPos) {
    // Hiding the bar leaves decompose mode. The list is emptied with it, because the cells that
    // carry the matching marks are destroyed below.
    for (const auto& part : {DetailObj, ItemDecomposeObj, ItemDecomposePopupObj}) part->SetActive(false);
    curDecomposeList.clear();
    if (resetPos) ItemGroupListParent->GetComponentInParent<ScrollView>()->ScrollToStart();
    curTab = selectType;
    bagItems = ShowItemRows(ItemGroupListParent, ItemGroupObj, Mirror().SortBagItemList(selectType));
    // The grid is padded with cells that hold no item. They are dropped here because the tap
    // handlers, Mark and RefreshDecomposeNum read the record of a cell without checking it.
    std::erase_if(bagItems, [](const Ref<BagItem>& cell) { return !cell->playerItemData; });
    for (const Ref<BagItem>& cell : bagItems) cell->onTap = {this, [this, cell] { OnSelectItem(cell); }};
  }

  void ShowBtns() {
    CloseBtn->SetListener([this] {
      // Makes the next opening start at the first tab. EquipBtn does not do this, so the bag comes
      // back on the tab it was left on.
      curTab = BagItemType::Default;
      SetActive(false);
    });
    EquipBtn->SetListener([this] {
      Notify(UINotifEnum::OPEN_EQUIP_PANEL);
      SetActive(false);
    });
    ItemUseBtn->SetListener([this] {
      const cfg::Item& item = RowOf(curItemData);
      // The level is checked before the list of rewards opens, so a player below it never gets to
      // choose. Items other than choice boxes are used at once, with no choices.
      if (Mirror().PlayerBaseData->PlayerLevel < item.Usedlv) return ShowTip("等级不足");
      if (item.Used == kChoiceBox) return ShowUseItemList(item.Ids);
      Use({});
    });
    ItemUseCancelBtn->SetListener([this] { UseItemObj->SetActive(false); });
    ItemUseConfirmBtn->SetListener([this] {
      OrderedMap<int, int> choices;
      for (const Ref<BagUseItem>& row : bagUseItems) {
        // Rows with nothing picked are left out. If two rows offer the same item, their numbers
        // are added up: 2 and 1 become 3 under one id.
        if (row->CurSelectNum > 0) choices[row->ItemId] += row->CurSelectNum;
      }
      Use(std::move(choices));
    });
  }

  // In decompose mode a tap on a chosen cell takes it back. An item that does not stack, or a
  // stack of one, is chosen whole; only a larger stack opens the popup to ask for an amount.
  void OnSelectItem(const Ref<BagItem>& cell) {
    const ItemRecord item = cell->playerItemData;
    if (!ItemDecomposeObj->ActiveSelf()) return ShowDetail(item);
    if (cell->chosen > 0) return Choose(*cell, 0);
    if (!IsStackable(item) || item->itemNum == 1) return Choose(*cell, item->itemNum);
    DecomposeAmount->Show(item->itemNum);
    ItemDecomposePopupObj->SetActive(true);
    // Bound anew for each popup, so that the amount goes to the cell that was tapped last.
    ItemDecomposePopupUseBtn->SetListener([this, cell] {
      ItemDecomposePopupObj->SetActive(false);
      Choose(*cell, DecomposeAmount->amount);
    });
  }

  // Using.

  void ShowDetail(const ItemRecord& record) {
    // Kept for ItemUseBtn and Use, which act on the item whose details were opened last.
    curItemData = record;
    const cfg::Item& item = RowOf(record);
    DetailObj->SetActive(true);
    NumObj->SetActive(IsStackable(record));
    ShowItemIcon(item, *ItemImg, *ItemBgImg, *ItemBorderImg);
    ItemNumTxt->SetText(record->itemNum);
    ItemNameTxt->SetText(item.Name);
    ItemDescTxt->SetText(item.Conditiontext);
    ItemTypeTxt->SetText(UITextHelp::GetItemTypeText(item.Type2));
    UseObj->SetActive(item.Used != 0);
    ItemUseLvTxt->SetText(fmt::format("使用等级:{}", item.Usedlv));
    UseAmount->Show(record->itemNum);
  }

  // `choices` is taken by value, so the coroutine owns it while it waits. If the request fails,
  // the list of rewards stays open with its picks.
  Task<> Use(OrderedMap<int, int> choices) {
    if (!co_await PlayerItemHelper::OnUseItemAsync(curItemData->id, UseAmount->amount, choices)) co_return;
    ShowTip("使用成功");
    UseItemObj->SetActive(false);
  }

  void ShowUseItemList(const std::string& ids) {
    UseItemObj->SetActive(true);
    UseItemParent->DestroyChildren();
    // The old rows must leave this list too, or their picks would still count towards the total.
    bagUseItems.clear();
    for (const Award& reward : ParseAwards(ids)) {
      const Ref<BagUseItem> row = bagUseItems.emplace_back(CloneActive(UseItem, UseItemParent));
      row->ItemId = reward.id;
      row->Cell->Show(reward.id, reward.count);
      row->NameTxt->SetText(row->Cell->itemConfig->Name);
      // The limit holds for all rows together, with one reward for each box used. With an amount
      // of 3 and picks of 2 and 1, a further tap adds 0 and merely writes the same numbers again.
      row->AddBtn->SetListener([this, row] { Pick(*row, GetTotalUseItemSelectNum() < UseAmount->amount ? 1 : 0); });
      row->DecBtn->SetListener([this, row] { Pick(*row, row->CurSelectNum > 0 ? -1 : 0); });
      // Adds nothing, but writes the 0 of the row and the total. The row is already in
      // `bagUseItems`, which the total is summed from.
      Pick(*row, 0);
    }
  }

  // Does not check limits; the callers pass 1, 0 or -1 so that a row stays at 0 or more and the
  // total within the amount.
  void Pick(BagUseItem& row, int more) const {
    row.CurSelectNumTxt->SetText(row.CurSelectNum += more);
    row.SelectImg->SetActive(row.CurSelectNum > 0);
    ItemUseNumConfirmTxt->SetText(fmt::format("已选择数量:{}/{}", GetTotalUseItemSelectNum(), UseAmount->amount));
  }

  int GetTotalUseItemSelectNum() const {
    int total = 0;
    for (const Ref<BagUseItem>& row : bagUseItems) total += row->CurSelectNum;
    return total;
  }

  // Decomposing.

  void ShowDecomposeBtns() {
    ItemDecomposeBtn->SetListener([this] {
      // The same button has two uses: the first tap enters decompose mode, and a tap while the bar
      // is shown sends the request.
      if (ItemDecomposeObj->ActiveSelf()) return void(Decompose());
      ItemDecomposeObj->SetActive(true);
      DetailObj->SetActive(false);
      SelectTog->SetOnSilently(false);
      RefreshDecomposeNum();
    });
    ItemDecomposeCancalBtn->SetListener([this] {
      ItemDecomposeObj->SetActive(false);
      // Takes the marks off the cells and empties the list, so nothing stays chosen outside
      // decompose mode.
      OnChangeSelect(false);
    });
    ItemDecomposePopupCloseBtn->SetListener([this] { ItemDecomposePopupObj->SetActive(false); });
    SelectTog->SetListener([this](bool isOn) { OnChangeSelect(isOn); });
  }

  void Choose(BagItem& cell, int count) {
    Mark(cell, count);
    RefreshDecomposeNum();
  }

  // The request lists the items in the order they were chosen.
  void Mark(BagItem& cell, int count) {
    cell.Choose(count);
    const int64_t id = cell.playerItemData->id;
    // Taking out the old entry first keeps at most one for an item. An item chosen again therefore
    // moves to the end, and a count of 0 just removes it.
    std::erase_if(curDecomposeList, [id](const pb::NormalItem& entry) { return entry.itemId == id; });
    if (count > 0) curDecomposeList.push_back({.itemId = id, .itemNum = count});
  }

  // Selecting all adds in the grid's order, and leaves an amount that was chosen as it is.
  void OnChangeSelect(bool active) {
    for (const Ref<BagItem>& cell : bagItems) {
      // With stacks of 5 and 8, and 2 chosen of the first, selecting all gives 2 and 8. Mark is
      // used instead of Choose so that the gold is summed once, after the loop.
      if (!active || cell->chosen == 0) Mark(*cell, active ? cell->playerItemData->itemNum : 0);
    }
    RefreshDecomposeNum();
  }

  void RefreshDecomposeNum() const {
    // The count is widened before it is multiplied, so the product is 64 bits wide as well: 100000
    // items at 50000 gold make 5000000000, which an int of 32 bits cannot hold.
    int64_t gold = 0;
    for (const Ref<BagItem>& cell : bagItems)
      gold += int64_t{cell->chosen} * DecomposeYield::GoldFor(RowOf(cell->playerItemData));
    ItemDecomposeNumTxt->SetText(gold);
  }

  // An empty choice is answered with a tip and no request. The list is not emptied here; ShowTab
  // does that at the next redraw, so after a failure the choice is still there to send again.
  Task<> Decompose() {
    if (curDecomposeList.empty()) co_return ShowTip("未选择道具");
    if (co_await PlayerItemHelper::OnDecompostItemAsync(curDecomposeList)) ShowTip("分解成功");
  }

  BagItemType curTab = BagItemType::Default;
  std::vector<Ref<BagItem>> bagItems;  // Those that hold an item.
  std::vector<Ref<BagUseItem>> bagUseItems;
  ItemRecord curItemData;
  std::vector<pb::NormalItem> curDecomposeList;
};

class BagView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<BagBaseView>()->Show(true); }
};

class BagViewModule : public BaseUIModule<BagView> {
 public:
  BagViewModule() : BaseUIModule("BagPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_BAG_PANEL);
    ClosesOn(UINotifEnum::CLOSE_BAG_PANEL);
    WhileShown(UINotifEnum::UPDATE_PLAYER_ITEM_DATA, [this] { selfView.Logic<BagBaseView>()->Show(false); });
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.Logic<BagBaseView>()->ShowRes(); });
  }
};

GW_COMPONENT(BagItem)
GW_COMPONENT(BagItemGroup)
GW_COMPONENT(AmountPicker)
GW_COMPONENT(BagUseItem)
GW_COMPONENT(BagBaseView)
GW_MODULE(BagViewModule)

}  // namespace
}  // namespace gw
