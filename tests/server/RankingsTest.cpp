#include <gmock/gmock.h>

#include "config/OneEventId.h"
#include "proto/Wire.h"
#include "server/features/Rankings.pb.h"
#include "server/store/Database.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ScratchFolder.h"

namespace gw::server {
namespace {

using testing::HasSubstr;

constexpr int kWon = 1;
constexpr int kStartRank = 1000;
constexpr const char* kLineUp = "1|2|";

// What each role reports, in the order in which the roles are made, so that the ties of "cid" and "ann" fall to the
// lower id and not to the name.
struct Reports {
  const char* name;
  std::optional<int> guard, tower, conquest;
  int power;
};
constexpr Reports kRoles[] = {
    {"cid", 30, {}, 3, 300},
    {"ann", 30, 5, 3, 100},
    {"bob", 50, 5, 1, 200},
    {"dan", {}, {}, {}, 400},
};

class ServerRankings : public ServerTest {
 protected:
  ServerRankings() { Restart(); }

  void Restart() {
    server.reset();
    server.emplace(Options(folder.path));
    server->SetTime(kNoon);
  }
  std::filesystem::path Database() const { return folder.path / "accounts.sqlite"; }
  int64_t Userid(const std::string& name) const { return bases.at(name).userid; }

  // Each role joins the conquest and reports as a client does.
  void MakeRoles() {
    for (const Reports& role : kRoles) {
      server->Prepare({.kind = Kind::Fresh, .name = role.name, .nickName = role.name});
      Peer client(*server);
      ASSERT_EQ(LogIn(client, GateToken(role.name)).error, 0);
      const auto entry = [](int levels) { return pb::HighPlayerData{.levels = levels, .playerformation = kLineUp}; };
      ASSERT_EQ(client
                    .Call(pb::C2G_SetPlayerPvpFormation{.playerPvpInfo = pb::PlayerPVPBaseData{.power = role.power},
                                                        .saveFormation = 1})
                    .error,
                0);
      if (role.guard) ASSERT_EQ(client.Call(pb::C2G_UpHighPlayerData{entry(*role.guard)}).error, 0);
      if (role.tower) ASSERT_EQ(client.Call(pb::C2G_UpWujinptaData{entry(*role.tower)}).error, 0);
      if (role.conquest) ASSERT_EQ(client.Call(pb::C2G_UpPVPHighPlayerData{entry(*role.conquest), 1}).error, 0);
    }
    for (const Reports& role : kRoles) bases[role.name] = *server->Read(role.name).base;
  }

  // These read no account, since reading one through the server saves it, and a save ranks it anew.
  pb::HighPlayerData Entry(const std::string& name, int levels, int place) const {
    const pb::PlayerBaseDataServer& base = bases.at(name);
    return {name, base.portrait, levels, place, base.userid, kLineUp};
  }
  pb::PlayerPVPData Member(const std::string& name, int power, int rank = kStartRank) const {
    const pb::PlayerBaseDataServer& base = bases.at(name);
    return {.playerPVPInfo = pb::PlayerPVPBaseData{base.userid, name, base.portrait, 1, power, rank, 1},
            .saveFormation = 1};
  }

  // The lists as "ann" sees them: best first, ties by id, with the places numbered; her neighbours are the other
  // members in the order of their ids.
  void ExpectStandings(const std::vector<pb::PlayerPVPData>& neighbors) {
    Peer ann(*server);
    ASSERT_EQ(LogIn(ann, GateToken("ann")).error, 0);
    const auto guard = ann.Call(pb::C2G_GetHighPlayerList{});
    EXPECT_EQ(guard.error, 0) << guard.message;
    EXPECT_EQ(guard.highPlayerList, (std::vector{Entry("bob", 50, 1), Entry("cid", 30, 2), Entry("ann", 30, 3)}));
    EXPECT_EQ(ann.Call(pb::C2G_GetWujinptaList{}).highPlayerList,
              (std::vector{Entry("ann", 5, 1), Entry("bob", 5, 2)}));
    const auto conquest = ann.Call(pb::C2G_GetPVPHighPlayerList{.rankLevel = 1});
    EXPECT_EQ(conquest.highPlayerList, (std::vector{Entry("bob", 1, 1), Entry("cid", 3, 2), Entry("ann", 3, 3)}));
    EXPECT_EQ(conquest.selfPaiMing, 3);
    const auto own = ann.Call(pb::C2G_GetSelfPvpInfo{});
    EXPECT_EQ(own.error, 0) << own.message;
    EXPECT_EQ(own.playerPvpInfo, Member("ann", 100));
    EXPECT_EQ(own.neighborList, neighbors);
  }

  // Puts bytes that are no record in place of the role's entries, which the guard, tower and conquest boards read.
  void DamageEntries(const std::string& name) {
    gw::server::Database database(Database());
    const auto rows = database.Run("SELECT account FROM roles WHERE userid = ?", {Userid(name)});
    auto account = pb::Decode<Account>(rows.at(0).at(0));
    const auto entries = std::ranges::find(account.states, RankingEntries::typeName, &FeatureState::type);
    ASSERT_NE(entries, account.states.end());
    entries->record = "\xff\xff\xff";
    database.Run("UPDATE roles SET account = ? WHERE userid = ?", {pb::Encode(account), Userid(name)});
  }

  // One line for each board that reads the entries; the conquest's members are ranked from another record.
  void ExpectBobNamedForEachBoard(const std::string& log) {
    for (const int board : {1, 2, 3}) {
      EXPECT_THAT(log, HasSubstr(fmt::format("a record of account {} (bob) is damaged: the bytes are not a valid "
                                             "record; it is left off ranking board {}\n",
                                             Userid("bob"), board)));
    }
    EXPECT_THAT(log, testing::Not(HasSubstr("board 4")));
  }

