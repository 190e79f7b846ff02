// Floods of connections and requests from this machine, each bounded in count and time, while one player plays on.

#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <fstream>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

#include "server/store/LoginTurns.h"
#include "tests/server/ServerTest.h"

namespace gw::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kPrompt = 100ms;
// The turns to hash a password that a flood may take of one name before it is turned away: a few more than the
// server needs to see one.
constexpr int kTurnsOfAFlood = 6;

// A connection that says nothing, or as little as it likes.
class Idler {
 public:
  explicit Idler(uint16_t port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    isConnected = socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  Idler(const Idler&) = delete;
  ~Idler() {
    if (socket >= 0) close(socket);
  }

  void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Whether the server closed the connection within that time. What it said before is read and dropped.
  bool IsClosedWithin(Milliseconds time) const {
    pollfd wait{.fd = socket, .events = POLLIN};
    if (poll(&wait, 1, static_cast<int>(time.count())) != 1) return false;
    std::array<char, 4096> buffer;
    ssize_t size = 0;
    while ((size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
    }
    return size == 0 || errno != EAGAIN;
  }

  // What the server says until it closes the connection, or falls silent for that long.
  std::string Answer(Milliseconds patience) const {
    std::string answer;
    std::array<char, 4096> buffer;
    pollfd wait{.fd = socket, .events = POLLIN};
    for (ssize_t size = 1; size > 0 && poll(&wait, 1, static_cast<int>(patience.count())) == 1;) {
      size = recv(socket, buffer.data(), buffer.size(), 0);
      answer.append(buffer.data(), std::max<ssize_t>(size, 0));
    }
    return answer;
  }

  int socket;
  bool isConnected = false;
};

// The slowest of a few heartbeats.
Milliseconds SlowestHeartbeat(Peer& player) {
  Milliseconds slowest{};
  for (int beat = 0; beat < 5; ++beat) {
    const auto start = Clock::now();
    EXPECT_EQ(player.Call(pb::C2G_HeartBeat{}).error, 0);
    slowest = std::max<Milliseconds>(slowest, Clock::now() - start);
  }
  return slowest;
}

// What this process holds in memory.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

uint16_t PortOf(const std::string& address) { return static_cast<uint16_t>(ParseInt(Split(address, ':').back())); }

class ServerFlood : public ServerTest {
 protected:
  static ServerOptions Limited(ServerOptions options = Options()) {
    options.limits = {.players = 32,
                      .loggingIn = 16,
                      .loginTime = 300ms,
                      .roleTime = 1s,
                      .frameTime = 300ms,
                      .webReadTime = 200ms,
                      .webRequestTime = 600ms};
    return options;
  }

  ServerFlood() {
    server.emplace(Limited());
    Enter(player);
  }

  // The server again, with real password hashes, which take long by design.
  void RestartWithRealHashes() {
    ServerOptions options = Limited();
    options.cheapPasswordHashes = false;
    player.reset();
    server.emplace(options);
  }

  // Each peer under a name of its own, since a second login to an account dismisses the first. It connects once it
  // has its token, since the time to log in runs from then.
  void Enter(std::optional<Peer>& who, const std::string& name = "player") {
    server->Prepare({.kind = Kind::Fresh, .name = name, .nickName = name});
    const std::string token = GateToken(name);
    who.emplace(*server);
    ASSERT_EQ(LogIn(*who, token).error, 0);
  }

  Milliseconds Heartbeat() { return SlowestHeartbeat(*player); }

  // What an honest client meets when it logs in with the right password: the web's answer, and the gate's unless the
  // web brought no token or the gate closed the connection without a word.
  struct Login {
    std::string web;
    std::optional<pb::G2C_LoginGateGame> gate;

    bool IsIn() const { return gate && gate->error == 0; }
    std::string Told() const {
      const std::string atGate = gate ? fmt::format("the gate {} {}", gate->error, gate->message)
                                      : "the gate closed the connection without an answer";
      return fmt::format("the web answered {}, {}", web, atGate);
    }
  };
  // It connects once it has its token, as the client does.
  Login LogInAs(const std::string& name) {
    Login login{.web = PostLogin(LoginBody(name, "password"), server->WebToken()).second};
    if (const std::optional<std::string> token = TokenIn(login.web)) {
      Peer peer(*server);
      login.gate = peer.TryCall(pb::C2G_LoginGateGame{*token, "1.0.0"});
    }
    return login;
  }

  std::vector<std::unique_ptr<Idler>> Connect(int count) const {
    std::vector<std::unique_ptr<Idler>> idlers;
    for (int i = 0; i < count; ++i) idlers.push_back(std::make_unique<Idler>(PortOf(server->GameAddress())));
    return idlers;
  }

  // Keeps that many connections that never log in, each opened again as soon as the server closes it, until `done`.
  std::jthread Besiege(int count, std::atomic<bool>& done) const {
    return std::jthread([this, count, &done] {
      std::vector<std::unique_ptr<Idler>> idlers = Connect(count);
      for (const auto end = Clock::now() + 10s; !done && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        for (auto& idler : idlers) {
          if (idler->IsClosedWithin(0ms)) idler = std::make_unique<Idler>(PortOf(server->GameAddress()));
        }
      }
    });
  }

  // That many connections that send requests as fast as they can without logging in, each opened again as soon as the
  // server closes it, until `done`.
  std::vector<std::jthread> Pipeline(int count, std::atomic<bool>& done) const {
    std::string burst;
    for (int i = 0; i < 2048; ++i) burst += pb::WriteFrame(pb::C2G_HeartBeat{}) + pb::WriteFrame(pb::C2G_GetHeroList{});
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) {
      threads.emplace_back([this, burst, &done] {
        for (const auto end = Clock::now() + 10s; !done && Clock::now() < end;) {
          const Idler flooder(PortOf(server->GameAddress()));
          while (!done && !flooder.IsClosedWithin(0ms)) flooder.Send(burst);
        }
      });
    }
    return threads;
  }

  std::optional<Peer> player;
};

TEST_F(ServerFlood, TheOldestConnectionsThatHaveNotLoggedInGiveWayAndIdleOnesAreClosed) {
  // The player has room apart from the 16 that are logging in.
  const auto idlers = Connect(40);
  std::this_thread::sleep_for(kPrompt);
  for (size_t i = 0; i < idlers.size(); ++i) EXPECT_EQ(idlers[i]->IsClosedWithin(0ms), i < 40 - 16) << i;
  EXPECT_LT(Heartbeat(), kPrompt);

  // None of them logged in.
  EXPECT_TRUE(std::ranges::all_of(idlers, [](const auto& idler) { return idler->IsClosedWithin(1s); }));
  EXPECT_LT(Heartbeat(), kPrompt);
  std::optional<Peer> latecomer;
  Enter(latecomer, "latecomer");
}

TEST_F(ServerFlood, PlayersLogInThroughConnectionsThatNeverDoAndKeepTheirRoom) {
  std::atomic<bool> done = false;
  // As many as the room of those logging in, as a flood that holds it would keep; with more, they would push each other
  // out as fast as the machine goes.
  const std::jthread siege = Besiege(static_cast<int>(Limited().limits.loggingIn), done);
  std::this_thread::sleep_for(kPrompt);
  std::vector<std::optional<Peer>> players(31);
  for (size_t i = 0; i < players.size(); ++i) Enter(players[i], fmt::format("p{}", i));

  // The players' room is full now: a login over it ends its connection, and those in stay in.
  server->Prepare({.kind = Kind::Fresh, .name = "extra", .nickName = "extra"});
  const std::string token = GateToken("extra");
  Peer extra(*server);
  extra.Send(pb::WriteFrame(pb::C2G_LoginGateGame{token, "1.0.0"}));
  EXPECT_FALSE(extra.Receive());
  done = true;
  for (std::optional<Peer>& playing : players) EXPECT_EQ(playing->Call(pb::C2G_HeartBeat{}).error, 0);
  EXPECT_LT(Heartbeat(), kPrompt);
}

// However many connections log in with one token, the account keeps the newest; one without a role only until the time
// to create it has passed.
TEST_F(ServerFlood, AnAccountKeepsOneConnectionAndOneWithoutARoleOnlyForAWhile) {
  const std::string token = GateToken("holder");
  std::vector<std::unique_ptr<Peer>> holders;
  for (int i = 0; i < 40; ++i) {
    holders.push_back(std::make_unique<Peer>(*server));
    ASSERT_EQ(LogIn(*holders.back(), token).error, ErrorCode::ERR_NotNickUser);
  }
  // The same client, come back: the older connections go without a word, and none lingers.
  const auto lastLogin = Clock::now();
  for (size_t i = 0; i + 1 < holders.size(); ++i) EXPECT_FALSE(holders[i]->Receive()) << i;
  EXPECT_LT(Clock::now() - lastLogin, Limited().limits.frameTime + kPrompt);
  const std::string newcomerToken = GateToken("newcomer");
  Peer newcomer(*server);
  ASSERT_EQ(LogIn(newcomer, newcomerToken).error, ErrorCode::ERR_NotNickUser);
  EXPECT_EQ(newcomer.Call(pb::C2G_CreateRole{.playerBase = pb::PlayerBaseDataServer{.nickName = "新人"}}).error, 0);
  std::optional<Peer> latecomer;
  Enter(latecomer, "latecomer");

  Peer& holder = *holders.back();
  std::this_thread::sleep_for(Limited().limits.loginTime);
  EXPECT_EQ(holder.Call(pb::C2G_HeartBeat{}).error, 0);
  EXPECT_FALSE(holder.Receive());
  EXPECT_LT(Clock::now() - lastLogin, Limited().limits.roleTime + kPrompt);
  // Once its role is made, a connection is in the game.
  EXPECT_EQ(newcomer.Call(pb::C2G_HeartBeat{}).error, 0);
  EXPECT_LT(Heartbeat(), kPrompt);
}

TEST_F(ServerFlood, AFrameThatIsNotFinishedInTimeEndsItsConnection) {
  std::optional<Peer> slow;
  Enter(slow, "slow");
  const std::string heartbeat = pb::WriteFrame(pb::C2G_HeartBeat{});
  // A logged-in player may stay silent between frames, but not within one.
  std::this_thread::sleep_for(2 * Limited().limits.frameTime);
  EXPECT_EQ(slow->Call(pb::C2G_HeartBeat{}).error, 0);
  slow->Send(heartbeat.substr(0, 3));
  const auto start = Clock::now();
  EXPECT_FALSE(slow->Receive());
  EXPECT_LT(Clock::now() - start, Limited().limits.frameTime + kPrompt);

  // A byte now and then does not put off the login's deadline either.
  const Idler trickle(PortOf(server->GameAddress()));
  bool isClosed = false;
  const auto end = Clock::now() + 3 * Limited().limits.loginTime;
  for (size_t byte = 0; !isClosed && Clock::now() < end; ++byte) {
    trickle.Send(heartbeat.substr(byte % heartbeat.size(), 1));
    isClosed = trickle.IsClosedWithin(Limited().limits.loginTime / 3);
  }
  EXPECT_TRUE(isClosed);
  EXPECT_LT(Heartbeat(), kPrompt);
}

// Without descriptors an accept fails and leaves the connection waiting; trying again at once would spin.
TEST_F(ServerFlood, AFailedAcceptWaitsBeforeTheNextTry) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "The sanitizers' own checks need descriptors, and fail in a process that has none left.";
#endif
  Peer& playing = *player;
  const uint16_t port = PortOf(server->GameAddress());
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlimit wide = limit;
  limit.rlim_cur = 256;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  std::vector<int> spare;
  for (int copy; (copy = dup(0)) >= 0;) spare.push_back(copy);
  close(spare.back());
  spare.pop_back();
  // It takes the last descriptor, so that the server has none for it.
  const Idler waiting(port);
  ASSERT_TRUE(waiting.isConnected);

