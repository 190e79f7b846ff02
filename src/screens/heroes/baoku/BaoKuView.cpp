/*
 * Shows the equipment pieces in the fixed cells of a panel, and lets the player lock them,
 * decompose the unlocked ones and keep a list of qualities in the preferences. Reads and changes
 * of pieces go through BaoKuStore, whose one instance lives here. openBeibao sets the panel up
 * from scratch: it lists the pieces, clears the selection and binds the buttons. Cells and
 * `pieces` match by index, so ListPieces must run before SelectAll, which works out marks,
 * selection and price together.
 */
#include "config/ConfigManager.h"
#include "config/EquipRules.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "screens/heroes/baoku/BaoKuStore.h"
#include "ui/BaseUIModule.h"
#include "ui/cells/NormalItem.h"
#include "ui/cells/Wallet.h"

namespace gw {

BaoKuStore& BaoKuStore::Current() {
  // Made at the first call and shared from then on. Callers get a reference, so a function
  // replaced in it takes effect for later calls everywhere.
  static BaoKuStore store;
  return store;
}

namespace {

constexpr int kQualities = 5;
constexpr const char* kAutoDecomposeKey = "fenjieset";

enum class OpenType { Bag, PickForUpgrade, PickForForge };

struct BaokuPanelView {
  Ref<SerializableKeyObject> beibaopart;
  Ref<Text> GemText, GoldText;
  Ref<Button> CloseBtn;
  Ref<Toggle> equip_Tog, uplevel_Tog, dazao_Tog;
  GW_FIELDS(beibaopart, GemText, GoldText, CloseBtn, equip_Tog, uplevel_Tog, dazao_Tog)
};

// Each once, in the order of choosing.
std::vector<int> StoredQualities() {
  std::vector<int> qualities;
  for (const std::string& part : Split(Preferences::GetString(kAutoDecomposeKey), '|')) {
    // Parts that are not numbers are skipped, and so are repeats: "3|1|x|3" gives 3 and 1.
    const auto quality = TryParseInt(part);
    if (quality && std::ranges::count(qualities, *quality) == 0) qualities.push_back(*quality);
  }
  return qualities;
}

// The equipment bag. Of its three tabs only the first has content.
class BaoKuView : public BaseUIView<BaokuPanelView> {
 public:
  void OnShow() override {
    view.CloseBtn->SetListener([this] { Hide(); });
    view.equip_Tog->SetListener([this](bool isOn) {
      if (isOn) openBeibao(OpenType::Bag);
    });
    for (const auto& tab : {view.uplevel_Tog, view.dazao_Tog}) {
      tab->SetListener([this](bool isOn) {
        if (isOn) nowSelectEquip = {};
      });
    }
    // Silent, because the bag is opened by the call below and would otherwise be set up twice.
    view.equip_Tog->SetOnSilently(true);
    openBeibao(OpenType::Bag);
    ShowRes();
  }

  void ShowRes() { ShowWallet(view.GoldText, view.GemText); }

 private:
  template <class T = Node>
  Ref<T> Part(std::string_view key) const {
    return view.beibaopart->Get<T>(key);
  }
  // In the order of the panel's children, which is the order that `pieces` is matched to. Each
  // child is expected to carry a KeySet.
  std::vector<Ref<KeySet>> Cells() const {
    std::vector<Ref<KeySet>> cells;
    for (const auto& cell : Part("equip_Content")->Children()) cells.push_back(cell->GetComponent<KeySet>());
    return cells;
  }

  void openBeibao(OpenType opentype) {
    // When picking, OKBtn takes the place of the lock and decompose buttons.
    const bool isPicking = opentype != OpenType::Bag;
    view.beibaopart->SetActive(true);
    Part("showinfo")->SetActive(false);
    Part("otheropen")->SetActive(isPicking);
    Part<Button>("OKBtn_Button")->SetActive(isPicking);
    Part<Button>("LockBtn")->SetActive(!isPicking);
    Part<Button>("FenJie_Button")->SetActive(!isPicking);
    // Forgets the piece that was picked last, so that OKBtn cannot hand on one from an earlier
    // opening.
    selectequipdata = ItemRecord::Make();
    // This order matters: LeaveDecomposing calls SelectAll, which goes through the `pieces` just
    // read.
    ListPieces();
    LeaveDecomposing();

    Part<Button>("fenjieset_Button")->SetListener([this] { showEuqipSet(Part<KeySet>("fenjiesetpart")); });
    Part<Button>("FenJie_Button")->SetListener([this] { Part("FenJieDetailObj")->SetActive(true); });
    Part<Button>("FenJieCancel_Button")->SetListener([this] { LeaveDecomposing(); });
    Part<Button>("LockBtn")->SetListener([this] { FlipLock(); });
    // The tick node itself holds the state of the choice, so a tap asks for the opposite of what
    // is shown.
    Part<Button>("AllChoose_Button")->SetListener([this] { SelectAll(!Part("AllChoose_chooseAllGou")->ActiveSelf()); });
    Part<Button>("OKBtn_Button")->SetListener([this] {
      nowSelectEquip = selectequipdata;
      view.beibaopart->SetActive(false);
    });
    Part<Button>("SellChoose_Button")->SetListener([this, opentype] {
      // The exchange leaves `selection` empty as it hands the pieces over, so the same ones are
      // not sent twice. Opening again reads the remaining pieces from the store.
      BaoKuStore::Current().decompose(std::exchange(selection, {}));
      openBeibao(opentype);
    });
  }