  // "bob" is off the boards that read his entries, and still a member of the conquest, as "ann" sees them.
  void ExpectBoardsWithoutBob() {
    Peer ann(*server);
    ASSERT_EQ(LogIn(ann, GateToken("ann")).error, 0);
    EXPECT_EQ(ann.Call(pb::C2G_GetHighPlayerList{}).highPlayerList,
              (std::vector{Entry("cid", 30, 1), Entry("ann", 30, 2)}));
    EXPECT_EQ(ann.Call(pb::C2G_GetWujinptaList{}).highPlayerList, (std::vector{Entry("ann", 5, 1)}));
    const auto conquest = ann.Call(pb::C2G_GetPVPHighPlayerList{.rankLevel = 1});
    EXPECT_EQ(conquest.highPlayerList, (std::vector{Entry("cid", 3, 1), Entry("ann", 3, 2)}));
    EXPECT_EQ(conquest.selfPaiMing, 2);
    EXPECT_EQ(ann.Call(pb::C2G_GetSelfPvpInfo{}).neighborList,
              (std::vector{Member("cid", 300), Member("bob", 200), Member("dan", 400)}));
  }

  // Bob's owner logs in and writes a one-event record, which is kept; each save names him again.
  void ExpectBobPlays() {
    Peer bob(*server);
    testing::internal::CaptureStderr();
    const int loginError = LogIn(bob, GateToken("bob")).error;
    ExpectBobNamedForEachBoard(testing::internal::GetCapturedStderr());
    ASSERT_EQ(loginError, 0);
    const pb::PlayerOneEventDataServer followers{"1+5", OneEventId::kFollowers, 0};
    const auto written = bob.Call(pb::C2G_UpdateOneEvent{{followers}});
    EXPECT_EQ(written.error, 0) << written.message;
    Restart();
    EXPECT_THAT(server->Read("bob").events, testing::Contains(followers));
  }

  const ScratchFolder folder;
  std::map<std::string, pb::PlayerBaseDataServer> bases;
};

TEST_F(ServerRankings, TheListsRankByTheirFigureThenByIdAndFollowEachChange) {
  MakeRoles();
  ExpectStandings({Member("cid", 300), Member("bob", 200), Member("dan", 400)});

  // A role without an entry has no place; a fight won shows in the winner's record to everyone else.
  Peer dan(*server);
  ASSERT_EQ(LogIn(dan, GateToken("dan")).error, 0);
  EXPECT_EQ(dan.Call(pb::C2G_GetPVPHighPlayerList{.rankLevel = 1}).selfPaiMing, 0);
  ASSERT_EQ(dan.Call(pb::C2G_SetPvpFightReslut{.fightUserId = Userid("bob"), .winResult = kWon}).winResult, kWon);
  EXPECT_EQ(dan.Call(pb::C2G_GetSelfPvpInfo{}).neighborList,
            (std::vector{Member("cid", 300), Member("ann", 100), Member("bob", 200)}));
  ExpectStandings({Member("cid", 300), Member("bob", 200), Member("dan", 400, kStartRank - 1)});
  EXPECT_EQ(dan.Call(pb::C2G_SetPvpFightReslut{.fightUserId = Userid("dan"), .winResult = kWon}).message, "对手不存在");
}

// A role whose record cannot be read stays where it stood for the others, and is named when it is itself loaded.
TEST_F(ServerRankings, ARankingReadsNoOtherAccount) {
  MakeRoles();
  const int64_t dan = Userid("dan");
  const std::vector neighbors{Member("cid", 300), Member("bob", 200), Member("dan", 400)};
  gw::server::Database(Database()).Run("UPDATE roles SET account = ? WHERE userid = ?", {"\xff\xff\xff", dan});
  ExpectStandings(neighbors);

  Peer owner(*server);
  testing::internal::CaptureStderr();
  EXPECT_NE(LogIn(owner, GateToken("dan")).error, 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(fmt::format("the record of account {} (dan) is damaged", dan)));
}

// The entries of a database from before the boards lived only in the accounts; they rank once it is opened again,
// and a record that cannot be read is named and left off.
TEST_F(ServerRankings, ADatabaseFromBeforeTheBoardsRanksItsEntries) {
  MakeRoles();
  const int64_t dan = Userid("dan");
  server.reset();
  {
    gw::server::Database database(Database());
    database.Run("DROP TABLE IF EXISTS standings");
    database.Run("UPDATE roles SET account = ? WHERE userid = ?", {"\xff\xff\xff", dan});
  }
  testing::internal::CaptureStderr();
  Restart();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr(fmt::format("the record of account {} (dan) is damaged", dan)));
  ExpectStandings({Member("cid", 300), Member("bob", 200)});
  Restart();
  ExpectStandings({Member("cid", 300), Member("bob", 200)});
}

// Once saved again, the role leaves the boards that read its entries, and all else that it does needs no ranking.
TEST_F(ServerRankings, ARoleWhoseEntriesCannotBeReadLeavesTheirBoardsAndStillPlays) {
  MakeRoles();
  DamageEntries("bob");
  ExpectBobPlays();
  ExpectBoardsWithoutBob();
}

TEST_F(ServerRankings, ADatabaseFromBeforeTheBoardsStartsWithARoleWhoseEntriesCannotBeRead) {
  MakeRoles();
  server.reset();
  gw::server::Database(Database()).Run("DROP TABLE standings");
  DamageEntries("bob");
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(Restart());
  ExpectBobNamedForEachBoard(testing::internal::GetCapturedStderr());
  ASSERT_TRUE(server.has_value());
  ExpectBoardsWithoutBob();
  ExpectBobPlays();
}

}  // namespace
}  // namespace gw::server