  timespec before{}, after{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  std::this_thread::sleep_for(500ms);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  const auto busy =
      std::chrono::seconds(after.tv_sec - before.tv_sec) + std::chrono::nanoseconds(after.tv_nsec - before.tv_nsec);
  const Milliseconds heartbeat = SlowestHeartbeat(playing);

  for (const int copy : spare) close(copy);
  setrlimit(RLIMIT_NOFILE, &wide);
  EXPECT_LT(Milliseconds(busy), 50ms);
  EXPECT_LT(heartbeat, kPrompt);
  // Once descriptors are free again, the waiting connection is taken, and closed since it never logs in.
  EXPECT_TRUE(waiting.IsClosedWithin(1s));
}

TEST_F(ServerFlood, SlowWebClientsDoNotKeepPlayersFromLoggingIn) {
  const uint16_t webPort = PortOf(server->LoginHost());
  std::vector<std::unique_ptr<Idler>> slow;
  for (int i = 0; i < 20; ++i) slow.push_back(std::make_unique<Idler>(webPort));
  const std::string header = "POST /quick/login HTTP/1.1\r\n";
  for (size_t byte = 0; byte < 3; ++byte) {
    for (const auto& client : slow) client->Send(header.substr(byte, 1));
    std::this_thread::sleep_for(Limited().limits.webReadTime / 2);
  }
  const auto start = Clock::now();
  std::optional<Peer> latecomer;
  Enter(latecomer, "latecomer");
  EXPECT_LT(Clock::now() - start, Limited().limits.webReadTime * 2);
  // Each pause longer than the limit costs the slow client its connection.
  EXPECT_TRUE(std::ranges::all_of(slow, [](const auto& client) { return client->IsClosedWithin(1s); }));
  EXPECT_LT(Heartbeat(), kPrompt);
}

TEST_F(ServerFlood, WebRequestsAreReadWholeHoweverTheyArrive) {
  const std::string body = R"({"uid":"player","token":"password","login_type":1})";
  const std::string login = fmt::format("POST /quick/login HTTP/1.1\r\nAuthorization: {}\r\nContent-Length: {}\r\n",
                                        server->WebToken(), body.size());
  struct Case {
    std::vector<std::string> pieces;
    // Before the last piece is sent, and at the end.
    std::string early, answer;
  };
  const Case cases[] = {
      {{login, "\r\n", body.substr(0, 5), body.substr(5)}, "", "HTTP/1.1 200 OK"},
      {{login + "Expect: 100-continue\r\n\r\n", body}, "HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 200 OK"},
      {{"POST /game/push HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}, "", "HTTP/1.1 411"},
      {{"POST /game/push HTTP/1.1\r\nContent-Length: 5000\r\n\r\n"}, "", "HTTP/1.1 413"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.pieces.front());
    const Idler client(PortOf(server->LoginHost()));
    for (size_t piece = 0; piece + 1 < test.pieces.size(); ++piece) client.Send(test.pieces[piece]);
    EXPECT_EQ(client.Answer(Limited().limits.webReadTime / 4), test.early);
    client.Send(test.pieces.back());
    const std::string answer = client.Answer(1s);
    EXPECT_TRUE(answer.starts_with(test.answer)) << answer;
    if (test.answer.ends_with("200 OK")) EXPECT_NE(answer.find(R"("token":")"), answer.npos) << answer;
  }
}

TEST_F(ServerFlood, WebClientsThatTrickleInAreCutOffAtTheDeadline) {
  const ServerOptions::Limits limits = Limited().limits;
  const uint16_t webPort = PortOf(server->LoginHost());
  // More of them than the web has threads, each sending a byte of a head that never ends, within the read time.
  std::vector<std::unique_ptr<Idler>> slow;
  for (int i = 0; i < 20; ++i) slow.push_back(std::make_unique<Idler>(webPort));
  const auto connected = Clock::now();
  std::vector<Milliseconds> closedAfter(slow.size());
  std::jthread trickle([&] {
    const std::string head = "POST /quick/login HTTP/1.1\r\nX-Padding: ";
    for (size_t byte = 0; std::ranges::count(closedAfter, Milliseconds{}) > 0 && Clock::now() < connected + 3s;
         ++byte) {
      for (size_t i = 0; i < slow.size(); ++i) {
        if (closedAfter[i] != Milliseconds{}) continue;
        slow[i]->Send(byte < head.size() ? head.substr(byte, 1) : "x");
        if (slow[i]->IsClosedWithin(0ms)) closedAfter[i] = Clock::now() - connected;
      }
      std::this_thread::sleep_for(limits.webReadTime / 2);
    }
  });
  std::this_thread::sleep_for(limits.webReadTime);

  const auto start = Clock::now();
  std::optional<Peer> latecomer;
  Enter(latecomer, "latecomer");
  const Milliseconds login = Clock::now() - start;
  EXPECT_LT(Heartbeat(), kPrompt);
  trickle.join();
  EXPECT_LT(login, limits.webReadTime * 2);
  for (const Milliseconds closed : closedAfter) {
    EXPECT_GT(closed, Milliseconds{});
    EXPECT_LT(closed, limits.webRequestTime + limits.webReadTime + kPrompt);
  }
}

TEST_F(ServerFlood, RequestsBeforeTheLoginDoNotSlowThePlayers) {
  std::atomic<bool> done = false;
  std::vector<std::jthread> flood = Pipeline(16, done);
  std::this_thread::sleep_for(kPrompt);
  // The quickest of a few, since a machine busy with other work can hold up any one of them.
  Milliseconds heartbeat{10s};
  for (int beat = 0; beat < 5; ++beat) heartbeat = std::min(heartbeat, Heartbeat());
  std::optional<Peer> latecomer;
  const auto start = Clock::now();
  Enter(latecomer, "latecomer");
  const Milliseconds login = Clock::now() - start;
  done = true;
  flood.clear();
  // A request that waited behind the flood's would take several times as long.
  EXPECT_LT(heartbeat, kPrompt / 2);
  EXPECT_LT(login, 2 * kPrompt);
}

// A hash takes 64 MiB while it runs. A flood of logins under new names waits for its turns to hash, rather than take
// that much for each of its threads; only a few wait, and not for long, and the rest are told to come back later.
TEST_F(ServerFlood, ALoginFloodHashesAFewPasswordsAtATimeAndTurnsTheRestAway) {
  RestartWithRealHashes();

  constexpr int kThreads = 24;
  constexpr size_t kHash = 64 << 20;
  const size_t resting = ResidentBytes();
  std::atomic<int> running = kThreads, logins = 0, given = 0, turnedAway = 0;
  std::mutex mutex;
  Milliseconds longest{0};
  std::vector<std::jthread> flood;
  for (int thread = 0; thread < kThreads; ++thread) {
    flood.emplace_back([&] {
      for (const auto end = Clock::now() + 1500ms; Clock::now() < end;) {
        const std::string body =
            fmt::format(R"({{"uid":"new{}","token":"password","server_id":1,"login_type":1}})", logins++);
        const auto start = Clock::now();
        const auto [status, answer] = PostLogin(body, server->WebToken());
        const Milliseconds took = Clock::now() - start;
        EXPECT_EQ(status, 200);
        // A refused login has a token too, which the gate refuses with the same text.
        const bool isGiven = answer.find("\"code\":0") != std::string::npos;
        (isGiven ? given : turnedAway) += 1;
        if (!isGiven) EXPECT_NE(answer.find("服务器繁忙"), std::string::npos) << answer;
        const std::scoped_lock lock(mutex);
        longest = std::max(longest, took);
      }
      --running;
    });
  }
  size_t peak = resting;
  for (; running > 0; std::this_thread::sleep_for(2ms)) peak = std::max(peak, ResidentBytes());
  flood.clear();
  EXPECT_LT(peak - resting, 3 * kHash) << "after " << logins << " logins";
  EXPECT_GT(given, 0);
  EXPECT_GT(turnedAway, 0);
  // A waiting login is bounded, not quick: 3 s of waiting, then a hash on a busy machine.
  EXPECT_LT(longest, 10s);
}

// Real password hashes, which take long by design. Logins of one name at once: one goes on, and each of the others is
// told that a login of the name is under way, at the gate as the client reads it.
TEST_F(ServerFlood, LoginsOfANameAtOnceAreToldThatOneIsUnderWay) {
  RestartWithRealHashes();
  server->Prepare({.kind = Kind::Fresh});
  constexpr int kAtOnce = 8;
  std::vector<std::string> tokens(kAtOnce);
  {
    std::latch start(kAtOnce);
    std::vector<std::jthread> logins;
    for (std::string& token : tokens) {
      logins.emplace_back([&] {
        start.arrive_and_wait();
        token = GateToken();
      });
    }
  }
  int underWay = 0;
  for (const std::string& token : tokens) {
    Peer peer(*server);
    const auto answer = LogIn(peer, token);
    if (answer.error == 0) continue;
    ++underWay;
    EXPECT_EQ(answer.error, ErrorCode::ERR_AccountOrPasswordError);
    EXPECT_EQ(answer.message, "该账号正在登录，请稍候");
  }
  EXPECT_GT(underWay, 0);
  EXPECT_LT(underWay, kAtOnce);
}

// Started under a soft limit of 1,024 open files, the server would run out of descriptors long before the hard limit.
TEST_F(ServerFlood, TheServerRaisesItsSoftLimitOfOpenFilesToTheHardOne) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlimit lowered{std::min<rlim_t>(1024, limit.rlim_max), limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  player.reset();
  server.emplace(Limited());
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_EQ(limit.rlim_cur, limit.rlim_max);
}

// Real password hashes, which take long by design.
TEST_F(ServerFlood, WrongPasswordsDoNotSlowThePlayers) {
  RestartWithRealHashes();
  Enter(player);

  constexpr int kThreads = 4;
  std::atomic<bool> flooding = true;
  std::atomic<int> tries = 0;
  std::mutex mutex;
  Milliseconds shortestTry{10s};
  std::vector<std::jthread> flood;
  for (int thread = 0; thread < kThreads; ++thread) {
    flood.emplace_back([&] {
      const auto end = Clock::now() + 10s;
      while (flooding && Clock::now() < end) {
        const auto start = Clock::now();
        GateToken("player", fmt::format("wrong{}", tries++));
        const std::scoped_lock lock(mutex);
        shortestTry = std::min<Milliseconds>(shortestTry, Clock::now() - start);
      }
    });
  }
  // The heartbeats begin once every thread has had a wrong password checked.
  while (tries < 2 * kThreads) std::this_thread::sleep_for(10ms);
  // The quickest of a few, since a machine busy with other work can hold up any one of them.
  Milliseconds heartbeat{10s};
  for (int beat = 0; beat < 5; ++beat) heartbeat = std::min(heartbeat, Heartbeat());
  flooding = false;
  flood.clear();
  // A heartbeat that waited for a hash would take about as long as a try. On a busy machine both take longer.
  EXPECT_LT(heartbeat, std::max(kPrompt, shortestTry / 2)) << "A wrong password took " << shortestTry.count() << " ms";
}

// Real password hashes. Whoever floods the logins of one account, of several, or of new names, the other accounts'
// logins have their turns, and a flooded account's owner is told why it is refused, at the gate as the client reads it.
TEST_F(ServerFlood, ALoginFloodTakesNoTurnsThatOtherAccountsNeed) {
  RestartWithRealHashes();
  Enter(player);
  constexpr int kOthers = 4;
  for (int other = 0; other < kOthers; ++other) {
    const std::string name = fmt::format("other{}", other);
    server->Prepare({.kind = Kind::Fresh, .name = name, .nickName = name});
  }
  struct Case {
    const char* flood;
    int accounts;  // None for new names.
    const char* password = "wrong";
  };
  // Anyone may make accounts of their own, and log in to them again and again.
  const Case cases[] = {{"wrong passwords for one account", 1},
                        {"for six", 6},
                        {"new names", 0},
                        {"right passwords for six accounts", 6, "password"}};
  std::atomic<int> tries = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.flood);
    const std::string flooded = fmt::format("flooded{}{}", test.accounts, test.password);
    for (int account = 0; account < test.accounts; ++account) {
      const std::string name = fmt::format("{}-{}", flooded, account);
      server->Prepare({.kind = Kind::Fresh,
                       .name = name,
                       .nickName = fmt::format("f{}{}{}", test.accounts, test.password[0], account)});
    }
    // What each flooded account, or all new names as one, has had of the flood: turns to hash its password, and
    // whether it has been turned away as a flood: told that it tried too often, or for new names that the server is
    // busy.
    struct Flooded {
      int turns = 0;
      bool isTurnedAway = false;
    };
    std::mutex mutex;
    std::map<std::string, Flooded> floodedNames;
    for (int account = 0; account < std::max(test.accounts, 1); ++account) {
      floodedNames[test.accounts == 0 ? "new" : fmt::format("{}-{}", flooded, account)] = {};
    }
    const auto countOf = [&](const std::function<bool(const Flooded&)>& which) {
      const std::scoped_lock lock(mutex);
      return std::ranges::count_if(floodedNames, [&](const auto& entry) { return which(entry.second); });
    };
    const auto isTurnedAway = [](const Flooded& name) { return name.isTurnedAway; };
    std::atomic<bool> flooding = true;
    std::vector<std::jthread> flood;
    for (int thread = 0; thread < 16; ++thread) {
      flood.emplace_back([&] {
        for (const auto end = Clock::now() + 40s; flooding && Clock::now() < end;) {
          const int at = tries++;
          const std::string name =
              test.accounts == 0 ? fmt::format("new{}", at) : fmt::format("{}-{}", flooded, at % test.accounts);
          const std::string answer = PostLogin(LoginBody(name, test.password), server->WebToken()).second;
          const char* refusal = test.accounts == 0 ? LoginTurns::kBusy : LoginTurns::kTooManyTries;
          const auto says = [&](const char* text) { return answer.find(text) != std::string::npos; };
          const std::scoped_lock lock(mutex);
          Flooded& counted = floodedNames[test.accounts == 0 ? "new" : name];
          counted.isTurnedAway = counted.isTurnedAway || says(refusal);
          if (!says(LoginTurns::kBusy) && !says(LoginTurns::kTooManyTries) && !says(LoginTurns::kLoginUnderWay)) {
            ++counted.turns;
          }
        }
      });
    }
    // A defence that is slow to see a flood lets it take the turns that the other accounts need until then. So they
    // log in once each flooded name has been turned away, or has had as many turns as a flood may take before that:
    // bounded in turns and not in time, since a machine busy with other work hashes slowly.
    const auto isBounded = [](const Flooded& name) { return name.isTurnedAway || name.turns >= kTurnsOfAFlood; };
    const auto start = Clock::now();
    while (countOf(isBounded) < std::ssize(floodedNames) && Clock::now() < start + 15s) {
      std::this_thread::sleep_for(10ms);
    }
    // What the flood had had when they began, for the message of a login that fails.
    const std::string took = [&] {
      const std::scoped_lock lock(mutex);
      std::vector<std::string> each;
      for (const auto& [name, counted] : floodedNames) {
        each.push_back(fmt::format("{} {} turns{}", name, counted.turns, counted.isTurnedAway ? ", turned away" : ""));
      }
      return fmt::format("the flood had by then: {}", fmt::join(each, "; "));
    }();
    for (int other = 0; other < kOthers; ++other) {
      const Login login = LogInAs(fmt::format("other{}", other));
      EXPECT_TRUE(login.IsIn()) << login.Told() << "; " << took;
    }
    EXPECT_LT(Heartbeat(), kPrompt);
    if (test.accounts == 1) {
      // An assertion would leave the flood running until its end.
      const Login owner = LogInAs(flooded + "-0");
      EXPECT_TRUE(owner.gate) << owner.Told();
      if (owner.gate) {
        EXPECT_EQ(owner.gate->error, ErrorCode::ERR_AccountOrPasswordError) << owner.Told();
        EXPECT_EQ(owner.gate->message, "尝试次数过多，请稍后再试");
      }
    }
    while (countOf(isTurnedAway) < std::ssize(floodedNames) && Clock::now() < start + 15s) {
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(countOf(isTurnedAway), std::ssize(floodedNames))
        << "some of the flooded names were still let in after 15 s";
    flooding = false;
    flood.clear();
    // Once the flood has stopped, its failures fade, and the owner is let in.
    if (test.accounts == 1) {
      Login owner;
      for (const auto end = Clock::now() + 8s; !owner.IsIn() && Clock::now() < end;
           std::this_thread::sleep_for(250ms)) {
        owner = LogInAs(flooded + "-0");
      }
      EXPECT_TRUE(owner.IsIn()) << owner.Told();
    }
  }
}

}  // namespace
}  // namespace gw::server
