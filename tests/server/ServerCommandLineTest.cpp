#include <gmock/gmock.h>

#include "tests/support/ScratchFolder.h"

namespace gw {
namespace {

// What the server alone prints, with its exit status; it is stopped after a few seconds if it runs.
std::pair<std::string, int> RunServer(const std::string& arguments) {
  const ScratchFolder data;
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  FILE* output = popen(
      fmt::format("timeout 5 '{}' --data-dir '{}' {} 2>&1", program.string(), data.path.string(), arguments).c_str(),
      "r");
  std::string printed;
  for (int c; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
  return {printed, pclose(output)};
}

TEST(ServerCommandLine, AnEmptyTokenIsRefusedAtTheStart) {
  for (const char* arguments : {"--token ''", "", "--token"}) {
    unsetenv("GRAVELWYN_TOKEN");
    const auto [printed, status] = RunServer(arguments);
    EXPECT_THAT(printed, testing::HasSubstr("--token")) << arguments;
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("login host"))) << arguments;
    EXPECT_NE(status, 0) << arguments;
  }
  setenv("GRAVELWYN_TOKEN", "", 1);
  EXPECT_THAT(RunServer("").first, testing::HasSubstr("--token"));
  unsetenv("GRAVELWYN_TOKEN");
}

}  // namespace
}  // namespace gw
