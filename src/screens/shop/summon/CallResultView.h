#pragma once

#include "engine/widgets/Widgets.h"
#include "player/requests/CallHeroHelper.h"

namespace gw {

class CallAwardItem;
class ClipPlayer;

// Reveals a summon's cards, and then lets the player confirm or draw again.
class CallResultView final : public Component {
 public:
  void Show(const gw::CallResult& result);
  void RefreshShow();

  Ref<Node> cardsRoot, cardItem;
  Ref<Button> btnRecall, btnOneKey;
  Ref<Text> lbRecall, lbRecallCost, lbOneKey;
  Ref<Image> recallIcon;
  Ref<ClipPlayer> spine;
  GW_FIELDS(cardsRoot, cardItem, btnRecall, btnOneKey, lbRecall, lbRecallCost, lbOneKey, recallIcon, spine)

 private:
  void SetCardsInit();
  void CheckCardAllOpen();
  bool CanDrawAgain() const;
  void ShowButtons(bool areShown);
  void OpenAll();
  bool WasPressedOnceAllOpen() const;
  void Confirm();
  void DrawAgain();
  Task<> PlayBurst();
  Task<> PlayFanfare();

  gw::CallResult CallResult;
  std::vector<Ref<CallAwardItem>> callAwardItems;
  bool isAllOpen = false, isAllOpening = false;
  int64_t allOpenFrame = 0;  // when the last card opened
  Task<> coPlayAnim, coPlayAnim2;
};

}  // namespace gw
