#include "app/CommandLine.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "engine/core/Arguments.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Held.h"
#include "engine/core/Strings.h"
#include "engine/io/Content.h"

namespace gw {
namespace {

// Empty without a home folder.
std::filesystem::path DefaultSettingsFile() {
  const std::filesystem::path config = Application::UserFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? config : config / "gravelwyn" / "settings.toml";
}

const std::map<std::string, PlatformKind>& Platforms() {
  static const std::map<std::string, PlatformKind> platforms = {
      {"desktop", PlatformKind::Desktop}, {"android", PlatformKind::Android}, {"ios", PlatformKind::IOS}};
  return platforms;
}

bool IsHostCharacter(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '.' ||
         character == '_';
}

// What is wrong with a host with its port, as in "example.org:8080" or "[::1]:80"; empty when nothing is.
std::string HostFault(std::string_view host) {
  std::string_view port;
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return "the bracket around the IPv6 host is not closed";
    const std::string_view address = host.substr(1, close - 1);
    const bool isIpv6 = address.find(':') != std::string_view::npos &&
                        address.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
    if (!isIpv6) return "not an IPv6 host";
    const std::string_view rest = host.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return "has something after its IPv6 host";
    port = rest;
  } else {
    const size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    if (name.empty()) return "has no host";
    if (!std::ranges::all_of(name, IsHostCharacter)) return "the host holds a character that no host name has";
    port = colon == std::string_view::npos ? "" : host.substr(colon);
  }
  if (port.empty()) return "";
  const std::string_view digits = port.substr(1);
  const std::optional<int> number =
      digits.find_first_not_of("0123456789") == std::string_view::npos ? TryParseInt(digits) : std::nullopt;
  return number && *number >= 1 && *number <= 65535 ? "" : "the port must be a number from 1 to 65535";
}

// A web address is taken apart as curl and the HTTP library would take it, so that a typo is reported at the start
// rather than as a failed request later.
std::string WebAddressFault(std::string_view text) {
  if (std::string blank = BlankFault(text); !blank.empty()) return blank;
  const size_t schemeEnd = text.find("://");
  const std::string_view scheme = text.substr(0, schemeEnd);
  if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https"))
    return "must start with http:// or https://";
  if (std::ranges::any_of(text, [](char character) { return character <= ' ' || character == 0x7F; }))
    return "holds a space or a control character";
  const std::string_view rest = text.substr(schemeEnd + 3);
  return HostFault(rest.substr(0, rest.find_first_of("/?#")));
}

void AddServiceOptions(CLI::App& app, SettingValues& settings) {
  const CLI::Validator webAddress([](const std::string& text) { return WebAddressFault(text); }, "URL");
  const auto address = [&](const char* name, std::string& value, const char* help) {
    app.add_option(name, value, help)->check(webAddress);
  };
  const auto token = [&](const char* name, std::string& value, const char* variable, const char* help) {
    app.add_option(name, value, help)->envname(variable)->check(SecretValue());
  };
  address("--login-host", settings.loginHost, "The login web service; without one a local server is started");
  token("--login-token", settings.loginAccessToken, "GRAVELWYN_LOGIN_TOKEN", "Its access token");
  address("--report-url", settings.reportUrl, "Where game-info reports go");
  token("--report-token", settings.reportAccessToken, "GRAVELWYN_REPORT_TOKEN", "Its access token");
  token("--pay-secret", settings.paySecret, "GRAVELWYN_PAY_SECRET",
        "What the stand-in channel signs payment notices with");
  address("--store-url", settings.storeUrl, "The page that offers a newer version");
  address("--icp-url", settings.icpUrl, "The registration link on the login screen");
  address("--content-url", settings.contentUrl, "The folder of content updates");
  address("--installer-url", settings.installerUrl, "An installer to download into the data folder");
  app.add_option("--analytics-client", settings.analyticsClientId, "The analytics client identifier")
      ->check(NonBlankValue());
  app.add_option("--analytics-channel", settings.analyticsChannel, "The analytics channel name")
      ->check(NonBlankValue());
}

void AddFlagOptions(CLI::App& app, SettingValues& settings) {
  const auto flag = [&](const char* name, std::optional<bool>& value, const char* help) {
    app.add_option(name, value, help)->check(BooleanValue());
  };
  flag("--channel-login", settings.isQuickSdkLogin, "Log in and pay through the channel SDK");
  flag("--local-pay", settings.isLocalPay, "Make purchases test recharges on the game server");
  flag("--tutorial", settings.isOpenGuide, "Guide a new player");
  flag("--tutorial-animation", settings.isOpenGuideAnim, "Play the tutorial's animated steps");
}

void AddOptions(CLI::App& app, LaunchOptions& options, std::string& platform) {
  app.add_option("--content-dir", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
  // An empty folder would keep nothing past the run, and put the local accounts in whatever folder the game was
  // started from.
  app.add_option("--data-dir", options.application.dataFolder, "Where preferences, logs and local accounts are kept")
      ->check(NonBlankValue("DIR"));
  app.add_option("--platform", platform, "The kind of device to behave as")->check(CLI::IsMember(Platforms()));
  app.add_flag("--verbose", options.isVerbose, "Print the whole log");
  AddServiceOptions(app, options.settings);
  AddFlagOptions(app, options.settings);
}

// Whether a file or folder of this user may be trusted with where the player's account goes.
bool IsOwnedByTheUserOrRoot(const struct stat& status) { return status.st_uid == geteuid() || status.st_uid == 0; }

std::string UserNamed(uid_t user) {
  const passwd* entry = getpwuid(user);
  return entry ? fmt::format("user {} ({})", user, entry->pw_name) : fmt::format("user {}", user);
}

[[noreturn]] void RefuseSettingsFile(const std::string& file, std::string_view reason) {
  throw CLI::FileError(fmt::format("settings file {}: {}", file, reason));
}

// Whether the folder, opened by the name that the system gives for the file, is the one that holds it: another may
// have been put in its place since the file was opened, or mounted over it.
bool HoldsTheFile(int folder, const std::filesystem::path& reached, const struct stat& status) {
  struct stat entry{};
  return fstatat(folder, reached.filename().c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
         entry.st_dev == status.st_dev && entry.st_ino == status.st_ino;
}

// Another user who may change the settings file could send the player's account name and password to a host of
// theirs. The file is judged by its descriptor, so that it is the one that is read, and a link is followed to the
// file that it reaches, whose folder is judged. A group counts as others where it holds other users, as the local
// server counts it for its own files, so that a file that the player's own group may write is still theirs.
void CheckTheSettingsOwners(const std::string& file, int descriptor, const struct stat& status) {
  if (!IsOwnedByTheUserOrRoot(status)) RefuseSettingsFile(file, fmt::format("owned by {}", UserNamed(status.st_uid)));
  if (OthersMayWrite(descriptor, status))
    RefuseSettingsFile(file, fmt::format("others may write it (mode {:04o})", status.st_mode & 07777));
  std::error_code error;
  const std::filesystem::path reached = std::filesystem::read_symlink(DescriptorPath(descriptor), error);
  const std::string folderName = reached.parent_path().string();
  const Held opened(error ? -1 : open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat folder{};
  if (opened.Get() < 0 || fstat(opened.Get(), &folder) != 0 || !HoldsTheFile(opened.Get(), reached, status))
    RefuseSettingsFile(file, "the folder that holds it cannot be found");
  if (!IsOwnedByTheUserOrRoot(folder))
    RefuseSettingsFile(file, fmt::format("its folder {} is owned by {}", folderName, UserNamed(folder.st_uid)));
  if (OthersMayWrite(opened.Get(), folder))
    RefuseSettingsFile(
        file, fmt::format("its folder {} may be written by others (mode {:04o})", folderName, folder.st_mode & 07777));
}

// The text of the settings file; empty when the default one is missing. Opened once without waiting, so that a pipe
// holds nothing up, and read no further than a settings file can need, so that a device or a huge line is refused.
std::string ReadSettingsFile(const std::string& file, bool isNamed) {
  constexpr size_t largest = 1 << 20;
  const Held opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  const int descriptor = opened.Get();
  if (descriptor < 0) {
    if (errno == ENOENT && !isNamed) return "";
    RefuseSettingsFile(file, std::strerror(errno));
  }
  struct stat status{};
  if (fstat(descriptor, &status) != 0) RefuseSettingsFile(file, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) RefuseSettingsFile(file, "not a plain file");
  CheckTheSettingsOwners(file, descriptor, status);
  std::string text(largest + 1, '\0');
  size_t size = 0;
  while (size < text.size()) {
    const ssize_t count = read(descriptor, text.data() + size, text.size() - size);
    if (count == 0) break;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) RefuseSettingsFile(file, std::strerror(errno));
    size += static_cast<size_t>(count);
  }
  if (size > largest)
    RefuseSettingsFile(file, fmt::format("larger than a settings file can need (more than {} bytes)", largest));
  text.resize(size);
  return text;
}

void AddAllOptions(CLI::App& app, LaunchOptions& options, std::string& platform, std::string& settingsFile) {
  app.set_version_flag("--version", Application::Version());
  // An empty one would read no settings file, the default one included.
  app.add_option("--settings", settingsFile, "A file of `name = value` lines, with these options' names")
      ->default_str(settingsFile)
      ->check(NonBlankValue("FILE"));
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "gravelwyn: " + std::string(error.what()) + "\n"; });
  AddOptions(app, options, platform);
}

// Environment variables are read only on the last reading of all the options: the first reading of the command line
// leaves them for the settings file to win over, and a settings line is judged without them.
void LeaveOutTheEnvironment(CLI::App& app) {
  for (CLI::Option* option : app.get_options()) option->envname("");
}

// Reads the settings file a line at a time and tries each line on its own, so that a bad one is reported by its
// line and name. A value may be a token, so it never appears in the report.
class SettingsFile : public CLI::ConfigTOML {
 public:
  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
    std::vector<CLI::ConfigItem> items;
    std::map<std::string, int> firstLines;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
      std::istringstream one(line);
      for (CLI::ConfigItem& item : CLI::ConfigTOML::from_config(one)) {
        Check(item, number, line);
        // CLI11 would take the first line and drop the other without a word.
        if (const auto [first, isNew] = firstLines.emplace(item.name, number); !isNew)
          throw CLI::ConfigError(
              fmt::format("settings line {} ({}): already given on line {}", number, item.name, first->second));
        items.push_back(std::move(item));
      }
    }
    return items;
  }

 private:
  static std::string NameIn(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return "";
    const size_t end = line.find_first_of(" \t=:", start);
    return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
  }

  // Whether the line goes on from `name` with `= value`, so that `name` stands where a name belongs. A line of a
  // pasted token alone, or one cut at its `=` padding, does not.
  static bool HasValue(std::string_view line, const std::string& name) {
    const std::string_view rest = line.substr(line.find(name) + name.size());
    const size_t sign = rest.find_first_not_of(" \t");
    if (sign == std::string_view::npos || rest[sign] != '=') return false;
    const size_t value = rest.find_first_not_of(" \t", sign + 1);
    return value != std::string_view::npos && rest[value] != '=';
  }

  // A value that opens a quote and does not close it would be taken with its quote: a token so taken fails every login.
  static bool HasOpenQuote(std::string_view line) {
    const size_t sign = line.find('=');
    if (sign == std::string_view::npos) return false;
    const std::string_view value = Trim(line.substr(sign + 1));
    return !value.empty() && (value[0] == '"' || value[0] == '\'') && value.find(value[0], 1) == std::string_view::npos;
  }

  // Whether the name is one of the options that are no setting, as --help, --version and --settings are.
  static bool IsCommandLineOnly(const std::string& name) {
    LaunchOptions unused;
    std::string platform;
    std::string settingsFile;
    CLI::App all;
    AddAllOptions(all, unused, platform, settingsFile);
    CLI::App settings;
    settings.set_help_flag();
    AddOptions(settings, unused, platform);
    const std::string option = "--" + name;
    return all.get_option_no_throw(option) && !settings.get_option_no_throw(option);
  }

  // Each line is tried on a probe of the settings alone, which reads no environment variable: one that is wrong there
  // is refused by its own option, with no line to blame.
  static void Check(const CLI::ConfigItem& item, int number, std::string_view line) {
    LaunchOptions unused;
    std::string platform;
    CLI::App probe;
    probe.set_help_flag();
    AddOptions(probe, unused, platform);
    LeaveOutTheEnvironment(probe);
    const std::string name = NameIn(line);
    const bool isSetting = !name.empty() && probe.get_option_no_throw("--" + name);
    const bool isCommandLineOnly = !name.empty() && !isSetting && IsCommandLineOnly(name);
    const bool isNamed = isSetting || isCommandLineOnly || (!name.empty() && HasValue(line, name));
    const std::string named = isNamed ? fmt::format(" ({})", name) : "";
    const auto fail = [&](std::string_view reason) {
      throw CLI::ConfigError(fmt::format("settings line {}{}: {}", number, named, reason));
    };
    if (item.name != name || !item.parents.empty()) fail("not a `name = value` line");
    if (HasOpenQuote(line)) fail("a quote is not closed");
    if (isCommandLineOnly) fail("no settings file may give it, only the command line");
    if (item.inputs.size() != 1) fail("takes one value");
    if (!isSetting) fail("no such setting");
    const std::string& value = item.inputs.front();
    try {
      ParseArguments(probe, {"--" + name + "=" + value});
    } catch (const CLI::ParseError& error) {
      const std::string_view reason = error.what();
      fail(value.empty() || reason.find(value) == std::string_view::npos ? reason : "not a valid value");
    }
  }
};

