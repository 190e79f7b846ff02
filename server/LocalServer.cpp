#include "server/LocalServer.h"

#include <fmt/format.h>

#include "server/Player.h"
#include "server/Realm.h"
#include "server/network/GameServer.h"
#include "server/network/WebServer.h"

namespace gw::server {

LocalServer::LocalServer(const ServerOptions& options)
    : realm(std::make_unique<Realm>(options)),
      game(std::make_unique<GameServer>(*realm, options)),
      web(std::make_unique<WebServer>(*realm, *game, options)) {}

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
