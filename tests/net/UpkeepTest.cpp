/*
 * Breaks the connection between the client and a local server in various ways and checks how the
 * client recovers, then covers pushes and the daily sync. Most tests enter the hall, arm a fault
 * on the server, and send a mail list request whose failure or answer makes the client act. The
 * state is then read from the session, from Mirror(), from the tips and panels on show, and from
 * the requests that the server recorded.
 */
#include "engine/io/Content.h"
#include "net/Call.h"
#include "net/PlayerComponent.h"
#include "player/requests/PlayerMailHelper.h"
#include "proto/Login.pb.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class Upkeep : public Play {
 protected:
  Upkeep() { expectsReconnect = true; }

  void Request(int count = 1) {
    // The calls are started one after another without waiting, so all of them are in flight
    // together before Settle() lets them finish.
    for (int i = 0; i < count; ++i) PlayerMailHelper::OnGetMailListAsync();
    Settle();
  }
  void AwaitLoss() {
    // A failed assertion leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return !Sessions::Instance().Current(); }, 300));
  }
  template <class Push>
  static std::string FrameOf(Push push) {
    return pb::WriteFrame(Push::opcode, pb::Encode(pb::Box(std::move(push))->View()));
  }
  // Whatever was broadcast arrives ahead of the answer.
  void Receive(const std::string& bytes) {
    server.Game().Broadcast(bytes);
    Request();
  }
};

TEST_F(Upkeep, OneDropWithFiveRequestsInFlightCostsOneReconnect) {
  EnterHall();
  const auto base = Mirror().PlayerBaseData;
  // One drop fails all five requests. Each of them could ask for a reconnect, yet the server may
  // see a single new login.
  server.Game().DropAtRequest(1, server::Drop::BeforeActing);
  Request(5);
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("NetworkError"));
  EXPECT_EQ(Received<pb::C2G_LoginGateGame>().size(), 1u);
  EXPECT_TRUE(Sessions::Instance().Current());
  EXPECT_EQ(Mirror().PlayerBaseData, base);
  EXPECT_FALSE(IsShown("LoadingMask") || IsShown("CommonPanel"));
}

TEST_F(Upkeep, BrokenBytesEndTheSessionAndAReconnectFollows) {
  EnterHall();
  // The length is given because the literal holds a zero byte, where the string would otherwise
  // end. The second case is a proper frame around a body that cannot be decoded.
  for (const std::string& bytes : {std::string("\1\0", 2), pb::WriteFrame(pb::ItemChangeNotify::opcode, "\x0a\x7f")}) {
    // The record is emptied in each round, so the login found below belongs to this one.
    server.Game().ClearRequests();
    Receive(bytes);
    EXPECT_TRUE(Sent<pb::C2G_LoginGateGame>());
    EXPECT_TRUE(Sessions::Instance().Current());
  }
}

TEST_F(Upkeep, TheEndOfAReplacedSessionLeavesTheNewOne) {
  EnterHall();
  PlayerComponent::Instance().Reconnect();
  Settle();
  const Ref<Session> current = Sessions::Instance().Current();
  // The wait is long enough for a heartbeat and for a late end of the old session, which must not
  // clear the new one.
  StepSeconds(16);
  EXPECT_TRUE(current && Sessions::Instance().Current() == current);
  EXPECT_TRUE(Sent<pb::C2G_HeartBeat>());
  EXPECT_FALSE(IsShown("CommonPanel"));
}

TEST_F(Upkeep, ARefusedReconnectIsAFailedTryAndTheFifthGivesUp) {
  EnterHall();
  const int now = Mirror().NowServerTime();
  server.Game().DropAtRequest(1, server::Drop::BeforeActing);
  // The drop forces a reconnect, and its login is refused. That is the first failed try, and the
  // refusal must not disturb the server time that the client keeps.
  server.Game().FailNext(pb::C2G_LoginGateGame::opcode, ErrorCode::ERR_AccountOrPasswordError, "no");
  Request();
  EXPECT_FALSE(Sessions::Instance().Current());
  EXPECT_NEAR(Mirror().NowServerTime(), now, 2);

  server.Game().SetReachable(false);
  // Tries 2 to 4 fail without a panel. The request after the loop is the fifth, and it brings up
  // the message.
  for (int tries = 2; tries <= 4; ++tries) Request();
  EXPECT_FALSE(IsShown("CommonPanel"));
  Request();
  EXPECT_TRUE(Shows("很抱歉，您和服务器的连接已断开", "CommonPanel"));
}

