/*
 * Plays the road from the launch to the hall: server list, account form, gate login, naming a
 * role, and coming back by relaunch, reconnect or account switch. Tests set `settings` before
 * Launch, then go through the forms with Submit and Name, and compare the tips, the stored
 * preferences, the client's mirror and the requests the server received. Some tests put their own
 * HTTP listing in front of the local game server to control which servers are offered. Reopening
 * the login panel keeps the running process and its mirror, while Relaunch starts afresh, and
 * several tests depend on that difference.
 */
#include <httplib.h>

#include <thread>

#include "app/Main.h"
#include "config/NewRole.h"
#include "engine/io/Preferences.h"
#include "net/PlayerComponent.h"
#include "net/Session.h"
#include "net/SessionUpkeep.h"
#include "platform/LocalChannelSdk.h"
#include "proto/ErrorCode.h"
#include "proto/Login.pb.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class Login : public Play {
 protected:
  // Works from the server choice as well as from the account form, so a test can submit again
  // after a refusal without knowing which of the two is up.
  void Submit(std::string_view account, std::string_view password) {
    if (IsShown("ServerSureBtn")) Tap("ServerSureBtn");
    Type("UserName_InputField", account);
    Type("password_InputField", password);
    Tap("LoginBtn");
  }

  // No role is prepared for this account, so a successful login ends at the name form. The guide
  // is switched off before Launch to skip the story.
  void ReachNameEntry() {
    settings.isOpenGuide = false;
    Launch();
    Submit("newcomer", "secret");
  }

  void Name(std::string_view name) {
    Type("InputUserName", name);
    Tap("NameOKBtn");
  }

  // A login service that lists three servers, all leading to the local one: 甲 recommended, 乙 under maintenance, 丙.
  void ListThreeServers() {
    // The entries are themselves a format string: literal braces are doubled and {0} becomes the
    // game server's port.
    ListServers(R"({{"id":1,"state":1,"name":"甲","recommend":1,"address":"127.0.0.1:{0}"}},
                   {{"id":2,"state":0,"name":"乙","is_new":1,"address":"127.0.0.1:{0}"}},
                   {{"id":3,"state":1,"name":"丙","address":"127.0.0.1:{0}"}})");
  }
  // `entries` may name the game server's port as {0}.
  void ListServers(std::string_view entries) {
    // Formatted in two passes. The entries' braces are single after the inner pass, and the outer
    // one inserts them as an argument, so they are not read as placeholders again.
    const std::string list =
        fmt::format(R"({{"code":0,"list":[{}]}})", fmt::format(fmt::runtime(entries), server.Game().Port()));
    // The handler keeps its own copy of the list, because it runs on the listening thread after
    // this method has returned.
    listing.Get("/server/list", [list](const httplib::Request&, httplib::Response& response) {
      response.set_content(list, "application/json");
    });
    // Binding comes before listening so that the free port it picks is known here. Call this
    // before Launch, which needs the host.
    settings.loginHost = fmt::format("http://127.0.0.1:{}", listing.bind_to_any_port("127.0.0.1"));
    listingThread = std::jthread([this] { listing.listen_after_bind(); });
    while (!listing.is_running()) std::this_thread::yield();
  }

  // `index` counts the rows shown, from 0, and is not the server's id: with the three servers
  // above, row 2 is id 3.
  void ChooseServer(size_t index) {
    Tap("nowServer/xuanfuBtn");
    Tap(AllShown("serverListGrid/xuanfuBtn").at(index));
    Tap("ServerSureBtn");
  }

  // Ends listen_after_bind, so that the thread can be joined when the members are destroyed.
  // Without it the join would wait forever.
  ~Login() override { listing.stop(); }

  // Declared before the thread and therefore destroyed after it, so the thread does not outlive
  // the server it listens on.
  httplib::Server listing;
  std::jthread listingThread;
};

