#pragma once

#include <span>
#include <string_view>

#include "app/SingleInstances.h"
#include "engine/core/Task.h"

namespace gw {

// The application component: starts every service, and does the client's own work of each frame.
class Main : public SingleInstanceComponent<Main> {
 public:
  // Applies the stored volumes.
  static void musicSet();
  // Starts the channel SDK and the analytics, once the privacy terms are accepted.
  static void InitSdks();

  static constexpr const char* kPrivacyAccepted = "com.quorin.gravelwyn.Privace";
  // The notifications that open the first screens, a second after the start.
  static std::span<const std::string_view> FirstScreens();
  // The notifications that open the other screens on the way from the login into the hall or the tutorial battle.
  static std::span<const std::string_view> ScreensIntoTheGame();

  bool isQuickSdkLogin = true;  // Login and payment go through the channel SDK.
  bool isOpenGuide = true;      // The tutorial.
  bool isOpenGuideAnim = true;  // Its animated steps.
  bool isLocalPay = false;      // A purchase is a test recharge on the game server.
  GW_FIELDS(isQuickSdkLogin, isOpenGuide, isOpenGuideAnim, isLocalPay)

 private:
  void OnAwake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ApplySettings();
  Task<> OpenFirstScreens();
  void ReportWhenDue();
  void EnterGame() const;

  int leavetime_ = 0;     // Server time at which the application went to the background.
  int64_t LastTime_ = 0;  // Client time of the last game-info report.
};

}  // namespace gw
