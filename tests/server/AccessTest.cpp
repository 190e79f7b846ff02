#include <fstream>

#include "tests/server/ServerTest.h"

namespace gw::server {
namespace {

using namespace ErrorCode;
using namespace std::chrono_literals;
using namespace std::string_literals;
using ServerAccess = ServerTest;

pb::C2G_CreateRole Named(const std::string& name) {
  return {.playerBase = pb::PlayerBaseDataServer{.nickName = name, .money = 999'999'999}};
}

TEST_F(ServerAccess, StrangersAreRefused) {
  server->Prepare({.kind = Kind::Fresh});
  EXPECT_EQ(PostLogin(R"({"uid":"a","token":"b","login_type":1})", "guess").first, 401);
  for (const char* body :
       {"", "[]", R"({"uid":5,"token":"b","login_type":1})", R"({"uid":"a","token":"b","login_type":2})"}) {
    EXPECT_EQ(PostLogin(body, server->WebToken()).first, 400) << body;
  }
  // A refused gate login is answered, and its connection closed: the client makes a new one for its next try.
  const std::pair<pb::C2G_LoginGateGame, int> refused[] = {
      {{GateToken("player", "wrong"), "1.0.0"}, ERR_AccountOrPasswordError},
      {{"", "1.0.0"}, ERR_AccountOrPasswordError},
      {{GateToken(), "0.10.0"}, ERR_DBException}};
  for (const auto& [login, code] : refused) {
    Peer stranger(*server);
    EXPECT_EQ(stranger.Call(login).error, code) << login.token;
    EXPECT_FALSE(stranger.Receive());
  }
  // A name is a value, never SQL: this is a new login without a role.
  EXPECT_EQ(LogIn(peer, GateToken("x' OR name = 'player", "password")).error, ERR_NotNickUser);
}

// Anything else closes the connection unanswered. Until the role exists, the client also keeps the connection alive.
TEST_F(ServerAccess, BeforeItsLoginAConnectionMaySendOnlyWhatLoggingInNeeds) {
  server->Prepare({.kind = Kind::Fresh});
  struct Case {
    std::string account;  // Empty for none.
    std::string request;
    bool isAnswered;
  };
  const Case cases[] = {
      {"", pb::WriteFrame(pb::C2G_HeartBeat{}), false},
      {"", pb::WriteFrame(pb::C2G_GetHeroList{}), false},
      {"", pb::WriteFrame(Named("无名")), false},
      {"newcomer", pb::WriteFrame(pb::C2G_HeartBeat{}), true},
      {"newcomer", pb::WriteFrame(pb::C2G_GetHeroList{}), false},
      {"newcomer", pb::WriteFrame(pb::C2G_GetResTime{}), false},
      {"player", pb::WriteFrame(pb::C2G_GetHeroList{}), true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &test - cases);
    Peer client(*server);
    if (!test.account.empty()) ASSERT_NE(LogIn(client, GateToken(test.account)).error, ERR_AccountOrPasswordError);
    client.Send(test.request + pb::WriteFrame(pb::C2G_HeartBeat{}));
    EXPECT_EQ(client.Receive().has_value(), test.isAnswered);
  }
}

TEST_F(ServerAccess, ARoleIsCreatedOnceUnderAFreeName) {
  server->Prepare({.kind = Kind::New, .nickName = "旧名"});
  ASSERT_EQ(LogIn(peer, GateToken("other")).error, ERR_NotNickUser);
  EXPECT_EQ(peer.Call(pb::C2G_HeartBeat{}).error, 0);
  EXPECT_EQ(peer.Call(Named("旧名")).error, ERR_NickAlreadyRegister);
  for (const char* name : {"", "一二三四五六七"}) EXPECT_EQ(peer.Call(Named(name)).error, kRefused);
  EXPECT_EQ(peer.Call(Named("管理员\u200B")).message, "该昵称不可用");  // the same order as the name screen's
  // Names that are no text, or whose characters hide or turn what stands beside them.
  for (const char* name : {"a\nb", "\xFF", "\xED\xA0\x80", "\xC0\xAF", "ab\x7F", "ab\xC2\x85", "ab\u200Bcd", "\u202Eab",
                           "\uFEFFab", "ab\u2028", "a b", "\u0600ab", "\u06DDab", "\u070Fab", "ab\U000110BD",
                           "\U00013430ab", "ab\uE000", "ab\u0378", "\u0301ab"}) {
    const auto refused = peer.Call(Named(name));
    EXPECT_EQ(refused.error, kRefused) << testing::PrintToString(name);
    EXPECT_EQ(refused.message, "昵称中含有不能显示的字符") << testing::PrintToString(name);
  }

  // Quotes and emoji are kept as they came.
  const std::string name = "'\U0001F43B\u200D\u2744\uFE0F";
  const auto created = peer.Call(Named(name));
  EXPECT_EQ(created.playerBase->nickName, name);
  EXPECT_EQ(created.serverTime, kNoon);
  EXPECT_EQ(created.playerBase->money, server->Read().base->money);
  EXPECT_GT(created.playerBase->arenaCount, 0);
  EXPECT_NE(server->Read("other").items.at(0).id, server->Read().items.at(0).id);
  EXPECT_EQ(peer.Call(Named("又一个")).error, ERR_AccountAlreadyRegister);
}

// Names that look alike are one name, and blocked words are found however they are written.
TEST_F(ServerAccess, ANameIsStoredComposedAndTakenInEveryFormAndCase) {
  ASSERT_EQ(LogIn(peer, GateToken("first")).error, ERR_NotNickUser);
  EXPECT_EQ(peer.Call(Named("\uFF41\uFF44\uFF4D\uFF49\uFF4E")).message, "该昵称不可用");
  EXPECT_EQ(peer.Call(Named("cafe\u0301")).playerBase->nickName, "caf\u00E9");
  EXPECT_EQ(server->Read("first").base->nickName, "caf\u00E9");

  Peer second(*server);
  ASSERT_EQ(LogIn(second, GateToken("second")).error, ERR_NotNickUser);
  for (const char* name : {"caf\u00E9", "cafe\u0301", "CAF\u00C9", "\uFF43afe\u0301"}) {
    const auto refused = second.Call(Named(name));
    EXPECT_EQ(refused.error, ERR_NickAlreadyRegister) << name;
    EXPECT_EQ(refused.message, "该昵称已被使用") << name;
  }
  EXPECT_EQ(second.Call(Named("cafe")).error, 0);
}

TEST_F(ServerAccess, RoleAndTokenOutliveTheServerButNoSecretIsStored) {
  std::string folder = testing::TempDir() + "gravelwyn-server-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder.data()));
  server.emplace(Options(folder));
  server->Prepare({.kind = Kind::Fresh, .password = "open-sesame"});
  const std::string token = GateToken("player", "open-sesame");
  server.emplace(Options(folder));
  Peer again(*server);
  EXPECT_EQ(LogIn(again, token).playerBase->nickName, PreparedAccount().nickName);

  server.reset();
  std::ifstream file(folder + "/accounts.sqlite");
  const std::string stored(std::istreambuf_iterator<char>(file), {});
  EXPECT_NE(stored.find(PreparedAccount().nickName), stored.npos);
  EXPECT_EQ(stored.find("open-sesame"), stored.npos);
  EXPECT_EQ(stored.find(token), stored.npos);
  std::filesystem::remove_all(folder);
}

// An account keeps one connection, the newest. The client that reconnects may still wait for answers on its old one,
// which goes without a word soon after; another client is told that the account was logged in elsewhere.
TEST_F(ServerAccess, ANewLoginEndsTheAccountsOlderConnection) {
  ServerOptions options = Options();
  options.limits.frameTime = 300ms;
  server.emplace(options);
  server->Prepare({.kind = Kind::Fresh});
  const std::string token = GateToken();
  Peer before(*server), reconnected(*server), elsewhere(*server);
  LogIn(before, token);
  LogIn(reconnected, token);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(before.Call(pb::C2G_HeartBeat{}).error, 0);
  EXPECT_FALSE(before.Receive());
  EXPECT_LT(std::chrono::steady_clock::now() - start, options.limits.frameTime + 500ms);

  LogIn(elsewhere, GateToken());
  EXPECT_EQ(reconnected.Receive(), (pb::Frame{181, "\x08\x02"}));
  EXPECT_FALSE(reconnected.Receive());
  EXPECT_EQ(elsewhere.Call(pb::C2G_HeartBeat{}).error, 0);
}

TEST_F(ServerAccess, HostileBytesEndOnlyTheirOwnConnection) {
  Enter();
  // Too short, an unknown opcode, a broken body, and an answer in place of a request.
  for (const std::string& bytes : {"\0\0"s, "\1\0x"s, "\2\0\xFF\xFF"s, "\3\0\xB3\0\x80"s, "\2\0\xB4\0"s}) {
    Peer hostile(*server);
    hostile.Send(bytes);
    EXPECT_FALSE(hostile.Receive());
  }
  EXPECT_EQ(peer.Call(pb::C2G_HeartBeat{}).error, 0);
}

TEST_F(ServerAccess, EveryRequestIsAnsweredAndARefusalChangesNothing) {
  Enter({});
  const std::string minusOne = std::string(9, '\xFF') + '\x01';
  const std::string largest = "\xFF\xFF\xFF\xFF\x07";
  const std::string rpcId = "\xD0\x05\x09";
  for (const std::string& fields : {""s, "\x08" + minusOne + "\x10" + minusOne, "\x08" + largest + "\x10" + largest}) {
    for (uint16_t opcode = 101; opcode <= 337; ++opcode) {
      const auto request = pb::Message::Create(opcode);
      if (request->kind != pb::Message::Kind::Request || opcode == pb::C2G_LoginGateGame::opcode) continue;
      SCOPED_TRACE(request->typeName);
      const Account before = server->Read();
      peer.Send(pb::WriteFrame(opcode, fields + rpcId));
      pb::Frame frame;
      while (frame.opcode != opcode + 1) frame = peer.Receive().value();

      const pb::Status status = pb::Message::Decode(frame.opcode, frame.body)->GetStatus();
      EXPECT_EQ(status.rpcId, 9);
      if (status.error == 0) continue;
      EXPECT_TRUE(status.error > ERR_Exception && !status.message.empty());
      EXPECT_TRUE(server->Read() == before);
    }
  }
}

}  // namespace
}  // namespace gw::server