TEST_F(Login, ANewcomerHearsTheStoryNamesARoleAndHasItAfterARelaunch) {
  settings.isOpenGuide = true;
  Launch();
  Picture("LoginPanel");
  Tap("nowServer/xuanfuBtn");
  StepSeconds(0.5f);
  Picture("LoginPanel-servers");
  Tap("serverListGrid/xuanfuBtn");
  Tap("ServerSureBtn");
  Picture("LoginPanel-account");
  Tap("RegisterBtn");
  Picture("LoginPanel-register");
  // Backs out of the registration, so the account form is up again for Submit.
  Tap("regDisAgreeBtn");
  Submit("newcomer", "secret");
  StepSeconds(0.5f);
  // The story runs on its own: a tap neither hurries it nor reaches the form below, nor does a press that outlasts it.
  TapOver("NameOKBtn");
  EXPECT_TRUE(IsShown("LoginSpine1"));
  StepSeconds(3);
  EXPECT_FALSE(CanTap("NameOKBtn"));
  Picture("LoginPanel-story");
  // Pressed while the story still covers the form and released once it is gone.
  PointerDown(CenterOf("NameOKBtn"));
  ASSERT_TRUE(StepUntil([&] { return !IsShown("LoginMask"); }, 13));
  PointerUp(CenterOf("NameOKBtn"));
  Settle();
  // An empty name would have been answered with a tip, so the absence of tips shows that neither
  // the tap nor the long press reached the button.
  EXPECT_THAT(tips, testing::IsEmpty());
  Tap("RandomNameBtn");
  Picture("LoginPanel-name");
  // The spaces at both ends and the one in the middle are dropped: the role comes back as
  // "白砾小小领主".
  Type("InputUserName", " 白砾 小小领主 ");
  Tap("NameOKBtn");
  ASSERT_TRUE(StepUntil([&] { return IsShown("LoadingPanel"); }));
  StepSeconds(0.2f);
  Picture("LoadingPanel");
  WaitForScene();
  EXPECT_FALSE(IsShown("MainPanel")) << "the tutorial battle comes first";
  // Kept to show that the relaunch finds the same role and not a second one.
  const int64_t userid = Mirror().PlayerBaseData->userid;

  settings.isOpenGuide = false;
  Relaunch();
  Tap("ServerSureBtn");
  Type("password_InputField", "secret");  // Tests have no keyring to remember it.
  Tap("LoginBtn");
  WaitForScene();
  EXPECT_EQ(Mirror().PlayerBaseData->userid, userid);
  EXPECT_EQ(Mirror().PlayerBaseData->nickName, "白砾小小领主");
  EXPECT_FALSE(IsShown("LoginPanel"));
}

TEST_F(Login, RefusedNamesLeaveTheFormOpenAndTheMirrorUntouched) {
  // Takes a name in advance, for the refusal that the server itself has to give.
  server.Prepare({.nickName = "先来的"});
  ReachNameEntry();
  // The first pair fixes the element type for the bare braces after it. Seven characters are one
  // too many, as the six of "白砾小小领主" pass in the story test. The blocked word is found even when
  // spelled in full-width letters or followed by an invisible character.
  for (const auto& [name, key] : {std::pair{"  ", "Login_error2"},
                                  {"一二三四五六七", "Login_error5"},
                                  {"管理员", "Login_error4"},
                                  {"管理员\u200B", "Login_error4"},  // a blocked word is named before the rest
                                  {"ab\u200Bcd", "Login_error6"},
                                  {"\u202Eabcd", "Login_error6"},
                                  {"龙\u2028", "Login_error6"},
                                  {"\uFF41\uFF44\uFF4D\uFF49\uFF4E", "Login_error4"},  // full-width letters
                                  {"\u0301ab", "Login_error6"},
                                  {"ab\u0600", "Login_error6"},
                                  {"ab\uE000", "Login_error6"}}) {
    Name(name);
    EXPECT_EQ(LastTip(), Config().GetLanguageByKey(key));
  }
  // The client refused all of these by itself, without asking the server.
  EXPECT_FALSE(Sent<pb::C2G_CreateRole>());

  // Emptied so that the comparison below sees exactly the three answers of the server.
  tips.clear();
  Name("先来的");
  server.Game().FailNext(pb::C2G_CreateRole::opcode, ErrorCode::ERR_GoldNotEnough, "不行");
  Name("后来的");
  // A refusal without a text falls back to the client's own network message, whereas the one
  // before it is shown word for word.
  server.Game().FailNext(pb::C2G_CreateRole::opcode, ErrorCode::ERR_RpcFail, "");
  Name("后来的");
  EXPECT_THAT(tips, testing::ElementsAre(testing::Not(""), "不行", Config().GetLanguageByKey("NetworkError")));
  EXPECT_FALSE(Mirror().PlayerBaseData);

  // The same name goes through on the same form, now that no failure is queued.
  Name("后来的");
  WaitForScene();
}

