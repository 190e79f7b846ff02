// Enchanting: the tab, and the view that compares a new roll with the enchantment in force.
#include "assets/AtlasController.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerItemHelper.h"
#include "screens/heroes/workshop/EquipBaseView.h"
#include "ui/cells/EnchantLine.h"

namespace gw {
namespace {

// An enchantment's lines, each with a bar of how good its roll was, and its set.
class EnchantSheet final : public Component {
 public:
  // Each row stands for one slot of the text: an empty slot hides its row, a filled one shows name
  // and value. The set's icon and texts come from the first line alone, so without a first line
  // they keep what was drawn before.
  void ShowProp(const std::string& encInfo) const {
    // Asking for as many slots as there are rows lets the loop use one index for both.
    const auto lines = EnchantLine::Parse(encInfo, PropObjList.size());
    for (size_t i = 0; i < PropObjList.size(); ++i) {
      PropObjList[i]->SetActive(lines[i].has_value());
      if (!lines[i]) continue;
      PropNameTxtList[i]->SetText(lines[i]->StatName());
      PropValueTxtList[i]->SetText(lines[i]->ValueText());
      // A template may have no bars at all; if it has some, it needs one for each row, since they
      // share the index.
      if (!PropImgList.empty()) PropImgList[i]->SetFill(Fraction(lines[i]->value, lines[i]->largest));
    }
    if (!lines[0]) return;
    const cfg::EquipEnchant& set = *Config().GetEquipEnchantById(lines[0]->enchantId);
    EquipGroupImg->SetSprite(AtlasController::GetSprite(AtlasType::EncIcon, set.Icon));
    EquipGroupNameTxt->SetText(set.Name);
    EquipGroupPropTxt1->SetText(set.Desc1);
    EquipGroupPropTxt2->SetText(set.Desc2);
  }

  std::vector<Ref<Node>> PropObjList;
  std::vector<Ref<Text>> PropNameTxtList, PropValueTxtList;
  std::vector<Ref<Image>> PropImgList;
  Ref<Image> EquipGroupImg;
  Ref<Text> EquipGroupNameTxt, EquipGroupPropTxt1, EquipGroupPropTxt2;
  GW_FIELDS(PropObjList, PropNameTxtList, PropValueTxtList, PropImgList, EquipGroupImg, EquipGroupNameTxt,
            EquipGroupPropTxt1, EquipGroupPropTxt2)
};

// What both views have: a grade and a lock of their own, their costs, and the button that rolls.
class EnchantingView : public EquipTab {
 public:
  Ref<EnchantSheet> InForce;
  Ref<Button> EquipGroupLockBtn, EquipGroupUnLockBtn, EncBtn, DropBtn;
  std::vector<Ref<NormalItem>> ItemObjList, LockItemObjList;
  Ref<Node> DropImg, DropObj;
  Ref<Text> DropTxt;
  std::vector<Ref<Toggle>> EncTypeTog;
  GW_FIELDS(InForce, EquipGroupLockBtn, EquipGroupUnLockBtn, EncBtn, DropBtn, ItemObjList, LockItemObjList, DropImg,
            DropObj, DropTxt, EncTypeTog)

 protected:
  // Runs on each draw of either view and leaves the grade and the lock alone, so a redraw after a
  // roll keeps the player's choices. It needs a selected piece, which EquipTab::Show has checked
  // by then.
  void ShowBtns() {
    for (int grade = 1; grade <= Count(EncTypeTog); ++grade) {
      EncTypeTog[grade - 1]->SetListener([this, grade](bool isOn) {
        // Going from grade 1 to grade 3 can also report the first toggle switching off; only the
        // one switched on may set the grade.
        if (!isOn) return;
        curDropState = false;
        curDropSelect = grade;
        Refresh();
      });
    }
    DropBtn->SetListener([this] { Flip(curDropState); });
    for (const auto& button : {EquipGroupLockBtn, EquipGroupUnLockBtn})
      button->SetListener([this] { Flip(curLockState); });
    // Piece, grade and lock are read at the press, not when the listener is bound, so a later
    // change of grade or lock needs no new listener.
    EncBtn->SetListener([this] { PlayerItemHelper::EquipEncAsync(Piece().id, curDropSelect, curLockState); });
    Refresh();
  }

 private:
  void Flip(bool& state) {
    state = !state;
    Refresh();
  }