// Without a home folder a default folder would be taken from wherever the game was started, so each default that is
// still needed once the command line and the settings file are read must have one.
void CheckTheHomeFolder(const CLI::App& app, const std::filesystem::path& settingsFile,
                        const std::filesystem::path& dataFolder) {
  std::vector<std::string> needed;
  if (settingsFile.empty() && app.count("--settings") == 0) needed.emplace_back("--settings");
  if (dataFolder.empty() && app.count("--data-dir") == 0) needed.emplace_back("--data-dir");
  if (needed.empty()) return;
  throw CLI::RequiredError(
      fmt::format("no home folder: HOME is unset, empty or relative, and the system lists none for this user; give {}",
                  Join(needed, " and ")),
      CLI::ExitCodes::RequiredError);
}

// The settings file's lines that the command line does not give, as arguments.
std::vector<std::string> SettingsArguments(const CLI::App& given, const std::string& settingsFile) {
  const bool isNamed = given.count("--settings") > 0;
  std::istringstream lines(settingsFile.empty() ? "" : ReadSettingsFile(settingsFile, isNamed));
  std::vector<std::string> arguments;
  for (const CLI::ConfigItem& item : SettingsFile().from_config(lines)) {
    if (given.count("--" + item.name) == 0) arguments.push_back(fmt::format("--{}={}", item.name, item.inputs.front()));
  }
  return arguments;
}

}  // namespace