TEST_F(Login, ANameIsSentComposed) {
  ReachNameEntry();
  // An e followed by a combining accent, five code points, must leave the client as four, ending
  // in the single é. Otherwise two names that look alike could differ in their bytes.
  Name("cafe\u0301");
  WaitForScene();
  EXPECT_EQ(Received<pb::C2G_CreateRole>().at(0).playerBase->nickName, "caf\u00E9");
}

TEST_F(Login, EveryRefusalAtTheGateLeavesAScreenThatWorks) {
  const server::PreparedAccount account;
  server.Prepare(account);
  Launch();
  // A password of one space counts as not filled in and gives the same tip as an empty field does
  // at registration.
  Submit(account.name, " ");
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("Login_error1"));
  Submit(account.name, "wrong");
  EXPECT_THAT(LastTip(), testing::HasSubstr("密码"));

  // This error opens a popup about an outdated version instead of a tip, and it has to be closed
  // before the form can be used again.
  server.Game().FailNext(pb::C2G_LoginGateGame::opcode, ErrorCode::ERR_DBException, "old");
  Submit(account.name, account.password);
  EXPECT_TRUE(Shows("当前版本号过低", "CommonPanel"));
  Tap("CommonPanel/closeBtn");

  // Cuts off the game server but not the web login, so the failure comes at the second stage.
  server.Game().SetReachable(false);
  Submit(account.name, account.password);
  EXPECT_EQ(LastTip(), "服务器连接失败");
  EXPECT_FALSE(Mirror().PlayerBaseData);

  server.Game().SetReachable(true);
  // There was no relaunch, so this login uses the very screen that all the refusals left behind.
  LogIn();
}

// The web login's own text does not reach the screen, so the gate repeats it.
TEST_F(Login, AnAccountThatFailedTooOftenIsToldToWait) {
  const server::PreparedAccount account;
  server.Prepare(account);
  Launch();
  // Attempts 0 to 4 are still answered as wrong passwords. The sixth submission carries the right
  // password and is refused all the same, so the count is checked before the password can help.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Submit(account.name, "wrong");
    EXPECT_THAT(LastTip(), testing::HasSubstr("密码"));
  }
  Submit(account.name, account.password);
  EXPECT_EQ(LastTip(), "尝试次数过多，请稍后再试");
  EXPECT_FALSE(Mirror().PlayerBaseData);
}

TEST_F(Login, WithoutAServerListTheButtonsAskAgain) {
  settings.loginAccessToken = "wrong";
  Launch();
  EXPECT_EQ(LastTip(), "服务器连接失败");
  Picture("LoginPanel-offline");

  // The application is already running, so its live settings are changed here and not the
  // fixture's `settings`.
  Settings::Instance().loginAccessToken = server.WebToken();
  // The first tap fetches the list that could not be had at launch, the second confirms the
  // server.
  Tap("ServerSureBtn");
  Tap("ServerSureBtn");
  EXPECT_TRUE(IsShown("LoginPart"));
}

TEST_F(Login, TheStoredServerWinsAndOnlyAnOpenOneIsConfirmed) {
  ListThreeServers();
  Launch();
  EXPECT_EQ(TextOf("nowServer/selectServerName"), "甲");
  // Row 1 is under maintenance (state 0): nothing is stored and the account form stays closed.
  ChooseServer(1);
  EXPECT_EQ(LastTip(), "服务器维护中");
  EXPECT_EQ(Preferences::GetString("serverid"), "");
  EXPECT_FALSE(IsShown("LoginPart"));

  ChooseServer(2);
  EXPECT_EQ(Preferences::GetString("serverid"), "3");
  EXPECT_TRUE(IsShown("LoginPart"));
  // Progress kept on the device. Confirming the stored server again leaves the 7 alone, while
  // changing to another server sets it back to 0.
  Preferences::SetInt("1MigongId", 7);
  Open(UINotifEnum::OPEN_LOGIN_PANEL);
  EXPECT_EQ(TextOf("nowServer/selectServerName"), "丙");
  // The panel was opened a second time, and its rows must have been replaced, not added to, which
  // would give 6.
  EXPECT_EQ(NodeAt("serverListGrid")->ChildCount(), 3);
  ChooseServer(2);
  EXPECT_EQ(Preferences::GetInt("1MigongId"), 7);
  Open(UINotifEnum::OPEN_LOGIN_PANEL);
  ChooseServer(0);
  EXPECT_EQ(Preferences::GetString("serverid"), "1");
  EXPECT_EQ(Preferences::GetInt("1MigongId"), 0);
}

