#include <gmock/gmock.h>

#include "server/store/Database.h"

// Before any test starts a thread, as each program's main does.
int main(int argc, char** argv) {
  gw::server::Database::SetUpFiles();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