// CLI11's own settings option would open the file by name, and a pipe there would hold the start, so the file is
// read here and its lines are handed on as arguments. The command line is read twice: alone, for the settings file
// that it names and the options that it gives, and then after the settings file's other lines. The first reading
// leaves the environment out, so that the settings file still wins over it.
std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv) {
  const std::filesystem::path dataFolder = Application::DefaultDataFolder();
  const std::filesystem::path defaultSettingsFile = DefaultSettingsFile();
  LaunchOptions options{.application = {.dataFolder = dataFolder, .useDesktop = true},
                        .contentFolder = Content::DefaultFolder()};
  std::string platform = "desktop";
  std::string settingsFile = defaultSettingsFile.string();
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);

  constexpr const char* description = "Gravelwyn, a strategy game with real-time battles.";
  CLI::App given(description, "gravelwyn");
  AddAllOptions(given, options, platform, settingsFile);
  LeaveOutTheEnvironment(given);
  CLI::App app(description, "gravelwyn");
  AddAllOptions(app, options, platform, settingsFile);
  try {
    ParseArguments(given, arguments);
    std::vector<std::string> all = SettingsArguments(given, settingsFile);
    all.insert(all.end(), arguments.begin(), arguments.end());
    ParseArguments(app, all);
    CheckTheHomeFolder(app, defaultSettingsFile, dataFolder);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  options.application.platform = Platforms().at(platform);
  return options;
}

}  // namespace gw