TEST_F(Login, RegistrationOnlyRemembersTheAccount) {
  Launch();
  Tap("ServerSureBtn");
  Tap("RegisterBtn");
  Type("reginputname", "newcomer");
  Type("reginputpw", "secret");
  // An empty confirmation and one that differs have tips of their own, and neither may store the
  // account.
  for (const auto& [confirmation, key] : {std::pair{"", "Login_error1"}, {"other", "Login_error3"}}) {
    Type("reginputpw2", confirmation);
    Tap("regAgreeBtn");
    EXPECT_EQ(LastTip(), Config().GetLanguageByKey(key));
    EXPECT_EQ(Preferences::GetString("account"), "");
  }
  Type("reginputpw2", "secret");
  Tap("regAgreeBtn");
  EXPECT_EQ(Preferences::GetString("account"), "newcomer");
  EXPECT_TRUE(IsShown("RegisterPart"));
  // Nothing was sent to the gate: registering only fills in the preferences, and the login is
  // still to come.
  EXPECT_TRUE(server.Game().Received<pb::C2G_LoginGateGame>().empty());
}

// After role creation a day change leaves the task screen open, and a reconnect makes a new base record.
TEST_F(Login, TheRoadsAfterRoleCreationAndAfterTheGateLoginDiffer) {
  expectsReconnect = true;
  // The new role has to come first, because the second round relaunches and enters with the
  // prepared account instead.
  for (const bool isNewRole : {true, false}) {
    if (isNewRole) {
      ReachNameEntry();
      Name("新来的");
      WaitForScene();
    } else {
      Relaunch();
      EnterHall();
    }
    // Looks the record up on each call, so that a record replaced by the day change is not read
    // through an old pointer.
    const auto dailyCount = [] { return Mirror().GetFindOneEventData(OneEventId::kDailyCounter)->Extend; };
    const int before = dailyCount();
    // Emptied so that only the day change below is counted.
    notifications.clear();
    PassTime(24 * 3600);
    Settle();
    // Makes sure that the day did change. Without this the expected count of 0 for a new role
    // would also hold if nothing had happened.
    EXPECT_GT(dailyCount(), before);
    EXPECT_EQ(std::ranges::count(notifications, UINotifEnum::CLOSE_TASK_PANEL), isNewRole ? 0 : 1);

    // Both roads start from the server's balance of skill points, and so does their reconnect.
    EXPECT_EQ(Mirror().PlayerBaseData->skillPoint, kStartingSkillPoints);
    // Changes the server's side alone. The mirror keeps the starting balance until the reconnect
    // fetches the 20 additional points.
    server.Edit([](server::Player& player) { player.NoteDone(server::kSkillPoints, server::Lasts::Forever, 20); },
                isNewRole ? "newcomer" : server::PreparedAccount().name);

    const auto base = Mirror().PlayerBaseData;
    PlayerComponent::Instance().Reconnect();
    Settle();
    EXPECT_TRUE(Sessions::Instance().Current());
    // Compares the objects, not their contents: after a role creation the reconnect puts a new
    // record in place, after a gate login it updates the existing one.
    EXPECT_EQ(Mirror().PlayerBaseData != base, isNewRole);
    EXPECT_EQ(Mirror().PlayerBaseData->skillPoint, kStartingSkillPoints + 20);
  }
}

TEST_F(Login, WithoutARecommendedServerTheStoredOneElseTheFirstIsOffered) {
  // Listed as 7 and then 3, yet 三 is offered, so "first" goes by the lowest id and not by the
  // position in the answer.
  ListServers(R"({{"id":7,"state":1,"name":"七"}},{{"id":3,"state":1,"name":"三"}})");
  Launch();
  EXPECT_EQ(TextOf("nowServer/selectServerName"), "三");
  Preferences::SetString("serverid", "7");
  Open(UINotifEnum::OPEN_LOGIN_PANEL);
  EXPECT_EQ(TextOf("nowServer/selectServerName"), "七");
}

