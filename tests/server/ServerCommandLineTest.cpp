#include <gmock/gmock.h>

#include "engine/core/Strings.h"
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

// One with white space around it or a control character in it would refuse every request, as its value is compared
// byte for byte; it is never shown.
TEST(ServerCommandLine, AnEmptyBlankOrPaddedTokenOrSecretIsRefusedAtTheStart) {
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
               {"  ", "--pay-secret s", "--token"},
               {nullptr, "--token ' s3cr3t ' --pay-secret s", "--token: must not have white space around it"},
               {nullptr, "--token 's3cr3t\n' --pay-secret s", "--token: must not have white space around it"},
               {nullptr, "--token 's3\tcr3t' --pay-secret s", "--token: must not hold a control character"},
               {nullptr, "--token t --pay-secret ' s3cr3t'", "--pay-secret: must not have white space around it"},
               {"s3cr3t ", "--pay-secret s", "--token: must not have white space around it"}};
  for (const auto& [variable, arguments, named] : cases) {
    SCOPED_TRACE(fmt::format("{} with GRAVELWYN_TOKEN {}", arguments, variable ? variable : "unset"));
    if (variable) setenv("GRAVELWYN_TOKEN", variable, 1);
    const auto [printed, status] = RunServer(arguments);
    unsetenv("GRAVELWYN_TOKEN");
    EXPECT_THAT(printed, testing::HasSubstr(named));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("login host")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("s3cr3t")));
    EXPECT_NE(status, 0);
  }
}

// As `--data-dir "$DATA"` gives when DATA is unset: the accounts would last only as long as the server.
TEST(ServerCommandLine, AnEmptyDataFolderIsRefusedAndNothingIsMadeWhereTheServerStarted) {
  const ScratchFolder started;
  for (const char* empty : {"''", "'   '"}) {
    SCOPED_TRACE(empty);
    const auto [printed, status] =
        RunServer(fmt::format("--data-dir {} --token t --pay-secret s", empty), started.path);
    EXPECT_THAT(printed, testing::HasSubstr("--data-dir"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("login host")));
    EXPECT_NE(status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(started.path));
  }
}

// As `--name=$VALUE` or an unquoted `--name $VALUE` give when VALUE is unset: the next option must not become the
// folder, the token or the secret. `DATA` stands for a data folder in the folder where the server starts.
TEST(ServerCommandLine, AMissingValueIsRefusedNamingItsOptionAndNothingIsMade) {
  unsetenv("GRAVELWYN_TOKEN");
  unsetenv("GRAVELWYN_PAY_SECRET");
  const ScratchFolder started;
  const struct {
    const char* arguments;
    const char* named;
  } cases[] = {
      {"--data-dir= --game-port=0 --token t --pay-secret s3cr3t", "--data-dir: must not be empty"},
      {"--data-dir --game-port=0 --token t --pay-secret s3cr3t",
       "--data-dir: the value is missing; what follows it, --game-port, is an option"},
      {"--data-dir --token t --pay-secret s3cr3t", "--data-dir: the value is missing; what follows it, --token,"},
      {"--token= --game-port=0 --pay-secret s3cr3t --data-dir DATA", "--token: must not be empty"},
      {"--token --pay-secret s3cr3t --data-dir DATA", "--token: the value is missing; what follows it, --pay-secret,"},
      {"--token --pay-secret=s3cr3t --data-dir DATA", "--token: the value is missing; what follows it, --pay-secret,"},
      {"--pay-secret= --web-port=0 --token t --data-dir DATA", "--pay-secret: must not be empty"},
      {"--pay-secret --web-port=0 --token t --data-dir DATA",
       "--pay-secret: the value is missing; what follows it, --web-port,"},
      {"--pay-secret -h --token t --data-dir DATA", "--pay-secret: the value is missing; what follows it, -h,"},
      {"--token t --pay-secret s3cr3t --data-dir --",
       "--data-dir: the value is missing; what follows it, --, is the end"},
      {"--web-port= --token t --pay-secret s3cr3t --data-dir DATA", "--web-port: must not be empty"},
      {"--game-port= --token t --pay-secret s3cr3t --data-dir DATA", "--game-port: must not be empty"},
      // CLI11 would show a flag's value.
      {"--version=s3cr3t --token t --pay-secret s3cr3t --data-dir DATA", "--version: a flag takes no value"},
      {"--help=s3cr3t --token t --pay-secret s3cr3t --data-dir DATA", "--help: a flag takes no value"},
      {"--pay-secrt=s3cr3t --token t --data-dir DATA", "--pay-secrt: no such option"},
      {"--token t --pay-secret = s3cr3t --data-dir DATA", "argument 5, after --pay-secret, is no option"},
      {"--game-port --token t --pay-secret s3cr3t --data-dir DATA",
       "--game-port: the value is missing; what follows it, --token,"},
  };
  for (const auto& [arguments, named] : cases) {
    SCOPED_TRACE(arguments);
    const auto [printed, status] = RunServer(ReplaceAll(arguments, "DATA", "data"), started.path);
    EXPECT_THAT(printed, testing::HasSubstr(named));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("s3cr3t")));
    EXPECT_NE(status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(started.path));
  }
  // A token or a secret may begin with a dash; the version only shows that all the rest was taken.
  const auto [printed, status] = RunServer("--token -x --pay-secret=-y --data-dir --d --version", started.path);
  EXPECT_THAT(printed, testing::MatchesRegex("[0-9.]+\n"));
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace gw
