#include "app/CommandLine.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/Strings.h"
#include "tests/support/ScratchFolder.h"

namespace gw {
namespace {

constexpr uid_t unlisted = 54321;  // A user whom the system does not list.

class CommandLine : public testing::Test {
 protected:
  // The settings file is named unless the arguments name one.
  auto Read(const std::string& settings, std::vector<const char*> arguments) {
    std::ofstream(file_) << settings;
    const bool isNamed =
        std::ranges::any_of(arguments, [](std::string_view it) { return it.starts_with("--settings"); });
    if (!isNamed) arguments.insert(arguments.begin(), {"--settings", file_.c_str()});
    arguments.insert(arguments.begin(), "gravelwyn");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
  }

  // A folder that only its owner may write, as a settings file's must be.
  ScratchFolder folder_;
  std::string file_ = (folder_.path / "settings.toml").string();
};

TEST_F(CommandLine, WinsOverTheSettingsFile) {
  const auto options = std::get<LaunchOptions>(
      Read("login-host = \"http://127.0.0.1:1\"\nplatform = \"ios\"\ntutorial = false", {"--platform", "android"}));
  EXPECT_EQ(options.settings.loginHost, "http://127.0.0.1:1");
  EXPECT_EQ(options.application.platform, PlatformKind::Android);
  EXPECT_EQ(options.settings.isOpenGuide, false);
  EXPECT_EQ(options.settings.isLocalPay, std::nullopt);
}

TEST_F(CommandLine, ABadSettingEndsTheStartWithOneLineThatNamesIt) {
  const struct {
    std::string settings;
    std::vector<const char*> arguments;
    std::string named;
  } cases[] = {
      {"", {"--colour"}, "colour"},
      {"", {"--platform", "toaster"}, "platform"},
      {"", {"--content-dir", "/no/such/folder"}, "content-dir"},
      // As an unset variable gives: it would start the server in whatever folder the game started from.
      {"", {"--data-dir", ""}, "data-dir"},
      {"", {"--data-dir", "  "}, "data-dir"},
      {"data-dir = \"\"", {}, "data-dir"},
      {"data-dir = \" \"", {}, "data-dir"},
      // An empty value has no meaning of its own: it would read no settings file, or start the local server over
      // the settings file's login host.
      {"", {"--settings="}, "--settings: must not be empty"},
      {"login-host = \"http://b:2\"", {"--login-host="}, "--login-host: must not be empty"},
      {"", {"--login-token="}, "--login-token: must not be empty"},
      {"", {"--report-token="}, "--report-token: must not be empty"},
      {"", {"--pay-secret="}, "--pay-secret: must not be empty"},
      {"", {"--report-url="}, "--report-url: must not be empty"},
      {"", {"--store-url="}, "--store-url: must not be empty"},
      {"", {"--installer-url="}, "--installer-url: must not be empty"},
      {"", {"--analytics-client="}, "--analytics-client: must not be empty"},
      {"", {"--analytics-channel", " "}, "--analytics-channel: must not be empty"},
      {"login-host = \"\"", {}, "line 1 \\(login-host\\): --login-host: must not be empty"},
      {"login-token = \"\"", {}, "line 1 \\(login-token\\): --login-token: must not be empty"},
      // The server compares a token byte for byte.
      {"", {"--login-token", " s3cr3t "}, "--login-token: must not have white space around it"},
      {"", {"--report-token", "s3cr3t\n"}, "--report-token: must not have white space around it"},
      {"",
       {"--pay-secret",
        "s3\x1b"
        "cr3t"},
       "--pay-secret: must not hold a control character"},
      {"login-token = \" s3cr3t\"", {}, "line 1 \\(login-token\\): --login-token: must not have white space"},
      // CLI11 would show the value.
      {"", {"--verbose=s3cr3t"}, "--verbose: a flag takes no value but true or false"},
      {"", {"--version=s3cr3t"}, "--version: a flag takes no value"},
      {"", {"--help=s3cr3t"}, "--help: a flag takes no value"},
      {"verbose = \"s3cr3t\"", {}, "line 1 \\(verbose\\): --verbose: a flag takes no value"},
      {"", {"--tutorial", " yes"}, "--tutorial: must be true or false"},
      {"colour = 1", {}, "colour"},
      {"tutorial = \"perhaps\"", {}, "tutorial"},
      {"login-host = \"ftp://127.0.0.1\"", {}, "login-host"},
      // As `--data-dir=$DATA` or an unquoted `--data-dir $DATA` give when DATA is unset: neither may take
      // the next option as the folder.
      {"", {"--data-dir="}, "--data-dir: must not be empty"},
      {"", {"--data-dir=", "--verbose"}, "--data-dir: must not be empty"},
      {"", {"--data-dir", "--verbose"}, "--data-dir: the value is missing; what follows it, --verbose, is"},
      {"", {"--data-dir", "--platform=ios"}, "--data-dir: the value is missing; what follows it, --platform,"},
      {"", {"--data-dir", "-h"}, "--data-dir: the value is missing; what follows it, -h, is"},
      {"", {"--data-dir", "--"}, "--data-dir: the value is missing; what follows it, --, is the end of the options"},
      {"", {"--login-token", "--pay-secret=s3cr3t"}, "--login-token: the value is missing"},
      // A mistyped name, or a token parted from its option, is never shown: only a name, or where it stands.
      {"", {"--login-tokn=s3cr3t"}, "--login-tokn: no such option"},
      {"", {"--login-token", "=", "s3cr3t"}, "argument 5, after --login-token, is no option, nor the value of one"},
      {"", {"--verbose", "--", "s3cr3t"}, "argument 5, after --, is no option"},
      {"data-dir = \"/a\"\ntutorial = true\ndata-dir = \"/b\"", {}, "line 3 \\(data-dir\\): already given on line 1"},
      {"tutorial = true\ntutorial = true", {"--tutorial", "false"}, "line 2 \\(tutorial\\): already given on line 1"}};
  for (const auto& [settings, arguments, named] : cases) {
    SCOPED_TRACE(testing::PrintToString(settings) + " " + Join(arguments, " "));
    testing::internal::CaptureStderr();
    const auto result = Read(settings, arguments);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*" + named + "[^\n]*\n"));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("s3cr3t")));
    EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0)));
  }
}

