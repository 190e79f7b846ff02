#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Strings.h"

namespace gw {
namespace {

class CommandLine : public testing::Test {
 protected:
  ~CommandLine() override { std::filesystem::remove(file_); }

  auto Read(const std::string& settings, std::vector<const char*> arguments) {
    std::ofstream(file_) << settings;
    arguments.insert(arguments.begin(), {"gravelwyn", "--settings", file_.c_str()});
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
  }

  std::string file_ = testing::TempDir() + "gravelwyn-settings-" + std::to_string(getpid()) + ".toml";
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

// A token may begin with a dash, and an empty address still means none, even over the settings file's.
TEST_F(CommandLine, AValueIsTakenUnlessItIsAnOptionAndAnEmptyOneTakesNothingElse) {
  const struct {
    std::vector<const char*> arguments;
    std::string token;
    std::string host;
    bool isVerbose;
  } cases[] = {{{"--login-token", "-x", "--verbose"}, "-x", "http://b:2", true},
               {{"--login-token=-x"}, "-x", "http://b:2", false},
               {{"--login-token", "--x", "--login-host", "http://a:1"}, "--x", "http://a:1", false},
               {{"--login-host=", "--verbose"}, "", "", true},
               {{"--login-host=", "--login-token", "t"}, "t", "", false}};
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
  constexpr uid_t unlisted = 54321;
  if (geteuid() != 0 || getpwuid(unlisted)) GTEST_SKIP() << "acts as an unlisted user, which needs root";
  const std::string refused = "no home folder: HOME is unset or empty, and the system lists none for this user; give ";
  const struct {
    const char* home;      // None: unset.
    const char* xdg;       // XDG_CONFIG_HOME and XDG_DATA_HOME.
    const char* settings;  // None: no --settings.
    std::vector<const char*> arguments;
    std::string printed;
    bool isListed = false;
  } cases[] = {{nullptr, nullptr, nullptr, {}, refused + "--settings and --data-dir\n"},
               {"", nullptr, nullptr, {"--data-dir", "/d"}, refused + "--settings\n"},
               {nullptr, "relative", nullptr, {}, refused + "--settings and --data-dir\n"},
               {nullptr, nullptr, "", {"--data-dir", "/d"}, "data folder /d\n"},
               {nullptr, nullptr, "data-dir = \"/e\"", {}, "data folder /e\n"},
               {nullptr, "/x", nullptr, {}, "data folder /x/gravelwyn\n"},
               {nullptr,
                nullptr,
                nullptr,
                {},
                fmt::format("data folder {}/.local/share/gravelwyn\n", getpwuid(0)->pw_dir),
                true}};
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
               {" = \"s3cr3t\"", "line 1: no such setting"}};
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

TEST_F(CommandLine, TheTokensCanComeFromTheEnvironment) {
  setenv("GRAVELWYN_LOGIN_TOKEN", "login-secret", 1);
  setenv("GRAVELWYN_REPORT_TOKEN", "report-secret", 1);
  const auto options = std::get<LaunchOptions>(Read("", {}));
  EXPECT_EQ(options.settings.loginAccessToken, "login-secret");
  EXPECT_EQ(options.settings.reportAccessToken, "report-secret");
  EXPECT_EQ(std::get<LaunchOptions>(Read("", {"--login-token", "given"})).settings.loginAccessToken, "given");
  unsetenv("GRAVELWYN_LOGIN_TOKEN");
  unsetenv("GRAVELWYN_REPORT_TOKEN");

  testing::internal::CaptureStdout();
  Read("", {"--help"});
  const std::string help = testing::internal::GetCapturedStdout();
  EXPECT_THAT(
      help, testing::AllOf(testing::HasSubstr("GRAVELWYN_LOGIN_TOKEN"), testing::HasSubstr("GRAVELWYN_REPORT_TOKEN")));
}

}  // namespace
}  // namespace gw
