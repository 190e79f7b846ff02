/*
 * Shows a panel about a piece of equipment, either from its item id alone or from an owned piece
 * found by uid. Each of two notifications brings up the panel and passes its id to a refresh,
 * which ends in PreShow or Show. Both paths share ShowKind for the common part and
 * ShowEnchantments for the enchantment rows.
 */
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "ui/BaseUIModule.h"
#include "ui/cells/EnchantLine.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

// The number of placeholder attribute rows in a preview; further rows in the layout stay hidden.
constexpr size_t kRandomAttributes = 2;

// Describes a kind of equipment that is not owned yet, or one owned piece.
class EquipDescBaseView final : public Component {
 public:
  // Puts placeholders in every attribute row, though ShowKind has left only the first
  // kRandomAttributes of them visible.
  void PreShow(int itemid) {
    ShowKind(itemid, true);
    for (size_t i = 0; i < PropNameTxts2.size(); ++i) {
      PropNameTxts2[i]->SetText("随机属性");
      PropNumTxts2.at(i)->SetText("??????");
    }
    ShowEnchantments("");
  }

  // The uid must belong to a piece in the mirror, as the record is dereferenced unchecked. The
  // attribute rows stay hidden on this path.
  void Show(int64_t equipId) {
    const ItemRecord piece = Mirror().GetPlayerItemDataByUid(equipId);
    ShowKind(piece->itemid, false);
    ShowEnchantments(piece->encInfo);
  }

  Ref<Text> NameTxt2, LvTxt2;
  Ref<Image> BorderImg2, BgImg2, Img2;
  std::vector<Ref<Text>> PropNameTxts2, PropNumTxts2;
  Ref<Node> BagEquipEncObj1, BagEquipEncObj2;  // With enchantments, and without.
  std::vector<Ref<Node>> BagEquipEncPropObjList;
  std::vector<Ref<Text>> BagEquipEncPropNameTxtList, BagEquipEncPropValueTxtList;
  Ref<Node> propRandomTip, skillRandomTip;
  Ref<Button> btnClose, CloseBtn;
  GW_FIELDS(NameTxt2, LvTxt2, BorderImg2, BgImg2, Img2, PropNameTxts2, PropNumTxts2, BagEquipEncObj1, BagEquipEncObj2,
            BagEquipEncPropObjList, BagEquipEncPropNameTxtList, BagEquipEncPropValueTxtList, propRandomTip,
            skillRandomTip, btnClose, CloseBtn)

 private:
  void ShowKind(int itemid, bool isPreview) {
    // The close buttons only deactivate this component, so a reused panel has to turn itself on
    // again.
    SetActive(true);
    for (const auto& close : {btnClose, CloseBtn}) close->SetListener([this] { SetActive(false); });
    propRandomTip->SetActive(isPreview);
    skillRandomTip->SetActive(isPreview);
    for (size_t i = 0; i < PropNameTxts2.size(); ++i) {
      // With four rows, a preview shows rows 0 and 1 and hides 2 and 3; an owned piece hides all
      // four. The parent is switched so that the whole row goes, not just its name.
      PropNameTxts2[i]->GetNode().Parent()->SetActive(isPreview && i < kRandomAttributes);
    }
    const auto item = Config().GetItemDataByID(itemid);
    NameTxt2->SetText(item->Name);
    LvTxt2->SetText(fmt::format("等级{}", item->Usedlv));
    ShowItemIcon(*item, *Img2, *BgImg2, *BorderImg2);
  }

  void ShowEnchantments(const std::string& encInfo) {
    BagEquipEncObj1->SetActive(!encInfo.empty());
    BagEquipEncObj2->SetActive(encInfo.empty());
    // Parse is told the number of rows, and its result is indexed for each of them, so it must
    // hold at least that many entries. An entry without a value hides its row and is skipped
    // before it is read.
    const auto lines = EnchantLine::Parse(encInfo, BagEquipEncPropObjList.size());
    for (size_t i = 0; i < BagEquipEncPropObjList.size(); ++i) {
      BagEquipEncPropObjList[i]->SetActive(lines[i].has_value());
      if (!lines[i]) continue;
      BagEquipEncPropNameTxtList.at(i)->SetText(lines[i]->StatName());
      BagEquipEncPropValueTxtList.at(i)->SetText(lines[i]->ValueText());
    }
  }
};
GW_COMPONENT(EquipDescBaseView)

class EquipDescView : public BaseUIView<> {
 public:
  // Nothing can be drawn here because no id is known yet; the refresh methods below bring it.
  void OnShow() override {}
  void RefreshShowByItemId(int itemId) { Logic<EquipDescBaseView>()->PreShow(itemId); }
  void RefreshShowByEquipId(int64_t equipId) { Logic<EquipDescBaseView>()->Show(equipId); }
};

class EquipDescViewModule : public BaseUIModule<EquipDescView> {
 public:
  EquipDescViewModule() : BaseUIModule("EquipDescPanel", UICanvasType::Top) {
    // The two events carry different ids: an int for the item's config row here, and a 64-bit uid
    // for the owned piece below. Each is captured by value for the callback that runs on the view.
    On(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_BEFORE_GET,
       [this](int itemId) { InstanceOrReuse([this, itemId] { selfView.RefreshShowByItemId(itemId); }); });
    On(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_AFTER_GET,
       [this](int64_t equipId) { InstanceOrReuse([this, equipId] { selfView.RefreshShowByEquipId(equipId); }); });
  }
};
GW_MODULE(EquipDescViewModule)

}  // namespace
}  // namespace gw