// The heartbeat of the earlier login goes on while the next one asks the gate, which closes a connection that sends
// anything else first, and a refused login once answered.
TEST_F(Login, AHeartbeatDuringTheNextLoginStartsNoReconnect) {
  const server::PreparedAccount account;
  EnterHall(account);
  bool beat = false;
  const Log::Subscription heartbeat([&](LogType, std::string_view message, std::string_view) {
    // The log line marks the moment between the web login and the gate, which is where the
    // heartbeat has to fall. The flag is set before heart() runs, so a repeated message does not
    // send a second one.
    if (message.starts_with("登陆Realm成功!") && !std::exchange(beat, true)) SessionUpkeep::Instance().heart();
  });
  Open(UINotifEnum::OPEN_LOGIN_PANEL);
  Submit(account.name, "wrong");
  Settle();
  // If the wording of that log line changes, no heartbeat is sent and the checks below would pass
  // without testing anything.
  ASSERT_TRUE(beat);
  EXPECT_THAT(LastTip(), testing::HasSubstr("密码"));
  EXPECT_FALSE(IsShown("LoadingMask"));

  // Armed again, since the successful login must stand the same disturbance as the refused one.
  beat = false;
  Submit(account.name, account.password);
  WaitForScene();
  EXPECT_TRUE(beat);
  EXPECT_EQ(Mirror().PlayerBaseData->nickName, account.nickName);
}

// A record that no account brings, so only what the mirror keeps can show it.
TEST_F(Login, AnotherRoleInheritsNoRecordsButAReconnectKeepsThem) {
  constexpr int kStrayEvent = 99'999;
  expectsReconnect = true;
  EnterHall();
  // Goes into the mirror alone. The server does not know the event, so neither login nor reconnect
  // can bring it back once it is dropped.
  Mirror().SetSingOneEventDataDict(Share(PlayerOneEventData{"kept", kStrayEvent}));
  PlayerComponent::Instance().Reconnect();
  Settle();
  EXPECT_TRUE(Mirror().GetOneEventData().contains(kStrayEvent));

  const server::PreparedAccount other{.name = "other", .nickName = "另一位"};
  server.Prepare(other);
  // Without a relaunch, as a new process would start with an empty mirror anyway.
  Open(UINotifEnum::OPEN_LOGIN_PANEL);
  LogIn(other);
  EXPECT_EQ(Mirror().PlayerBaseData->nickName, other.nickName);
  EXPECT_FALSE(Mirror().GetOneEventData().contains(kStrayEvent));
}

TEST_F(Login, AChannelAccountWithoutARoleReachesNameEntryAfterASwitchAndInheritsNothing) {
  settings.isOpenGuide = false;
  EnterHall();
  std::string log;
  // Collects the log from before the switch, so that the whole channel login is covered.
  const Log::Subscription reader([&](LogType, std::string_view message, std::string_view) { log += message; });
  const ChannelUser other{"other", "channel-secret"};
  LocalChannelSdk::Instance().script.user = other;
  LocalChannelSdk::Instance().SwitchAccount(other);
  Settle();
  Main::Instance()->isQuickSdkLogin = true;
  Tap("ServerSureBtn");
  Settle();

  EXPECT_TRUE(CanTap("NameOKBtn"));
  EXPECT_TRUE(Mirror().GetOneEventData().empty());
  // Shows that the login was logged at all. Only then does the absence of the token in the next
  // check mean something.
  EXPECT_THAT(log, testing::HasSubstr("OnLoginSuccess"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(other.token)));

  // The new role's book and troops are what the server's answer gave it, whatever the mirror held before.
  Mirror().UpDataLocalPlayerBuduiDataList({Share(pb::PlayerBuduiData{.buduiId = 5004, .buduiLevel = 2})});
  Mirror().SetChangerPlayerSkillBookDataDict({Share(pb::PlayerSkillData{.skillId = 422, .level = 1})});
  Tap("RandomNameBtn");
  Tap("NameOKBtn");
  WaitForScene();
  EXPECT_TRUE(Mirror().GetPlayerBuduiDict().empty());
  EXPECT_TRUE(Mirror().GetPlayerSkillBookDataList().empty());
}

}  // namespace
}  // namespace gw
