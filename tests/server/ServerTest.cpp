#include "tests/server/ServerTest.h"

#include <httplib.h>
#include <signal.h>

#include "engine/io/Content.h"

namespace gw::server {

Peer::Peer(const std::string& hostAndPort) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
  const auto port = static_cast<uint16_t>(ParseInt(Split(hostAndPort, ':').back()));
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const timeval patience{.tv_sec = 30};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

Peer::~Peer() { close(socket); }

void Peer::Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::optional<pb::Frame> Peer::Receive() {
  for (;;) {
    if (auto frame = reader.Next()) return frame;
    char buffer[4096];
    const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
    if (size < 0 && errno == EAGAIN) throw std::runtime_error("the server is silent");
    if (size <= 0) return std::nullopt;
    reader.Append({buffer, static_cast<size_t>(size)});
  }
}

ServerOptions ServerTest::Options(const std::filesystem::path& dataDir) {
  return {.contentDir = Content::DefaultFolder(),
          .dataDir = dataDir,
          .seed = 1,
          .utcOffset = 0,
          .cheapPasswordHashes = true};
}

std::pair<int, std::string> PostLogin(const std::string& host, const std::string& body,
                                      const std::string& accessToken) {
  httplib::Client client(host);
  const auto result = client.Post("/quick/login", {{"Authorization", accessToken}}, body, "application/json");
  if (!result) throw std::runtime_error("the web service did not answer");
  return {result->status, result->body};
}

std::string LoginBody(const std::string& name, const std::string& password) {
  return fmt::format(R"({{"uid":"{}","token":"{}","server_id":1,"login_type":1}})", name, password);
}

std::optional<std::string> TokenIn(const std::string& answer) {
  const std::vector<std::string> pieces = Split(answer, '"');
  const auto key = std::ranges::find(pieces, "token");
  if (pieces.end() - key < 3) return std::nullopt;
  return key[2];
}

std::string GateToken(const std::string& host, const std::string& accessToken, const std::string& name,
                      const std::string& password) {
  const std::string answer = PostLogin(host, LoginBody(name, password), accessToken).second;
  std::optional<std::string> token = TokenIn(answer);
  if (!token) throw std::runtime_error("the web login brought no token: " + answer);
  return *std::move(token);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  output_ = popen(fmt::format("echo $$; exec '{}' --data-dir '{}' --token {} --pay-secret {}", program.string(),
                              dataDir.string(), kToken, kToken)
                      .c_str(),
                  "r");
  pid_ = ParseInt(LastWordOfLine());
  loginHost = LastWordOfLine();
  gameAddress = LastWordOfLine();
}

ServerProcess::~ServerProcess() {
  Kill();
  pclose(output_);
}

void ServerProcess::Kill() const { kill(pid_, SIGKILL); }

std::string ServerProcess::LastWordOfLine() {
  char line[256];
  if (!fgets(line, sizeof line, output_)) throw std::runtime_error("the server did not start");
  return Words(line).back();
}

void ServerTest::Enter(const PreparedAccount& account) {
  server->Prepare(account);
  ASSERT_EQ(LogIn(peer, GateToken()).error, 0);
}

}  // namespace gw::server
