#include <httplib.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Signature.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "server/store/Database.h"
#include "tests/server/ServerTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace gw {
namespace {

// A small file system of its own that can be filled up or made read-only. It is mounted in a mount namespace that this
// process enters, so nobody else sees it, and its top folder is its owner's alone, as a server's data folder must be.
class CrampedFolder {
 public:
  CrampedFolder() {
    isMounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("tmpfs", path.c_str(), "tmpfs", 0, "size=2m,mode=0700") == 0;
  }
  CrampedFolder(const CrampedFolder&) = delete;
  ~CrampedFolder() {
    if (isMounted) umount2(path.c_str(), MNT_DETACH);
  }

  void MakeReadOnly() const { ASSERT_EQ(mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0); }
  void Fill() const {
    std::ofstream filler(path / kFiller, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()).flush()) {
    }
  }
  void MakeRoom() const { std::filesystem::remove(path / kFiller); }
  // Fills it and then frees about this much again.
  void LeaveRoom(uintmax_t bytes) const {
    Fill();
    std::filesystem::resize_file(path / kFiller, std::filesystem::file_size(path / kFiller) - bytes);
  }

  // Whatever a failed write may have left beside the files.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (entry.path().filename() != kFiller) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }

  bool isMounted = false;
  const ScratchFolder scratch;
  const std::filesystem::path& path = scratch.path;

 private:
  static constexpr const char* kFiller = "filler";
};

enum class Trouble { ReadOnly, Full };
constexpr std::array kTroubles{std::pair{Trouble::ReadOnly, "Read-only file system"},
                               std::pair{Trouble::Full, "No space left on device"}};

constexpr const char* kNeedsMounts = "This needs the right to mount a file system.";

using ClientDataFolderSoak = EngineTest;

TEST_F(ClientDataFolderSoak, TheClientSaysWhyItCannotSaveAndKeepsWhatItHad) {
  for (const auto& [trouble, reason] : kTroubles) {
    SCOPED_TRACE(reason);
    const CrampedFolder folder;
    if (!folder.isMounted) GTEST_SKIP() << kNeedsMounts;
    engine.emplace();
    Application::Configure({.dataFolder = folder.path});
    Preferences::SetInt("music_on", 40);
    Preferences::Save();
    const std::optional<std::string> stored = ReadFile(folder.path / "preferences.json");
    const std::vector<std::string> names = folder.Names();

    trouble == Trouble::Full ? folder.Fill() : folder.MakeReadOnly();
    std::vector<std::string> errors;
    {
      const Log::Subscription listener([&](LogType type, std::string_view message, std::string_view) {
        if (type == LogType::Error) errors.emplace_back(message);
      });
      Preferences::SetInt("music_on", 70);
      Preferences::Save();
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::AllOf(testing::StartsWith("The preferences could not be saved"),
                                          testing::HasSubstr(folder.path.string()), testing::EndsWith(reason)));
    EXPECT_EQ(ReadFile(folder.path / "preferences.json"), stored);
    EXPECT_EQ(folder.Names(), names);

    if (trouble == Trouble::Full) {
      folder.MakeRoom();
      Preferences::Save();
      EXPECT_THAT(ReadFile(folder.path / "preferences.json").value_or(""), testing::HasSubstr("70"));
    }
    engine.reset();
  }
}

}  // namespace

