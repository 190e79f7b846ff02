/*
 * Shows an item with its count in a list cell and binds what a tap does. The show calls differ in
 * how they write the count and what they pass to the action, and all go through Fill. Those with a
 * selection then decide whether the button is active, which they leave alone if Fill fails.
 */
#include "ui/cells/NormalItem.h"

#include "assets/AtlasController.h"
#include "config/Award.h"
#include "config/ConfigManager.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

std::string CountOrBlank(int count) { return count < 1 ? "" : std::to_string(count); }

}  // namespace

GW_COMPONENT(NormalItem)

void ShowItemIcon(const cfg::Item& item, Image& icon, Image& background, Image& border) {
  icon.SetSprite(AtlasController::GetSprite(AtlasType::ItemIcon, item.Icon));
  background.SetSprite(AtlasController::GetItemBgSprite(item.Quality));
  border.SetSprite(AtlasController::GetItemBorderSprite(item.Quality));
}

void NormalItem::Show(int itemid, int count, Action action) {
  Fill(itemid, CountOrBlank(count), false, std::move(action));
}

void NormalItem::Show1(int itemid, int count, Callback<int> action) {
  Fill(itemid, std::to_string(count), false, [=] { action(itemid); });
}

void NormalItem::ShowSelect(int id, int itemid, int count, bool select, Callback<int> action) {
  if (Fill(itemid, CountOrBlank(count), select, [=] { action(id); })) SelectBtn->SetActive(static_cast<bool>(action));
}

void NormalItem::ShowSelectAndLock(int id, int itemid, int count, bool select, bool islock, Callback<int> action) {
  // For an unknown item the lock and the button stay as the previous call left them.
  if (!Fill(itemid, CountOrBlank(count), select, [=] { action(id); })) return;
  if (itemid > 0) LockImg->SetActive(islock);
  SelectBtn->SetActive(action && !select && !islock);
}

void NormalItem::SetNum(std::string_view text) { NumTxt->SetText(text); }

void NormalItem::OpenDetailsOnTap(int count) {
  // The item comes from the last successful fill, so this does nothing in a cell that has not
  // shown one yet.
  if (itemConfig) UIToolsHelper::SetItemDescClick(&SelectBtn->GetNode(), itemConfig->ID, count);
}

bool NormalItem::Fill(int itemid, std::string count, bool select, Action onTap) {
  const Row<cfg::Item> item = Config().GetItemDataByID(itemid);
  BgImg->SetActive(itemid > 0 && item);
  if (itemid > 0) {
    if (!item) {
      Log::Info("道具id为{0}的配置不存在", itemid);
      // Returning here also keeps the previous itemConfig, though the background is already
      // hidden.
      return false;
    }
    itemConfig = item;
    ShowItemIcon(*item, *Img, *BgImg, *BorderImg);
    SelectImg->SetActive(select);
    NumTxt->SetText(count);
  }
  // An id below 1 gets here too, so an emptied cell still has the new listener.
  SelectBtn->SetListener(std::move(onTap));
  return true;
}

}  // namespace gw