// A token may begin with a dash, and a flag may be given true or false.
TEST_F(CommandLine, AValueIsTakenUnlessItIsAnOption) {
  const struct {
    std::vector<const char*> arguments;
    std::string token;
    std::string host;
    bool isVerbose;
  } cases[] = {{{"--login-token", "-x", "--verbose"}, "-x", "http://b:2", true},
               {{"--login-token=-x"}, "-x", "http://b:2", false},
               {{"--login-token", "--x", "--login-host", "http://a:1"}, "--x", "http://a:1", false},
               {{"--login-token", "a b", "--verbose=true"}, "a b", "http://b:2", true},
               {{"--verbose=false", "--login-host=http://a:1"}, "", "http://a:1", false}};
  for (const auto& [arguments, token, host, isVerbose] : cases) {
    SCOPED_TRACE(Join(arguments, " "));
    const auto result = Read("login-host = \"http://b:2\"", arguments);
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(result));
    const LaunchOptions& options = std::get<LaunchOptions>(result);
    EXPECT_EQ(options.settings.loginAccessToken, token);
    EXPECT_EQ(options.settings.loginHost, host);
    EXPECT_EQ(options.isVerbose, isVerbose);
  }
}

// Started without HOME, in a child, as a user whom the system does not list unless `isListed`; the child prints the
// data folder that it would use.
TEST_F(CommandLine, WithoutAHomeFolderOnlyTheFoldersThatAreGivenAreUsed) {
  if (geteuid() != 0 || getpwuid(unlisted)) GTEST_SKIP() << "acts as an unlisted user, which needs root";
  // So that the unlisted user may read the settings file.
  std::filesystem::permissions(folder_.path, std::filesystem::perms::group_exec | std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  const std::string refused =
      "no home folder: HOME is unset, empty or relative, and the system lists none for this user; give ";
  const struct {
    const char* home;      // None: unset.
    const char* xdg;       // XDG_CONFIG_HOME and XDG_DATA_HOME.
    const char* settings;  // None: no --settings.
    std::vector<const char*> arguments;
    std::string printed;
    bool isListed = false;
  } cases[] = {
      {nullptr, nullptr, nullptr, {}, refused + "--settings and --data-dir\n"},
      {"", nullptr, nullptr, {"--data-dir", "/d"}, refused + "--settings\n"},
      // It would be taken from wherever the game was started.
      {".", nullptr, nullptr, {}, refused + "--settings and --data-dir\n"},
      {nullptr, "relative", nullptr, {}, refused + "--settings and --data-dir\n"},
      {nullptr, nullptr, "", {"--data-dir", "/d"}, "data folder /d\n"},
      {nullptr, nullptr, "data-dir = \"/e\"", {}, "data folder /e\n"},
      {nullptr, "/x", nullptr, {}, "data folder /x/gravelwyn\n"},
      {nullptr,
       nullptr,
       nullptr,
       {},
       fmt::format("data folder {}/.local/share/gravelwyn\n", getpwuid(0)->pw_dir),
       true},
      {".", nullptr, nullptr, {}, fmt::format("data folder {}/.local/share/gravelwyn\n", getpwuid(0)->pw_dir), true}};
  for (const auto& [home, xdg, settings, arguments, printed, isListed] : cases) {
    SCOPED_TRACE(fmt::format("HOME {} XDG {} settings {} {}", home ? home : "unset", xdg ? xdg : "unset",
                             settings ? settings : "none", Join(arguments, " ")));
    std::vector<const char*> argv{"gravelwyn"};
    if (settings) {
      std::ofstream(file_) << settings;
      argv.insert(argv.end(), {"--settings", file_.c_str()});
    }
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto start = [&] {
      if (!isListed && setuid(unlisted) != 0) std::_Exit(2);
      for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        xdg ? setenv(variable, xdg, 1) : unsetenv(variable);
      home ? setenv("HOME", home, 1) : unsetenv("HOME");
      const auto result = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
      if (const auto* options = std::get_if<LaunchOptions>(&result)) {
        fmt::print(stderr, "data folder {}\n", options->application.dataFolder.string());
        std::_Exit(0);
      }
      std::_Exit(1);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(printed.starts_with("data") ? 0 : 1), printed);
  }
}

TEST_F(CommandLine, ABadSettingsLineIsReportedByLineAndNameButNeverByValue) {
  const struct {
    std::string settings;
    std::string reported;
  } cases[] = {{"login-token s3cr3t", "line 1 (login-token): not a `name = value` line"},
               {"# the tokens\n\nreport-token = [\"s3cr3t\", \"s3cr3t\"]", "line 3 (report-token): takes one value"},
               {"tutorial = \"s3cr3t\"", "line 1 (tutorial): --tutorial: must be true or false"},
               {"platform = \"s3cr3t\"", "line 1 (platform): not a valid value"},
               {"platform = \"ios\"\nlogin-host = \"s3cr3t\"", "line 2 (login-host): --login-host: must start with"},
               {"login-tokn = \"s3cr3t\"", "line 1 (login-tokn): no such setting"},
               {"login-token = \"s3cr3t", "line 1 (login-token): a quote is not closed"},
               {"tutorial = true\nreport-token = 's3cr3t  # ends here", "line 2 (report-token): a quote is not closed"},
               // A token pasted on a line of its own is no name to show.
               {"login-token = \"a\"\ns3cr3tT0ken", "line 2: no such setting"},
               {"s3cr3tQ==", "line 1: no such setting"},
               {" = \"s3cr3t\"", "line 1: no such setting"},
               // Options of the command line alone, which are no settings.
               {"help = true", "line 1 (help): no settings file may give it, only the command line"},
               {"tutorial = true\nversion = \"s3cr3t\"", "line 2 (version): no settings file may give it"},
               {"settings = \"s3cr3t\"", "line 1 (settings): no settings file may give it"}};
  for (const auto& [settings, reported] : cases) {
    SCOPED_TRACE(testing::PrintToString(settings));
    testing::internal::CaptureStderr();
    const auto result = Read(settings, {});
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, testing::HasSubstr(reported));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("s3cr3t")));
    EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0)));
  }
}

