#pragma once

#include <optional>
#include <string>

#include "engine/core/Singleton.h"

namespace gw {

// What differs between installations; from the settings file and the command line. No address or token is built in,
// and an empty address means that the service or link is not used.
struct SettingValues {
  std::string loginHost;  // Scheme, host and port of the login web service.
  std::string loginAccessToken;
  std::string reportUrl;  // The game-info endpoint, with its path "/game/push".
  std::string reportAccessToken;
  std::string paySecret;  // What the stand-in channel signs its payment notices with.
  std::string storeUrl;   // Where a newer version is to be had.
  std::string icpUrl;     // The registration link on the login screen.
  std::string installerUrl;
  std::string contentUrl;  // The catalogue of content updates.
  std::string analyticsClientId;
  std::string analyticsChannel;

  // These override the start scene's values for the flags of Main.
  std::optional<bool> isQuickSdkLogin, isOpenGuide, isOpenGuideAnim, isLocalPay;
};

class Settings : public Singleton<Settings>, public SettingValues {
 public:
  void Assign(SettingValues values) { static_cast<SettingValues&>(*this) = std::move(values); }
};

}  // namespace gw
