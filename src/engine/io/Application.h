#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gw {

// Which kind of device the game behaves as. It is a setting, so that the branches for phones can run anywhere.
enum class PlatformKind { Desktop, Android, IOS };

struct ApplicationOptions {
  std::filesystem::path dataFolder;  // Empty: a scratch folder that goes when the application ends.
  PlatformKind platform = PlatformKind::Desktop;
  std::string version;      // Empty: the version of this build.
  bool useDesktop = false;  // Whether the user's keyring and browser may be used.
};

// Facts about the running program, and what it asks of the system.
class Application {
 public:
  // Comes once the Engine exists, before anything reads the preferences or the credentials.
  static void Configure(ApplicationOptions options);
  // HOME, or where it is unset, empty or relative the home folder of the user's entry in the system's user list;
  // empty where neither names one.
  static std::filesystem::path HomeFolder();
  // The folder that an XDG base-directory variable names where it is absolute, or else `inHome` under the home
  // folder; empty without either.
  static std::filesystem::path UserFolder(const char* variable, const char* inHome);
  // The user's XDG data folder for this game; empty without a home folder.
  static std::filesystem::path DefaultDataFolder();

  static std::string Version();
  // It exists once this returns.
  static std::filesystem::path DataFolder();
  // Random, and kept in the data folder: it tells nothing about the machine.
  static std::string DeviceId();
  static PlatformKind Platform();
  static bool IsAndroid() { return Platform() == PlatformKind::Android; }
  static bool IsMobile() { return Platform() != PlatformKind::Desktop; }
  static bool UsesDesktop();

  // Shows a web address in the browser. Anything but http and https is logged and left alone.
  static void OpenUrl(const std::string& url);
  static const std::vector<std::string>& OpenedUrls();
};

}  // namespace gw
