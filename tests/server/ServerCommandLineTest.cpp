#include <gmock/gmock.h>

#include "tests/support/ScratchFolder.h"

namespace gw {
namespace {

// What the server alone prints, with its exit status, started in `folder`; it is stopped after a few seconds if it
// runs.
std::pair<std::string, int> RunServer(const std::string& arguments, const std::filesystem::path& folder) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  FILE* output = popen(
      fmt::format("cd '{}' && timeout 5 '{}' {} 2>&1", folder.string(), program.string(), arguments).c_str(), "r");
  std::string printed;
  for (int c; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
  return {printed, pclose(output)};
}

std::pair<std::string, int> RunServer(const std::string& arguments) {
  const ScratchFolder data;
  return RunServer(fmt::format("--data-dir '{}' {}", data.path.string(), arguments), data.path);
}

TEST(ServerCommandLine, AnEmptyOrBlankTokenOrSecretIsRefusedAtTheStart) {
  unsetenv("GRAVELWYN_TOKEN");
  unsetenv("GRAVELWYN_PAY_SECRET");
  const struct {
    const char* variable;  // GRAVELWYN_TOKEN, when given.
    const char* arguments;
    const char* named;
  } cases[] = {{nullptr, "--token '' --pay-secret s", "--token"},
               {nullptr, "--pay-secret s", "--token"},
               {nullptr, "--pay-secret s --token", "--token"},
               {nullptr, "--token '   ' --pay-secret s", "--token"},
               {nullptr, "--token t --pay-secret ''", "--pay-secret"},
               {nullptr, "--token t --pay-secret '  '", "--pay-secret"},
               {"", "--pay-secret s", "--token"},
               {"  ", "--pay-secret s", "--token"}};
  for (const auto& [variable, arguments, named] : cases) {
    if (variable) setenv("GRAVELWYN_TOKEN", variable, 1);
    const auto [printed, status] = RunServer(arguments);
    unsetenv("GRAVELWYN_TOKEN");
    EXPECT_THAT(printed, testing::HasSubstr(named)) << arguments;
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("login host"))) << arguments;
    EXPECT_NE(status, 0) << arguments;
  }
}

// As `--data-dir "$DATA"` gives when DATA is unset: the accounts would last only as long as the server.
TEST(ServerCommandLine, AnEmptyDataFolderIsRefusedAndNothingIsMadeWhereTheServerStarted) {
  const ScratchFolder started;
  for (const char* empty : {"''", "'   '"}) {
    const auto [printed, status] =
        RunServer(fmt::format("--data-dir {} --token t --pay-secret s", empty), started.path);
    EXPECT_THAT(printed, testing::HasSubstr("--data-dir")) << empty;
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("login host"))) << empty;
    EXPECT_NE(status, 0) << empty;
    EXPECT_TRUE(std::filesystem::is_empty(started.path)) << empty;
  }
}

}  // namespace
}  // namespace gw
