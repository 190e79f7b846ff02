/*
 * Writes the player's amounts into a screen's header; only the gold is shortened, as in "1234w"
 * for 12,345,678, while the others appear in full.
 */
#include "ui/cells/Wallet.h"

#include "engine/widgets/Text.h"
#include "player/NetworkPlayerManager.h"
#include "ui/UIToolsHelper.h"

namespace gw {

void ShowWallet(const Ref<Text>& gold, const Ref<Text>& gems, const Ref<Text>& pieces) {
  gold->SetText(UIToolsHelper::GetLargeNumberOf(Mirror().PlayerBaseData->money));
  gems->SetText(Mirror().PlayerBaseData->crystal);
  if (pieces) pieces->SetText(Mirror().GetItemCount(kHeroPieceItemId));
}

}  // namespace gw
