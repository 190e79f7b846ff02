#include "app/Main.h"
#include "platform/LocalChannelSdk.h"
#include "proto/ErrorCode.h"
#include "proto/Login.pb.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class Login : public Play {
 protected:
  void Submit(std::string_view account, std::string_view password) {
    if (IsShown("ServerSureBtn")) Tap("ServerSureBtn");
    Type("UserName_InputField", account);
    Type("password_InputField", password);
    Tap("LoginBtn");
  }

  void ReachNameEntry() {
    settings.isOpenGuide = false;
    Launch();
    Submit("newcomer", "secret");
  }

  void Name(std::string_view name) {
    Type("InputUserName", name);
    Tap("NameOKBtn");
  }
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
  Tap("regDisAgreeBtn");
  Submit("newcomer", "secret");
  StepSeconds(3.5f);
  EXPECT_FALSE(CanTap("NameOKBtn"));
  Picture("LoginPanel-story");
  ASSERT_TRUE(StepUntil([&] { return !IsShown("LoginMask"); }, 13));
  Tap("RandomNameBtn");
  Picture("LoginPanel-name");
  Type("InputUserName", " 白砾 小小领主 ");
  Tap("NameOKBtn");
  ASSERT_TRUE(StepUntil([&] { return IsShown("LoadingPanel"); }));
  StepSeconds(0.2f);
  Picture("LoadingPanel");
  WaitForScene();
  EXPECT_FALSE(IsShown("MainPanel")) << "the tutorial battle comes first";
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
  server.Prepare({.nickName = "先来的"});
  ReachNameEntry();
  for (const auto& [name, key] :
       {std::pair{"  ", "Login_error2"}, {"一二三四五六七", "Login_error5"}, {"管理员", "Login_error4"}}) {
    Name(name);
    EXPECT_EQ(LastTip(), Config().GetLanguageByKey(key));
  }
  EXPECT_FALSE(Sent<pb::C2G_CreateRole>());

  tips.clear();
  Name("先来的");
  server.Game().FailNext(pb::C2G_CreateRole::opcode, ErrorCode::ERR_GoldNotEnough, "不行");
  Name("后来的");
  server.Game().FailNext(pb::C2G_CreateRole::opcode, ErrorCode::ERR_RpcFail, "");
  Name("后来的");
  EXPECT_THAT(tips, testing::ElementsAre(testing::Not(""), "不行", Config().GetLanguageByKey("NetworkError")));
  EXPECT_FALSE(Mirror().PlayerBaseData);

  Name("后来的");
  WaitForScene();
}

TEST_F(Login, EveryRefusalAtTheGateLeavesAScreenThatWorks) {
  const server::PreparedAccount account;
  server.Prepare(account);
  Launch();
  Submit(account.name, " ");
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("Login_error1"));
  Submit(account.name, "wrong");
  EXPECT_THAT(LastTip(), testing::HasSubstr("密码"));

  server.Game().FailNext(pb::C2G_LoginGateGame::opcode, ErrorCode::ERR_DBException, "old");
  Submit(account.name, account.password);
  EXPECT_TRUE(Shows("当前版本号过低", "CommonPanel"));
  Tap("CommonPanel/closeBtn");

  server.Game().SetReachable(false);
  Submit(account.name, account.password);
  EXPECT_EQ(LastTip(), "服务器连接失败");
  EXPECT_FALSE(Mirror().PlayerBaseData);

  server.Game().SetReachable(true);
  LogIn();
}

TEST_F(Login, WithoutAServerListTheButtonsAskAgain) {
  settings.loginAccessToken = "wrong";
  Launch();
  EXPECT_EQ(LastTip(), "服务器连接失败");
  Picture("LoginPanel-offline");

  Settings::Instance().loginAccessToken = server.WebToken();
  Tap("ServerSureBtn");
  Tap("ServerSureBtn");
  EXPECT_TRUE(IsShown("LoginPart"));
}

TEST_F(Login, AChannelAccountWithoutARoleReachesNameEntryAfterASwitchAndInheritsNothing) {
  settings.isOpenGuide = false;
  EnterHall();
  std::string log;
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
  EXPECT_THAT(log, testing::HasSubstr("OnLoginSuccess"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(other.token)));
}

}  // namespace
}  // namespace gw
