/*
 * Gives the shop, offer and event screens their shared pieces: price captions, purchase buttons,
 * toggles, award cells and a tip after a request.
 */
#include "screens/shop/OfferWidgets.h"

#include "engine/core/Numbers.h"
#include "engine/widgets/Widgets.h"
#include "player/requests/PlayerRechageHelper.h"
#include "ui/Notices.h"

namespace gw {

// Money is in hundredths of a yuan, and a remainder is dropped: 3000 gives 30, and so does 3050.
int PriceOf(const cfg::Pay& offer) { return Truncate(offer.Money / 100); }

std::string BuyCaption(const cfg::Pay& offer) { return fmt::format("{}元购买", PriceOf(offer)); }

void PayOnTap(const Ref<Button>& button, Row<cfg::Pay> offer) {
  button->SetListener([offer] { PlayerRechageHelper::Pay(*offer); });
}

void OnSwitchedOn(const Ref<Toggle>& toggle, Action action) {
  toggle->SetListener([action](bool isOn) {
    // The toggle reports being switched off as well, which must not run the action.
    if (isOn) action();
  });
}

void ShowInCells(const std::vector<Ref<NormalItem>>& cells, std::string_view award, bool isTaken) {
  const std::vector<SplitItem> items = SplitUtil::Get2(award);
  // Items beyond the last cell are not shown.
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < items.size());
    if (i < items.size()) cells[i]->ShowSelect(0, items[i].id, items[i].num, isTaken);
  }
}

Task<> TipOnSuccess(Task<bool> request, std::string tip) {
  if (co_await request) ShowTip(std::move(tip));
}

}  // namespace gw