namespace server {
namespace {

using ServerDataFolderSoak = ServerTest;

constexpr const char* kDiskIsFull = "服务器磁盘已满，请稍后再试";

TEST_F(ServerDataFolderSoak, TheServerRefusesAReadOnlyFolderAndLeavesItAlone) {
  const CrampedFolder folder;
  if (!folder.isMounted) GTEST_SKIP() << kNeedsMounts;
  LocalServer(Options(folder.path)).Prepare({.kind = Kind::Fresh});
  const std::optional<std::string> stored = ReadFile(folder.path / "accounts.sqlite");
  folder.MakeReadOnly();

  EXPECT_THAT(
      [&] { LocalServer{Options(folder.path)}; },
      testing::ThrowsMessage<std::exception>(testing::AllOf(
          testing::HasSubstr((folder.path / "accounts.sqlite").string()), testing::HasSubstr(kTroubles[0].second))));
  EXPECT_EQ(ReadFile(folder.path / "accounts.sqlite"), stored);
}

// Every purchase that was answered stays, and the one that found the disk full is refused whole.
TEST_F(ServerDataFolderSoak, TheServerSaysWhenTheDiskIsFullAndLosesNothingThatItAnswered) {
  const CrampedFolder folder;
  if (!folder.isMounted) GTEST_SKIP() << kNeedsMounts;
  constexpr float kPriceOfFirstPack = 6;
  constexpr int kMorePurchasesThanFit = 400;
  int answered = 0;
  std::string complaints;
  {
    LocalServer full(Options(folder.path));
    const int64_t userid = full.Prepare({.kind = Kind::Fresh});
    Peer buyer(full);
    ASSERT_EQ(buyer
                  .Call(pb::C2G_LoginGateGame{
                      server::GateToken(full.LoginHost(), full.WebToken(), "player", "password"), "1.0.0"})
                  .error,
              0);
    // Taken while there was room, and redeemed when there is none.
    const std::string earlier = server::GateToken(full.LoginHost(), full.WebToken(), "player", "password");
    folder.Fill();
    testing::internal::CaptureStderr();
    pb::G2C_TestPlayerRechage refused;
    while (answered < kMorePurchasesThanFit && (refused = buyer.Call(pb::C2G_TestPlayerRechage{"1", 1})).error == 0) {
      ++answered;
    }
    // The player reads why, and so does one who logs in now: the web login has no room for the token.
    const auto [status, body] = server::PostLogin(
        full.LoginHost(), R"({"uid":"player","token":"password","server_id":1,"login_type":1})", full.WebToken());
    Peer latecomer(full);
    const auto gate = latecomer.Call(
        pb::C2G_LoginGateGame{server::GateToken(full.LoginHost(), full.WebToken(), "player", "password"), "1.0.0"});
    Peer redeemer(full);
    const auto redeemed = redeemer.Call(pb::C2G_LoginGateGame{earlier, "1.0.0"});
    // The channel reads the reason, and that the payment was not credited.
    nlohmann::json notice{{"role_id", std::to_string(userid)},
                          {"pay_id", "1"},
                          {"order_id", "1"},
                          {"order_no", "full"},
                          {"amount", kPriceOfFirstPack}};
    notice["sign"] = Sign(notice.dump(), full.PaySecret());
    const auto paid =
        httplib::Client(full.LoginHost()).Post("/quick_pay/pay_notify", notice.dump(), "application/json");
    complaints = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_EQ(paid->body, nlohmann::json({{"code", kRefused}, {"error", kDiskIsFull}}).dump());
    EXPECT_EQ(refused.message, kDiskIsFull);
    EXPECT_EQ(status, 200);
    EXPECT_THAT(body, testing::HasSubstr(kDiskIsFull));
    // Each as the client shows it: the text of a refused login.
    for (const auto& answer : {gate, redeemed}) {
      EXPECT_EQ(answer.error, ErrorCode::ERR_AccountOrPasswordError);
      EXPECT_EQ(answer.message, kDiskIsFull);
    }
  }
  EXPECT_LT(answered, kMorePurchasesThanFit);
  EXPECT_THAT(complaints, testing::HasSubstr("full"));

  folder.MakeRoom();
  EXPECT_EQ(LocalServer(Options(folder.path)).Read().base->totalRenMinBi, answered * kPriceOfFirstPack);
}

// The server alone, with a log that cannot be written either: it still tells the player why, and goes on.
TEST_F(ServerDataFolderSoak, TheServerSaysWhenTheDiskIsFullThoughItsLogCannotBeWritten) {
  const Opened null("/dev/null"), full("/dev/full");
  const PipeWithoutReader gone;
  const auto expectRefusedForTheFullDisk = [&](int log) {
    const CrampedFolder folder;
    if (!folder.isMounted) GTEST_SKIP() << kNeedsMounts;
    LocalServer(Options(folder.path)).Prepare({.kind = Kind::Fresh});
    ServerProgram program(folder.path, {null.descriptor, null.descriptor, log});
    ASSERT_TRUE(program.AwaitServing());
    Peer buyer(program.gameAddress);
    ASSERT_EQ(LogIn(buyer, server::GateToken(program.loginHost, ServerProcess::kToken, "player", "password")).error, 0);
    folder.Fill();
    constexpr int kMorePurchasesThanFit = 400;
    std::optional<pb::G2C_TestPlayerRechage> refused = pb::G2C_TestPlayerRechage{};
    for (int tries = 0; tries < kMorePurchasesThanFit && refused && refused->error == 0; ++tries) {
      refused = buyer.TryCall(pb::C2G_TestPlayerRechage{"1", 1});
    }
    ASSERT_TRUE(refused) << "closed unanswered";
    EXPECT_EQ(refused->message, kDiskIsFull);
    const auto [status, body] =
        server::PostLogin(program.loginHost, LoginBody("newcomer", "password"), ServerProcess::kToken);
    EXPECT_EQ(status, 200);
    EXPECT_THAT(body, testing::HasSubstr(kDiskIsFull));
    EXPECT_TRUE(program.IsRunning());
  };
  for (const auto& [what, log] : {std::pair{"the log on a full device", full.descriptor},
                                  std::pair{"the log on a pipe without a reader", gone.descriptor}}) {
    SCOPED_TRACE(what);
    EXPECT_NO_THROW(expectRefusedForTheFullDisk(log));
  }
}

// A database of a version before the ranking boards gets its ranking table at the first start, its first write. A disk
// that fills then refuses the start, which leaves that version's folder as it found it.
TEST_F(ServerDataFolderSoak, AStartThatFindsNoRoomForTheRankingTableLeavesAnEarlierFolderAsItWas) {
  const CrampedFolder cramped;
  if (!cramped.isMounted) GTEST_SKIP() << kNeedsMounts;
  const std::filesystem::path data = cramped.path / "data", database = data / "accounts.sqlite";
  LocalServer(Options(data)).Prepare({.kind = Kind::Fresh});
  gw::server::Database(database).Run("DROP TABLE standings");
  std::filesystem::remove(data / "lock");
  ASSERT_EQ(chmod(data.c_str(), 0755), 0);
  ASSERT_EQ(chmod(database.c_str(), 0644), 0);
  // Room for the lock and the shared memory, and none for the journal's first pages.
  constexpr uintmax_t kRoom = 36 << 10;
  cramped.LeaveRoom(kRoom);

  EXPECT_THAT([&] { LocalServer refused(Options(data)); },
              testing::ThrowsMessage<DiskFull>(testing::HasSubstr(database.string())));
  EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::mask,
            static_cast<std::filesystem::perms>(0755));
  EXPECT_EQ(std::filesystem::status(database).permissions() & std::filesystem::perms::mask,
            static_cast<std::filesystem::perms>(0644));
  EXPECT_FALSE(std::filesystem::exists(data / "lock"));
  cramped.MakeRoom();
  EXPECT_NO_THROW(LocalServer(Options(data)).Read());
}

}  // namespace
}  // namespace server
}  // namespace gw
