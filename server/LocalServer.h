#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/PreparedAccount.h"
#include "server/ServerOptions.h"

namespace gw::server {

struct Account;
class GameServer;
class Player;
class Realm;
class WebServer;

// The login web service and the game server, listening on loopback for as long as this object lives.
class LocalServer {
 public:
  // Throws when the tables, the database or a port cannot be had.
  explicit LocalServer(const ServerOptions& options);
  ~LocalServer();

  // What a client's settings need. Both web services take the same token.
  std::string LoginHost() const;
  std::string PushUrl() const;
  std::string WebToken() const;
  // What the channel signs its payment notices with.
  std::string PaySecret() const;
  // The address that the server list gives.
  std::string GameAddress() const;

  // The rest is for tests.

  // Faults and the request log.
  GameServer& Game() { return *game; }
  WebServer& Web() { return *web; }

  // In seconds since 1970. Once set, the clock stands until it is set again.
  void SetTime(int64_t seconds);
  int64_t Now() const;

  // Creates the login and its role, and returns the userid.
  int64_t Prepare(const PreparedAccount& wanted);
  Account Read(const std::string& name = PreparedAccount().name);
  // A connected client gets the pushes for what changed.
  void Edit(const std::function<void(Player&)>& change, const std::string& name = PreparedAccount().name);

 private:
  std::unique_ptr<Realm> realm;
  std::unique_ptr<GameServer> game;
  std::unique_ptr<WebServer> web;
};

}  // namespace gw::server