TEST_F(CommandLine, AnAddressMustBeAWebAddressAndAFlagTrueOrFalse) {
  const struct {
    std::string line;
    std::string reported;  // Empty when the line is good.
  } cases[] = {
      {"login-host = \"http://127.0.0.1:8080\"", ""},
      {"login-host = \"https://[::1]:443\"", ""},
      {"login-host = \"http://[::1]\"", ""},
      {"content-url = \"https://example.org/content/v2?x=1\"", ""},
      {"local-pay = true", ""},
      {"tutorial = 0", ""},
      {"login-host = \"http://[::1\"",
       "line 1 (login-host): --login-host: the bracket around the IPv6 host is not closed"},
      {"login-host = \"http://[127.0.0.1]\"", "--login-host: not an IPv6 host"},
      {"login-host = \"http://[::1]x\"", "--login-host: has something after its IPv6 host"},
      {"login-host = \"http://\"", "--login-host: has no host"},
      {"login-host = \"http://:80\"", "--login-host: has no host"},
      {"report-url = \"http://a b/push\"", "--report-url: holds a space"},
      {"login-host = \"http://user@host\"", "--login-host: the host holds a character"},
      {"login-host = \"http://host:0\"", "--login-host: the port must be a number from 1 to 65535"},
      {"login-host = \"http://host:65536\"", "--login-host: the port must be"},
      {"login-host = \"http://host:+80\"", "--login-host: the port must be"},
      {"login-host = \"http://host:\"", "--login-host: the port must be"},
      {"store-url = \"httpx://host\"", "--store-url: must start with http:// or https://"},
      {"local-pay = 2147483648", "line 1 (local-pay): --local-pay: must be true or false"},
      {"channel-login = 2", "--channel-login: must be true or false"},
      {"tutorial-animation = -1", "--tutorial-animation: must be true or false"},
  };
  for (const auto& [line, reported] : cases) {
    SCOPED_TRACE(line);
    testing::internal::CaptureStderr();
    const auto result = Read(line, {});
    const std::string output = testing::internal::GetCapturedStderr();
    if (reported.empty()) {
      EXPECT_TRUE(std::holds_alternative<LaunchOptions>(result)) << output;
    } else {
      EXPECT_THAT(output, testing::HasSubstr(reported));
      EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0)));
    }
  }
}

