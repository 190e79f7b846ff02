#pragma once

#include "tests/support/Play.h"

namespace gw {

// For the screens that sell things and pay rewards.
class OfferPlay : public Play {
 protected:
  static PlayerBaseData& Base() { return *Mirror().PlayerBaseData; }
  int ServerCrystals() { return server.Read().base->crystal; }
  void Confirm() { Tap("CommonPanel/确定"); }

  // Fails unless the reward popup has opened.
  void TakeAward() {
    StepSeconds(0.2);
    ASSERT_TRUE(IsShown("GetAwardPanel")) << LastTip();
    Open(UINotifEnum::CLOSE_AWARD_PANEL);
  }

  void ComeBackAfterDays(int days) {
    PassTime(days * server::kSecondsPerDay);
    Relaunch();
    LogIn();
  }
};

}  // namespace gw
