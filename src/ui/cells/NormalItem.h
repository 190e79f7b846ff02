#pragma once

#include "config/Records.h"
#include "config/Row.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gw {

class Button;
class Image;
class Text;

// Shows an item's icon in the frames of its quality.
void ShowItemIcon(const cfg::Item& item, Image& icon, Image& background, Image& border);

// One item in a list; its template is "ItemCell". It knows nothing of the bag: the caller gives the count and says what
// a tap does. An id below 1 empties the cell.
class NormalItem final : public Component {
 public:
  // A count below 1 is left blank, except by Show1, whose action hears the item's id.
  void Show(int itemid, int count, Action action = {});
  void Show1(int itemid, int count, Callback<int> action = {});
  // `id` is the caller's own key, which the action hears. The cell takes taps only if there is an action, and the
  // second form only while it is neither selected nor locked.
  void ShowSelect(int id, int itemid, int count, bool select, Callback<int> action = {});
  void ShowSelectAndLock(int id, int itemid, int count, bool select, bool islock, Callback<int> action = {});

  // These follow a show call.
  void SetNum(std::string_view text);
  // A tap opens the item's details instead.
  void OpenDetailsOnTap(int count);

  Row<cfg::Item> GetItemConfig() const { return itemConfig; }

  Ref<Node> Obj;
  Ref<Image> Img, BorderImg, BgImg, LockImg, SelectImg;
  Ref<Text> NumTxt;
  Ref<Button> SelectBtn;
  GW_FIELDS(Obj, Img, BorderImg, BgImg, LockImg, SelectImg, NumTxt, SelectBtn)

  Row<cfg::Item> itemConfig;  // Of the last item shown.

 private:
  // Gives false for an unknown item, which leaves the old listener bound.
  bool Fill(int itemid, std::string count, bool select, Action onTap);
};

}  // namespace gw
