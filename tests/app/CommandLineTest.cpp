#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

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

 private:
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
  } cases[] = {{"", {"--colour"}, "colour"},
               {"", {"--platform", "toaster"}, "platform"},
               {"", {"--content-dir", "/no/such/folder"}, "content-dir"},
               {"colour = 1", {}, "colour"},
               {"tutorial = \"perhaps\"", {}, "tutorial"},
               {"login-host = \"ftp://127.0.0.1\"", {}, "login-host"}};
  for (const auto& [settings, arguments, named] : cases) {
    testing::internal::CaptureStderr();
    const auto result = Read(settings, arguments);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*" + named + "[^\n]*\n"));
    EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0))) << named;
  }
}

TEST_F(CommandLine, ABadSettingsLineIsReportedByLineAndNameButNeverByValue) {
  const struct {
    std::string settings;
    std::string reported;
  } cases[] = {{"login-token s3cr3t", "line 1 (login-token): not a `name = value` line"},
               {"# the tokens\n\nreport-token = [\"s3cr3t\", \"s3cr3t\"]", "line 3 (report-token): takes one value"},
               {"tutorial = \"s3cr3t\"", "line 1 (tutorial): not a valid value"},
               {"platform = \"ios\"\nlogin-host = \"s3cr3t\"", "line 2 (login-host): --login-host: must start with"},
               {"login-tokn = \"s3cr3t\"", "line 1 (login-tokn): no such setting"},
               {"login-token = \"s3cr3t", "line 1 (login-token): a quote is not closed"},
               {"tutorial = true\nreport-token = 's3cr3t  # ends here", "line 2 (report-token): a quote is not closed"},
               // A token pasted on a line of its own is no name to show.
               {"login-token = \"a\"\ns3cr3tT0ken", "line 2: no such setting"},
               {"s3cr3tQ==", "line 1: no such setting"},
               {" = \"s3cr3t\"", "line 1: no such setting"}};
  for (const auto& [settings, reported] : cases) {
    testing::internal::CaptureStderr();
    const auto result = Read(settings, {});
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_THAT(output, testing::HasSubstr(reported));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("s3cr3t")));
    EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0))) << settings;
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
