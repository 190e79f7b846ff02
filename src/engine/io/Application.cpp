#include "engine/io/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/StopSignals.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace gw {
namespace {

constexpr size_t deviceIdLength = 32;
constexpr size_t userEntrySize = 1024;  // A first guess, doubled until the entry fits.

// Not from the game's random source, whose seed may be fixed.
std::string RandomId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

struct ApplicationState : Singleton<ApplicationState> {
  ~ApplicationState() override {
    std::error_code ignored;
    if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder, ignored);
  }

  ApplicationOptions options;
  std::filesystem::path scratchFolder;
  std::string deviceId;
  std::vector<std::string> openedUrls;
};

ApplicationState& State() { return ApplicationState::Instance(); }

// The browser is started with SIGINT and SIGTERM let through, which the game holds for itself in every thread.
class BrowserStart {
 public:
  BrowserStart() {
    posix_spawnattr_init(&attributes_);
    const sigset_t mask = MaskWithoutStopSignals();
    posix_spawnattr_setsigmask(&attributes_, &mask);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK);
  }
  BrowserStart(const BrowserStart&) = delete;
  ~BrowserStart() { posix_spawnattr_destroy(&attributes_); }

  const posix_spawnattr_t* Get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

void LaunchBrowser(std::string url) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
  pid_t child = 0;
  const BrowserStart start;
  if (posix_spawnp(&child, program.c_str(), nullptr, start.Get(), arguments.data(), environ) != 0) {
    Log::Warning("No browser could be started for {}", url);
    return;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Application::Configure(ApplicationOptions options) {
  State().options = std::move(options);
  State().deviceId.clear();
}

std::filesystem::path Application::HomeFolder() {
  // A relative one would be taken from wherever the program started, as a relative XDG variable would.
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  std::vector<char> buffer(userEntrySize);
  passwd entry{};
  passwd* found = nullptr;
  int fault = 0;
  while ((fault = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  return fault == 0 && found && found->pw_dir ? found->pw_dir : "";
}

std::filesystem::path Application::UserFolder(const char* variable, const char* inHome) {
  // A relative one is ignored, as the base-directory rules say: it would be taken from wherever the game started.
  const char* named = std::getenv(variable);
  if (named && named[0] == '/') return named;
  const std::filesystem::path home = HomeFolder();
  return home.empty() ? home : home / inHome;
}

std::filesystem::path Application::DefaultDataFolder() {
  const std::filesystem::path data = UserFolder("XDG_DATA_HOME", ".local/share");
  return data.empty() ? data : data / "gravelwyn";
}

std::string Application::Version() {
  return State().options.version.empty() ? GRAVELWYN_VERSION : State().options.version;
}

std::filesystem::path Application::DataFolder() {
  ApplicationState& state = State();
  if (state.options.dataFolder.empty() && state.scratchFolder.empty()) {
    state.scratchFolder = std::filesystem::temp_directory_path() / ("gravelwyn-" + RandomId());
  }
  const auto& folder = state.options.dataFolder.empty() ? state.scratchFolder : state.options.dataFolder;
  std::filesystem::create_directories(folder);
  return folder;
}

std::string Application::DeviceId() {
  std::string& id = State().deviceId;
  if (!id.empty()) return id;
  const auto file = DataFolder() / "device-id";
  id = Trim(ReadFile(file).value_or(""));
  if (id.size() != deviceIdLength || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
    id = RandomId();
    WriteFileAtomically(file, id);
  }
  return id;
}

PlatformKind Application::Platform() { return State().options.platform; }
bool Application::UsesDesktop() { return State().options.useDesktop; }

void Application::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Log::Warning("Not a web address: \"{}\"", url);
    return;
  }
  State().openedUrls.push_back(url);
  if (UsesDesktop()) LaunchBrowser(url);
}

const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

}  // namespace gw
