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

}  // namespace
}  // namespace gw
