#include "server/LocalServer.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include "server/Player.h"
#include "server/Realm.h"
#include "server/ServerLog.h"
#include "server/network/GameServer.h"
#include "server/network/WebServer.h"

namespace gw::server {
namespace {

// Each connection takes a descriptor. Under a soft limit of 1,024, as programs are often started, a flood of slow web
// clients takes them all long before the hard limit would. Every part of the server waits on its sockets with epoll or
// poll, never select, so descriptors past 1,024 are safe.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  const rlim_t soft = limit.rlim_cur;
  limit.rlim_cur = limit.rlim_max;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
    WriteLog("server: cannot raise the limit of open files from {} to {}: {}", soft, limit.rlim_max, strerror(errno));
  }
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : realm(std::make_unique<Realm>(options)),
      game(std::make_unique<GameServer>(*realm, options)),
      web(std::make_unique<WebServer>(*realm, *game, options)) {
  RaiseOpenFileLimit();
  // Once both ports listen, so that a start refused at a port, at the content or at a full disk changes no mode; and
  // before any connection is taken, so that no start that is then refused answers a request.
  realm->CompleteStart();
  game->Serve();
  web->Serve();
}

LocalServer::~LocalServer() = default;

std::string LocalServer::LoginHost() const { return fmt::format("http://127.0.0.1:{}", web->Port()); }

std::string LocalServer::PushUrl() const { return LoginHost() + "/game/push"; }

std::string LocalServer::WebToken() const { return web->Token(); }

std::string LocalServer::PaySecret() const { return web->PaySecret(); }

std::string LocalServer::GameAddress() const { return fmt::format("127.0.0.1:{}", game->Port()); }

void LocalServer::SetTime(int64_t seconds) { realm->SetTime(seconds); }

int64_t LocalServer::Now() const { return realm->Now(); }

int64_t LocalServer::Prepare(const PreparedAccount& wanted) { return realm->Prepare(wanted); }

Account LocalServer::Read(const std::string& name) {
  Account account;
  Edit([&](Player& player) { account = player.account; }, name);
  return account;
}

void LocalServer::Edit(const std::function<void(Player&)>& change, const std::string& name) {
  const int64_t userid = realm->UseridOf(name);
  game->Push(userid, realm->Edit(userid, change));
}

}  // namespace gw::server