  // Pieces beyond the last cell are counted, but neither shown nor selected.
  void ListPieces() {
    const auto cells = Cells();
    pieces = BaoKuStore::Current().pieces();
    Part<Text>("beibaonum_Text")->SetText(fmt::format("{}/50", pieces.size()));
    // Cut only after the full number has been written: with 60 pieces and 50 cells the text says
    // 60/50, and the last 10 are dropped here.
    if (pieces.size() > cells.size()) pieces.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      const auto item = cells[i]->Get<NormalItem>("have");
      item->SetActive(i < pieces.size());
      // The piece is copied into the callback, so a tap does not depend on `pieces`, which is
      // replaced at the next listing.
      if (i < pieces.size()) item->Show(pieces[i]->itemid, 0, [this, piece = pieces[i]] { Pick(piece); });
    }
  }

  void Pick(const ItemRecord& piece) {
    selectequipdata = piece;
    Part("showinfo")->SetActive(true);
    Part<NormalItem>("info_Item")->Show(piece->itemid, 0);
    Part<Text>("info_Name")->SetText(Config().GetItemDataByID(piece->itemid)->Name);
    ShowLock();
  }

  void ShowLock() {
    Part("lockgo")->SetActive(selectequipdata->lock != 0);
    Part<Text>("lock_Text")->SetText(Config().GetLanguageByKey(selectequipdata->lock != 0 ? "locked" : "unlock"));
  }

  void FlipLock() {
    // Any value but 0 counts as locked and becomes 0. The record is changed before the text is
    // drawn and before the store receives it.
    selectequipdata->lock = selectequipdata->lock == 0 ? 1 : 0;
    ShowLock();
    BaoKuStore::Current().update(selectequipdata);
    // A piece that was just locked must not stay selected.
    SelectAll(Part("AllChoose_chooseAllGou")->ActiveSelf());
  }

  void LeaveDecomposing() {
    Part("FenJieDetailObj")->SetActive(false);
    SelectAll(false);
  }

  // Starts from nothing each time, so it serves to select, to clear and to bring the choice up to
  // date after a lock changes. With three unlocked pieces of which one gets locked, the next call
  // selects two and the price falls by that piece's gold.
  void SelectAll(bool isOn) {
    const auto cells = Cells();
    int price = 0;
    selection.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
      // The index is tested before the lock is read, since there may be more cells than pieces.
      // Those cells still pass through here to lose their mark.
      const bool isSelected = isOn && i < pieces.size() && pieces[i]->lock == 0;
      cells[i]->Get<Node>("have_sel")->SetActive(isSelected);
      if (!isSelected) continue;
      selection.push_back(pieces[i]);
      price += DecomposeYield::GoldFor(*Config().GetItemDataByID(pieces[i]->itemid));
    }
    // Shows what was asked for, even if each piece is locked and none was selected. FlipLock reads
    // it to repeat the choice.
    Part("AllChoose_chooseAllGou")->SetActive(isOn);
    Part<Text>("selnum_Text")->SetText(price);
  }

  void showEuqipSet(const Ref<KeySet>& fenjiepart) {
    // Read anew at each opening. The taps below change only this copy, which CloseBtn writes back.
    qualities = StoredQualities();
    fenjiepart->SetActive(true);
    for (int quality = 1; quality <= kQualities; ++quality) {
      const Ref<Node> tick = fenjiepart->Get<Node>(fmt::format("Image{}_gouxuan", quality));
      tick->SetActive(std::ranges::count(qualities, quality) > 0);
      fenjiepart->Get<Button>(fmt::format("Image{}_Button", quality))->SetListener([this, tick, quality] {
        // std::erase gives the number removed. If the quality was in the list, it is now gone and
        // the tick goes off; if not, the tick goes on and the quality joins at the end. From
        // "1|3", a tap on 1 leaves "3", and another makes it "3|1".
        tick->SetActive(std::erase(qualities, quality) == 0);
        if (tick->ActiveSelf()) qualities.push_back(quality);
      });
    }
    fenjiepart->Get<Button>("CloseBtn")->SetListener([this, fenjiepart] {
      Preferences::SetString(kAutoDecomposeKey, Join(qualities, "|"));
      fenjiepart->SetActive(false);
    });
  }

  // `pieces` holds no more entries than there are cells; `selection` holds those of them that are
  // marked for decomposing.
  std::vector<ItemRecord> pieces, selection;
  ItemRecord selectequipdata;
  ItemRecord nowSelectEquip;  // Picked for another tab.
  std::vector<int> qualities;
};

class BaoKuViewModule : public BaseUIModule<BaoKuView> {
 public:
  BaoKuViewModule() : BaseUIModule("BaokuPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_BAOKU_PANEL);
    ClosesOn(UINotifEnum::CLOSE_BAOKU_PANEL);
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.ShowRes(); });
  }
};
GW_MODULE(BaoKuViewModule)

}  // namespace
}  // namespace gw
