/*
 * Checks web requests, a raw TCP client and what is stored on disk against real loopback sockets,
 * files and a child process. Web and TCP work runs in the background, so those tests wait for a
 * counter or poll before they look at results. The storage tests share one folder that survives a
 * restart of the engine, which tells what is kept on disk from what lives in memory. PATH and the
 * thread's signal mask belong to the whole test run, so the test that changes them puts them back.
 */
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "engine/core/StopSignals.h"
#include "engine/io/Application.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Preferences.h"
#include "engine/io/TcpClient.h"
#include "tests/support/LoopbackHttp.h"

namespace gw {
namespace {

using Http = LoopbackHttpTest;

TEST_F(Http, CarriesHeadersAndBodiesAndTellsAStatusFromAFailure) {
  http.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("Authorization") + request.body, "text/plain");
  });
  const std::string base = Serve();
  // Zero bytes, so a body handled as a C string would arrive empty.
  const std::string body(3'000'000, '\0');
  const auto echo =
      HttpClient::Send({base + "/echo", {{"Authorization", "key"}, {"Content-Type", "text/plain"}}, body});
  const auto missing = HttpClient::Send({base + "/missing"});
  const auto localFile = HttpClient::Send({"file:///etc/hostname"});
  // The address that cannot be fetched counts as in flight too, until the wait below has settled
  // it.
  EXPECT_EQ(InFlight::Requests(), 3);
  ASSERT_TRUE(Await([] { return InFlight::Requests() == 0; }));

  EXPECT_TRUE(echo.Result().body == "key" + body);
  // A 404 is an answer and comes back as a status; without an answer, Result() throws.
  EXPECT_EQ(missing.Result().status, 404);
  EXPECT_THROW(localFile.Result(), HttpError);
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