// Each case makes its settings file in a folder of its own and reads it in a child, as root or as the unlisted user,
// which prints whether the file was taken; a read that waits is ended after 5 seconds.
TEST_F(CommandLine, TheSettingsFileMustBeThePlayersOwnAndAPlainFile) {
  if (geteuid() != 0 || getpwuid(unlisted)) GTEST_SKIP() << "makes files of other users, which needs root";
  namespace fs = std::filesystem;
  fs::permissions(folder_.path, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  const std::string line = "login-host = \"http://127.0.0.1:9\"\n";
  // A group that the system does not list may hold anybody; root's holds nobody else here.
  const gid_t unlistedGroup = unlisted;
  const auto write = [&](const fs::path& file, uid_t owner = 0, fs::perms mode = fs::perms(0644),
                         std::optional<gid_t> group = std::nullopt) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << line;
    fs::permissions(file, mode);
    if (chown(file.c_str(), owner, group.value_or(owner)) != 0)
      throw std::runtime_error("cannot give away " + file.string());
  };
  // A file of root's in a folder of this mode and owner, which the case names as `folder/s.toml`.
  const auto inFolder = [&](std::string folder, fs::perms mode, uid_t owner = 0,
                            std::optional<gid_t> group = std::nullopt) {
    return [=, &write](const fs::path& at) {
      write(at / folder / "s.toml");
      fs::permissions(at / folder, mode);
      if (chown((at / folder).c_str(), owner, group.value_or(owner)) != 0)
        throw std::runtime_error("cannot give away " + folder);
    };
  };
  const struct {
    std::string name;  // Under the case's folder; empty for the default file.
    std::function<void(const fs::path&)> make;
    std::string printed;  // "taken" or why it was refused.
    bool isUnlisted = false;
  } cases[] = {
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml"); }, "taken"},
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml", unlisted); }, "s.toml: owned by user 54321\n"},
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml", 0, fs::perms(0664), unlistedGroup); },
       "s.toml: others may write it \\(mode 0664\\)\n"},
      // A group of the player's alone may write it.
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml", 0, fs::perms(0664)); }, "taken"},
      // A group that may hold anybody but may only read it.
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml", 0, fs::perms(0640), unlistedGroup); }, "taken"},
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml", 0, fs::perms(0602)); }, "s.toml: others may write it"},
      // Read by a user whose file it is not: root's may be read, and their own.
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml"); }, "taken", true},
      {"s.toml", [&](const fs::path& at) { write(at / "s.toml", unlisted); }, "taken", true},
      {"open/s.toml", inFolder("open", fs::perms(0777)),
       "its folder [^ ]*/open may be written by others \\(mode 0777\\)\n"},
      {"sticky/s.toml", inFolder("sticky", fs::perms(01777)), "its folder [^ ]*/sticky may be written by others"},
      {"shared/s.toml", inFolder("shared", fs::perms(0775), 0, unlistedGroup),
       "its folder [^ ]*/shared may be written by others \\(mode 0775\\)\n"},
      {"own/s.toml", inFolder("own", fs::perms(0775)), "taken"},
      {"theirs/s.toml", inFolder("theirs", fs::perms(0755), unlisted),
       "its folder [^ ]*/theirs is owned by user 54321\n"},
      // A link is judged by the file that it reaches, and by that file's folder.
      {"link",
       [&](const fs::path& at) {
         write(at / "open/s.toml");
         fs::permissions(at / "open", fs::perms(0777));
         fs::create_symlink(at / "open/s.toml", at / "link");
       },
       "link: its folder [^ ]*/open may be written by others"},
      {"open/link",
       [&](const fs::path& at) {
         write(at / "s.toml");
         fs::create_directories(at / "open");
         fs::permissions(at / "open", fs::perms(0777));
         fs::create_symlink(at / "s.toml", at / "open/link");
       },
       "taken"},
      {"link", [&](const fs::path& at) { fs::create_symlink("/dev/zero", at / "link"); }, "link: not a plain file\n"},
      {"pipe", [&](const fs::path& at) { ASSERT_EQ(mkfifo((at / "pipe").c_str(), 0600), 0); },
       "pipe: not a plain file"},
      {"folder", [&](const fs::path& at) { fs::create_directories(at / "folder"); }, "folder: not a plain file"},
      {"big",
       [&](const fs::path& at) { std::ofstream(at / "big") << "tutorial = \"" << std::string(2 << 20, 'x') << "\"\n"; },
       "big: larger than a settings file can need"},
      {"missing", [](const fs::path&) {}, "missing: No such file or directory\n"},
      {"", [&](const fs::path& at) { write(at / "gravelwyn/settings.toml", 0, fs::perms(0666)); },
       "gravelwyn/settings.toml: others may write it"},
      {"", [&](const fs::path& at) { fs::create_directories(at); }, "taken"},
      // One that is there but cannot be read may name the player's login host.
      {"", [&](const fs::path& at) { write(at / "gravelwyn/settings.toml", unlisted, fs::perms(0200)); },
       "gravelwyn/settings.toml: Permission denied\n", true},
  };
  int number = 0;
  for (const auto& [name, make, printed, isUnlisted] : cases) {
    SCOPED_TRACE(name + " " + printed);
    const fs::path at = folder_.path / std::to_string(++number);
    fs::create_directories(at);
    fs::permissions(at, fs::perms(0755));
    make(at);
    const std::string file = (at / name).string();
    std::vector<const char*> argv{"gravelwyn", "--data-dir", "/d"};
    if (!name.empty()) argv.insert(argv.end(), {"--settings", file.c_str()});
    const auto start = [&] {
      alarm(5);
      if (isUnlisted && setuid(unlisted) != 0) std::_Exit(2);
      setenv("XDG_CONFIG_HOME", at.c_str(), 1);
      const auto result = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
      if (std::holds_alternative<LaunchOptions>(result)) fmt::print(stderr, "taken\n");
      std::_Exit(std::holds_alternative<LaunchOptions>(result) ? 0 : 1);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(printed == "taken" ? 0 : 1),
                printed == "taken" ? "^taken\n$" : "settings file [^\n]*" + printed);
  }
}

