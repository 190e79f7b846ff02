/*
 * Finds the open limited-time offers in the player's mirror, raises the popup for them and fills
 * the button that leads to it. The lookups share `FirstOpen` and differ in their condition alone.
 * The popup is told just the id of an offer and looks the offer up again by itself.
 */
#include "screens/shop/limitgift/LimitGiftCtrl.h"

#include "assets/AtlasController.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"

namespace gw {
namespace {

// An offer that the tables do not describe cannot be shown.
LimitGiftCtrl::Gift FirstOpen(const auto& matches) {
  for (const pb::LimitGiftData& gift : Mirror().PlayerBaseData->LimitGift) {
    // The table is asked last, for matching open offers. Thanks to this test, callers use the row
    // of a returned offer without checking it for null.
    if (gift.buyState == 0 && gift.leftTime > 0 && matches(gift) && Config().GetPayDataById(gift.giftId)) return gift;
  }
  return std::nullopt;
}

}  // namespace

LimitGiftCtrl::Gift LimitGiftCtrl::GetLimitGiftDataByType(ShopItemType kind) {
  return FirstOpen([kind](const auto& gift) { return gift.giftType == static_cast<int>(kind); });
}

LimitGiftCtrl::Gift LimitGiftCtrl::GetLimitGiftData(int id) {
  return FirstOpen([id](const auto& gift) { return gift.giftId == id; });
}

LimitGiftCtrl::Gift LimitGiftCtrl::GetFirstGift() {
  return FirstOpen([](const auto&) { return true; });
}

bool LimitGiftCtrl::CheckLimitGift(ShopItemType kind) {
  const Gift gift = GetLimitGiftDataByType(kind);
  if (!gift) return false;
  // The key joins offer and user, so a new offer pops up again, and another user on the same
  // device gets a popup too.
  const auto key = fmt::format("com.quorin.gravelwyn.limitgift{}{}", gift->giftId, Mirror().PlayerBaseData->userid);
  if (Preferences::GetInt(key) != 0) return false;
  // Marked before the notice goes out, so a further check made while the popup opens does not
  // raise it again.
  Preferences::SetInt(key, 1);
  Notify(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, gift->giftId);
  return true;
}

GW_COMPONENT(LimitGiftButton)

void LimitGiftButton::Show(ShopItemType kind) {
  const LimitGiftCtrl::Gift gift = LimitGiftCtrl::GetLimitGiftDataByType(kind);
  LimitGiftBtn->SetActive(gift.has_value());
  // The button is already hidden, and its old texts and listener can stay, as nobody can tap it.
  if (!gift) return;
  const Row<cfg::Pay> pay = Config().GetPayDataById(gift->giftId);
  LimitGiftImg->SetSprite(AtlasController::GetSprite(AtlasType::ItemIcon, pay->Img));
  LimitGiftNameTxt->SetText(pay->Name);
  // The time is that of this call; it does not count down until `Show` runs again.
  LimitGiftTimeTxt->SetText(UITextHelp::HoursAndMinutes(gift->leftTime));
  LimitGiftBtn->SetListener([id = gift->giftId] { Notify(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, id); });
}

}  // namespace gw