TEST_F(Upkeep, TheClientGoesOnAfterTheServerWasRestarted) {
  server::ServerOptions options{.contentDir = Content::DefaultFolder(),
                                .dataDir = application.dataFolder / "server",
                                .cheapPasswordHashes = true};
  // The optional lets the server be destroyed and built again in place. Both use the same data
  // folder, so the player is still known after the restart.
  std::optional<server::LocalServer> stored(options);
  settings = {.loginHost = stored->LoginHost(), .loginAccessToken = stored->WebToken()};
  stored->Prepare({});
  LogIn();

  // The port is noted before the server goes, since the client will look for the new one at the
  // old address.
  options.gamePort = stored->Game().Port();
  stored.reset();
  AwaitLoss();
  PassTime(31);
  Request();
  EXPECT_FALSE(Sessions::Instance().Current());

  stored.emplace(options);
  // This request brings the reconnect and may still leave a tip, so the tips are cleared and the
  // next one has to pass without any.
  Request();
  tips.clear();
  Request();
  EXPECT_TRUE(Sessions::Instance().Current());
  EXPECT_THAT(tips, testing::IsEmpty());
}

TEST_F(Upkeep, ItemPushesOfOneFrameAddUp) {
  EnterHall();
  std::string frames;
  std::vector<ItemRecord> changed;
  for (const auto& [uid, item] : Mirror().GetPlayerAllItemData()) {
    if (changed.size() < 2) changed.push_back(item);
  }
  for (const ItemRecord& item : changed) {
    // The change is made on a copy, so Mirror() can get the 777 from the push alone.
    pb::PlayerItemData change = *item;
    change.itemNum = 777;
    frames += FrameOf(pb::ItemChangeNotify{.list = {change}});
  }
  // Both frames go out as one string, so the client has to read on after the first. If just one
  // were applied, the other item would keep its old number.
  Receive(frames);
  for (const ItemRecord& item : changed) EXPECT_EQ(Mirror().GetPlayerItemDataByUid(item->id)->itemNum, 777);
}

TEST_F(Upkeep, TheSyncBringsANewDayOnceAndTheRankingsRecords) {
  const std::array rankings{OneEventId::kGuardRanking, OneEventId::kTowerRanking};
  server.Prepare({});
  server.Edit([&](server::Player& player) {
    // The records are removed before the login, so those found later must come from the sync.
    std::erase_if(player.account.events,
                  [&](const auto& record) { return std::ranges::find(rankings, record.oneEventId) != rankings.end(); });
  });
  LogIn();
  for (const int id : rankings) ASSERT_FALSE(Mirror().GetFindOneEventData(id));
  const auto allowance = [] { return Mirror().GetFindOneEventData(OneEventId::kDailyCounter)->Extend; };
  const int before = allowance();
  // The first step passes a day and the second 31 seconds. Both cause a sync, two in all, but the
  // allowance grows by 6 once and not by 12.
  for (const int seconds : {24 * 3600, 31}) {
    PassTime(seconds);
    Settle();
    EXPECT_EQ(allowance(), before + 6);
    for (const int id : rankings) EXPECT_EQ(Mirror().GetFindOneEventData(id)->EventStr, "0");
  }
  EXPECT_EQ(Received<pb::C2G_GetResTime>().size(), 2u);
}

TEST_F(Upkeep, ALoginElsewhereIsAnnounced) {
  EnterHall();
  Receive(FrameOf(pb::G2C_PlayerOffline{.mPlayerOfflineType = 2}));
  EXPECT_TRUE(Shows("账号在别处登录", "CommonPanel"));
}

}  // namespace
}  // namespace gw
