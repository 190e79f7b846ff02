/*
 * Shows the icon, name, type, description and count of an item in a panel on the top canvas. The
 * notification carries the item id and count as a pair, which passes through the view's
 * RefreshShow to PropDescBaseView.
 */
#include "config/ConfigManager.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"
#include "ui/UITextHelp.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

// Describes an ordinary item.
class PropDescBaseView final : public Component {
 public:
  // The item id must have a config row, since it is read without a check. The component activates
  // itself because its close buttons only deactivate it.
  void Show(int itemId, int itemNum) {
    SetActive(true);
    for (const auto& close : {btnClose, CloseBtn}) close->SetListener([this] { SetActive(false); });
    const auto item = Config().GetItemDataByID(itemId);
    // The count's holder appears only for items whose Overlap is exactly 1. The text is set either
    // way.
    NumObj->SetActive(item->Overlap == 1);
    ShowItemIcon(*item, *ItemImg, *ItemBgImg, *ItemBorderImg);
    ItemNumTxt->SetText(itemNum);
    ItemNameTxt->SetText(item->Name);
    ItemDescTxt->SetText(item->Conditiontext);
    ItemTypeTxt->SetText(UITextHelp::GetItemTypeText(item->Type2));
  }

  Ref<Node> NumObj;
  Ref<Image> ItemImg, ItemBgImg, ItemBorderImg;
  Ref<Text> ItemNameTxt, ItemNumTxt, ItemDescTxt, ItemTypeTxt;
  Ref<Button> btnClose, CloseBtn;
  GW_FIELDS(NumObj, ItemImg, ItemBgImg, ItemBorderImg, ItemNameTxt, ItemNumTxt, ItemDescTxt, ItemTypeTxt, btnClose,
            CloseBtn)
};
GW_COMPONENT(PropDescBaseView)

class PropDescView : public BaseUIView<> {
 public:
  void OnShow() override {}
  void RefreshShow(int itemId, int itemCount) { Logic<PropDescBaseView>()->Show(itemId, itemCount); }
};

class PropDescViewModule : public BaseUIModule<PropDescView> {
 public:
  PropDescViewModule() : BaseUIModule("PropDescPanel", UICanvasType::Top) {
    // The pair is captured by value, first the id and then the count, as RefreshShow expects them.
    On(UINotifEnum::OPEN_ITEM_SHOW_DETAIL,
       [this](ItemAndCount item) { InstanceOrReuse([this, item] { selfView.RefreshShow(item.first, item.second); }); });
  }
};
GW_MODULE(PropDescViewModule)

}  // namespace
}  // namespace gw