// Gives up after 10,000 rounds of at least 1 ms, so a stuck connection fails the test instead of
// hanging it. Nothing is polled after the loop: the last text must be handed out no later than the
// poll after which IsClosed() is true.
std::string PollUntilClosed(TcpClient& client) {
  std::string received;
  for (int i = 0; i < 10'000 && !client.IsClosed(); ++i) {
    received += client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return received;
}

TEST(Tcp, SendsWhatWasQueuedEarlyAndGetsThePeersLastWords) {
  asio::io_context context;
  // Port 0 lets the system pick a free port. The acceptor listens from here on, so the client can
  // connect before accept() is called.
  asio::ip::tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
  const int port = acceptor.local_endpoint().port();
  const std::string message(8'000'000, 'x');
  TcpClient client("127.0.0.1", port);
  client.Send(message);
  // read() blocks until the whole message is in, and the socket closes when the lambda returns,
  // right behind the reply.
  std::jthread peer([&] {
    auto socket = acceptor.accept();
    std::string received(message.size(), ' ');
    asio::read(socket, asio::buffer(received));
    asio::write(socket, asio::buffer(std::string(received == message ? "bye" : "garbled")));
  });
  EXPECT_EQ(PollUntilClosed(client), "bye");
  EXPECT_EQ(client.Error(), 0);

  acceptor.close();
  TcpClient refused("127.0.0.1", port);
  PollUntilClosed(refused);
  EXPECT_EQ(refused.Error(), ECONNREFUSED);
  // The host must be a numeric address and the port at most 65535; both are refused in the
  // constructor, before a connection is tried.
  EXPECT_THROW(TcpClient("localhost", port), std::invalid_argument);
  EXPECT_THROW(TcpClient("127.0.0.1", 70000), std::invalid_argument);
}

class Storage : public EngineTest {
 protected:
  Storage() { Restart(); }
  ~Storage() override {
    // The engine goes first, so nothing that it saves while ending can bring the folder back.
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  void Restart() {
    // emplace() ends the old engine before it builds the next, so the new one finds what the old
    // one saved.
    engine.emplace();
    Application::Configure({.dataFolder = folder});
  }

  const std::filesystem::path folder = fmt::format("{}gravelwyn-storage-{}", testing::TempDir(), getpid());
};

TEST_F(Storage, PreferencesAndTheDeviceIdOutliveTheApplicationButSecretsWithoutAKeyringDoNot) {
  Preferences::SetInt("music_on", 40);
  Preferences::SetFloat("speed", 2);
  Preferences::SetString("nickname", "阿石");
  CredentialStore::Set("LOGIN_TOKEN", "hush");
  EXPECT_EQ(CredentialStore::Get("LOGIN_TOKEN"), "hush");
  const std::string device = Application::DeviceId();
  Restart();

  EXPECT_EQ(Preferences::GetInt("music_on", 100), 40);
  EXPECT_EQ(Preferences::GetFloat("speed"), 2);
  EXPECT_EQ(Preferences::GetString("nickname"), "阿石");
  // A value of another type gives the default and is not converted.
  EXPECT_EQ(Preferences::GetInt("nickname", 7), 7);
  EXPECT_EQ(Application::DeviceId(), device);
  EXPECT_EQ(CredentialStore::Get("LOGIN_TOKEN"), "");
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndChangesAreSavedWithoutQuitting) {
  // The closing brace is missing. The engine was configured before this write, so preferences must
  // be read on first use for the damage to be noticed.
  WriteFileAtomically(folder / "preferences.json", R"({"music_on": 4)");
  EXPECT_EQ(Preferences::GetInt("music_on", 100), 100);
  EXPECT_EQ(ReadFile(folder / "preferences.json.damaged"), R"({"music_on": 4)");

  Preferences::SetInt("music_on", 55);
  StepSeconds(1.1f);
  EXPECT_THAT(ReadFile(folder / "preferences.json").value_or(""), testing::HasSubstr("55"));
}

TEST_F(Storage, OnlyWebAddressesAreOpened) {
  for (const char* url : {"", "--help", "file:///etc/passwd", "https://example.org/a;b"}) Application::OpenUrl(url);
  EXPECT_THAT(Application::OpenedUrls(), testing::ElementsAre("https://example.org/a;b"));
}

// The game holds SIGINT and SIGTERM in all its threads for itself; the browser that it starts must not inherit that.
TEST_F(Storage, TheBrowserStartsWithTheStopSignalsLetThrough) {
  const std::filesystem::path programs = folder / "programs";
  std::filesystem::create_directories(programs);
  // Stands in for the desktop's opener, and writes down the signals that it was started with blocked. Not a shell
  // script, as the shell clears the mask that it was given.
  WriteFileAtomically(programs / "xdg-open", R"(#!/usr/bin/python3
import os, sys
with open(sys.argv[0] + '.new', 'w') as out:
    out.write(next(line for line in open('/proc/self/status') if line.startswith('SigBlk')))
os.replace(sys.argv[0] + '.new', sys.argv[0] + '.blocked')
)");
  std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", fmt::format("{}:{}", programs.string(), path).c_str(), 1);
  sigset_t before;
  // With a null set this only reads the mask.
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  BlockStopSignals();
  Application::Configure({.dataFolder = folder, .useDesktop = true});
  // A child inherits the mask of the thread that starts it, so the signals must be blocked by now.
  Application::OpenUrl("https://example.org/");
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  setenv("PATH", path.c_str(), 1);

  std::optional<std::string> blocked;
  for (int tries = 0; tries < 500 && !(blocked = ReadFile(programs / "xdg-open.blocked")); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(blocked) << "the browser was not started";
  // Signal n is bit n - 1 of this hexadecimal mask: SIGINT (2) is 0x2 and SIGTERM (15) is 0x4000.
  const uint64_t mask = std::stoull(blocked->substr(blocked->find(':') + 1), nullptr, 16);
  EXPECT_EQ(mask & ((1u << (SIGINT - 1)) | (1u << (SIGTERM - 1))), 0u) << *blocked;
}

}  // namespace
}  // namespace gw
