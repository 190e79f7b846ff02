#pragma once

#include <optional>

#include "config/Kinds.h"
#include "engine/scene/Component.h"
#include "proto/Player.pb.h"

namespace gw {

class Button;
class Image;
class Text;

// The server's limited-time offers. The lookups give the first that is open: not bought, and with time left.
class LimitGiftCtrl {
 public:
  using Gift = std::optional<pb::LimitGiftData>;

  static Gift GetLimitGiftDataByType(ShopItemType kind);
  static Gift GetLimitGiftData(int id);
  static Gift GetFirstGift();

  // Opens the popup for the open offer of that kind, unless it has popped up for this user before. True if it did.
  static bool CheckLimitGift(ShopItemType kind);

  static inline int CurPayId = 0;  // The offer that the popup shows.
};

// A screen's button for the open offer of one kind, hidden while there is none. Its piece is `LimitGiftButton`.
class LimitGiftButton final : public Component {
 public:
  void Show(ShopItemType kind);

  Ref<Button> LimitGiftBtn;
  Ref<Image> LimitGiftImg;
  Ref<Text> LimitGiftNameTxt, LimitGiftTimeTxt;
  GW_FIELDS(LimitGiftBtn, LimitGiftImg, LimitGiftNameTxt, LimitGiftTimeTxt)
};

}  // namespace gw
