#include <gmock/gmock.h>
#include <sys/stat.h>

#include "server/store/Database.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ScratchFolder.h"

namespace gw::server {
namespace {

using ServerAccountStore = ServerTest;

// The data folder is made private only once the database has opened, passed its check and had its tables made, so
// that a start refused on the way leaves an earlier version's folder as it found it. Here the tables cannot be made:
// a table has the name of one of the server's indexes.
TEST_F(ServerAccountStore, AStartRefusedWhileItMakesTheTablesChangesNoModeAndLeavesNoLock) {
  const ScratchFolder folder;
  const std::filesystem::path data = folder.path / "data", database = data / "accounts.sqlite";
  LocalServer(Options(data)).Prepare({.kind = Kind::Fresh});
  {
    gw::server::Database stored(database);
    stored.Run("DROP INDEX roles_by_folded_name");
    stored.Run("CREATE TABLE roles_by_folded_name (userid INTEGER)");
  }
  std::filesystem::remove(data / "lock");
  ASSERT_EQ(chmod(data.c_str(), 0755), 0);
  ASSERT_EQ(chmod(database.c_str(), 0644), 0);

  EXPECT_THAT([&] { LocalServer refused(Options(data)); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::AllOf(testing::HasSubstr(database.string()), testing::HasSubstr("roles_by_folded_name"))));
  const auto modeOf = [](const std::filesystem::path& file) {
    struct stat status{};
    EXPECT_EQ(lstat(file.c_str(), &status), 0) << file;
    return fmt::format("{:04o}", status.st_mode & 07777);
  };
  EXPECT_EQ(modeOf(data), "0755");
  EXPECT_EQ(modeOf(database), "0644");
  EXPECT_FALSE(std::filesystem::exists(data / "lock"));
}

}  // namespace
}  // namespace gw::server