bool CanMakeMountNamespace() {
  const pid_t child = fork();
  if (child == 0) std::_Exit(unshare(CLONE_NEWNS) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// For a child: what it mounts from now on, nobody else sees.
void TakeAMountNamespaceOfItsOwn() {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) std::_Exit(2);
}

// Whether a group holds others is learnt by walking the whole list of users, which may be long and far away, so a
// group that may not write the settings file or its folder is not looked up. Here the list of groups is a pipe that
// nobody writes, in a child's own mount namespace: a look at it waits until the child is ended a second later.
TEST_F(CommandLine, TheGroupIsLookedUpOnlyWhereItMayWrite) {
  if (geteuid() != 0 || !CanMakeMountNamespace()) GTEST_SKIP() << "mounts over the list of groups, which needs root";
  namespace fs = std::filesystem;
  const fs::path pipe = folder_.path / "group";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path file = folder_.path / "shown" / "s.toml";
  fs::create_directories(file.parent_path());
  fs::permissions(file.parent_path(), fs::perms(0755));
  std::ofstream(file) << "tutorial = true\n";
  for (const fs::perms mode : {fs::perms(0644), fs::perms(0664)}) {
    SCOPED_TRACE(fmt::format("mode {:04o}", static_cast<int>(mode)));
    fs::permissions(file, mode);
    const auto start = [&] {
      alarm(1);
      TakeAMountNamespaceOfItsOwn();
      if (mount(pipe.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0) std::_Exit(2);
      const std::vector<const char*> argv{"gravelwyn", "--data-dir", "/d", "--settings", file.c_str()};
      const auto result = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
      std::_Exit(std::holds_alternative<LaunchOptions>(result) ? 0 : 1);
    };
    if (mode == fs::perms(0644)) {
      EXPECT_EXIT(start(), testing::ExitedWithCode(0), "");
    } else {
      EXPECT_EXIT(start(), testing::KilledBySignal(SIGALRM), "");
    }
  }
}

// The folder is found by the name that the system gives for the file, where another folder may have been put since
// the file was opened. Here one is mounted, in a child's own mount namespace, over the folder that holds the file and
// that others may write, and the file is opened through a descriptor of the covered folder: the cover is not judged.
TEST_F(CommandLine, TheFolderThatIsJudgedIsTheOneThatHoldsTheSettingsFile) {
  if (geteuid() != 0 || !CanMakeMountNamespace()) GTEST_SKIP() << "mounts a folder, which needs root";
  const std::filesystem::path covered = folder_.path / "open";
  std::filesystem::create_directories(covered);
  std::ofstream(covered / "s.toml") << "login-host = \"http://127.0.0.1:9\"\n";
  std::filesystem::permissions(covered, std::filesystem::perms(0777));
  const auto start = [&] {
    TakeAMountNamespaceOfItsOwn();
    const int under = open(covered.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (under < 0 || mount("cover", covered.c_str(), "tmpfs", 0, "mode=0755") != 0) std::_Exit(2);
    const std::string file = fmt::format("/proc/self/fd/{}/s.toml", under);
    const std::vector<const char*> argv{"gravelwyn", "--data-dir", "/d", "--settings", file.c_str()};
    const auto result = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    std::_Exit(std::holds_alternative<LaunchOptions>(result) ? 0 : 1);
  };
  EXPECT_EXIT(start(), testing::ExitedWithCode(1), "s.toml: the folder that holds it cannot be found\n");
}

TEST_F(CommandLine, TheTokensCanComeFromTheEnvironment) {
  setenv("GRAVELWYN_LOGIN_TOKEN", "login-secret", 1);
  setenv("GRAVELWYN_REPORT_TOKEN", "report-secret", 1);
  const auto options = std::get<LaunchOptions>(Read("", {}));
  EXPECT_EQ(options.settings.loginAccessToken, "login-secret");
  EXPECT_EQ(options.settings.reportAccessToken, "report-secret");
  EXPECT_EQ(std::get<LaunchOptions>(Read("", {"--login-token", "given"})).settings.loginAccessToken, "given");
  EXPECT_EQ(std::get<LaunchOptions>(Read("login-token = \"kept\"", {})).settings.loginAccessToken, "kept");
  unsetenv("GRAVELWYN_LOGIN_TOKEN");
  unsetenv("GRAVELWYN_REPORT_TOKEN");

  // Refused by the option alone, never by a settings line that is fine.
  const struct {
    const char* variable;
    const char* value;
    std::string settings;
    std::string reported;
  } refused[] = {
      {"GRAVELWYN_LOGIN_TOKEN", "s3cr3t\n", "", "--login-token: must not have white space around it"},
      {"GRAVELWYN_PAY_SECRET", "s3cr3t\n", "", "--pay-secret: must not have white space around it"},
      {"GRAVELWYN_LOGIN_TOKEN", " s3cr3t", "verbose = true", "--login-token: must not have white space around it"},
      {"GRAVELWYN_REPORT_TOKEN", "s3cr3t\x7f", "tutorial = false\nverbose = true",
       "--report-token: must not hold a control character"},
  };
  for (const auto& [variable, value, settings, reported] : refused) {
    SCOPED_TRACE(fmt::format("{} with {}", variable, testing::PrintToString(settings)));
    setenv(variable, value, 1);
    testing::internal::CaptureStderr();
    const auto result = Read(settings, {});
    const std::string output = testing::internal::GetCapturedStderr();
    unsetenv(variable);
    EXPECT_EQ(output, "gravelwyn: " + reported + "\n");
    EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0)));
  }

  testing::internal::CaptureStdout();
  Read("", {"--help"});
  const std::string help = testing::internal::GetCapturedStdout();
  EXPECT_THAT(
      help, testing::AllOf(testing::HasSubstr("GRAVELWYN_LOGIN_TOKEN"), testing::HasSubstr("GRAVELWYN_REPORT_TOKEN")));
}

}  // namespace
}  // namespace gw