  // Redraws what depends on the grade and the lock; the lines of the enchantment are left to Draw.
  void Refresh() const {
    // Grades count from 1 and the texts from 0, so grade 2 reads entry 1, "中级". A fourth toggle
    // needs a fourth text here, or at() throws.
    DropTxt->SetText(std::array{"初级", "中级", "高级"}.at(curDropSelect - 1));
    DropObj->SetActive(curDropState);
    DropImg->SetLocalScale({1, curDropState ? -1 : 1, 1});
    EquipGroupLockBtn->SetActive(curLockState);
    EquipGroupUnLockBtn->SetActive(!curLockState);
    const cfg::EquipEnchant& grade = *Config().GetEquipEnchantByType(curDropSelect);
    ShowCosts(ItemObjList, SplitUtil::Get(grade.Consume));
    // The lock outlives a change of piece, but costs nothing on a piece without a set.
    const bool keepsSet = curLockState && !Piece().encInfo.empty();
    ShowCosts(LockItemObjList, SplitUtil::Get(keepsSet ? grade.Econsume : "0"));
  }

  int curDropSelect = 1;      // The grade.
  bool curDropState = false;  // The list of grades is open.
  bool curLockState = false;  // A roll keeps the set.
};

class EquipEncView final : public EnchantingView {
 public:
  Ref<EquipFace> Face;
  Ref<Node> HasEncObj, EmptyEncObj;
  GW_FIELDS_AFTER(EnchantingView, Face, HasEncObj, EmptyEncObj)

 private:
  // The buttons are set up before the early return, because a piece without an enchantment can be
  // rolled too.
  void Draw() override {
    Face->Show(Item(), LevelRow());
    ShowBtns();
    EmptyEncObj->SetActive(Piece().encInfo.empty());
    HasEncObj->SetActive(!Piece().encInfo.empty());
    if (Piece().encInfo.empty()) return;
    InForce->ShowProp(Piece().encInfo);
    const Ref<EquipTab> comparison = EquipCtrl::Instance().EquipBaseView->EquipEncOptView;
    Piece().encTempInfo.empty() ? comparison->Hide() : comparison->Show(true);
  }
};

class EquipEncOptView final : public EnchantingView {
 public:
  Ref<EnchantSheet> Pending;
  Ref<Button> EncSaveBtn, EncCloseBtn, PopupConfirmBtn, PopupCancelBtn;
  Ref<Node> PopupObj, PopupSaveTxtObj, PopupCloseTxtObj;
  Ref<Toggle> PopupTog;
  GW_FIELDS_AFTER(EnchantingView, Pending, EncSaveBtn, EncCloseBtn, PopupConfirmBtn, PopupCancelBtn, PopupObj,
                  PopupSaveTxtObj, PopupCloseTxtObj, PopupTog)

 private:
  // These numbers go into the request unchanged.
  static constexpr int kKeep = 1, kDiscard = 2;

  void Draw() override {
    // Confirming only sends the choice; the question it answered is closed here, at the next draw.
    PopupObj->SetActive(false);
    ShowBtns();
    PopupTog->SetListener([](bool isOn) { EquipCtrl::Instance().NoPopupTips = isOn; });
    PopupTog->SetOn(EquipCtrl::Instance().NoPopupTips);
    EncSaveBtn->SetListener([this] { Decide(kKeep); });
    EncCloseBtn->SetListener([this] { Decide(kDiscard); });
    // An empty text leaves its rows as they were drawn.
    if (!Piece().encInfo.empty()) InForce->ShowProp(Piece().encInfo);
    if (!Piece().encTempInfo.empty()) Pending->ShowProp(Piece().encTempInfo);
  }

  // Sends at once when questions are switched off, otherwise hands the sending to the popup's
  // confirm button. That button is bound anew each time: after save, cancel and then discard,
  // confirming has to send 2 and not the earlier 1.
  void Decide(int choice) {
    // Holds a copy of the choice, as the popup calls it after Decide has returned.
    const auto send = [choice] { PlayerItemHelper::EquipEncOptAsync(Piece().id, choice); };
    if (EquipCtrl::Instance().NoPopupTips) return send();
    PopupSaveTxtObj->SetActive(choice == kKeep);
    PopupCloseTxtObj->SetActive(choice != kKeep);
    PopupObj->SetActive(true);
    PopupConfirmBtn->SetListener(send);
    PopupCancelBtn->SetListener([this] { PopupObj->SetActive(false); });
  }
};

GW_COMPONENT(EnchantSheet)
GW_COMPONENT(EquipEncView)
GW_COMPONENT(EquipEncOptView)

}  // namespace
}  // namespace gw
