#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <random>

#include "proto/Frame.h"
#include "server/Feature.h"
#include "server/PreparedAccount.h"
#include "server/ServerOptions.h"
#include "server/store/AccountStore.h"
#include "server/store/LoginTurns.h"
#include "server/store/Secrets.h"

namespace gw {
class ConfigManager;
}

namespace gw::server {

// Who is at the other end of a connection. The userid is 0 before the gate login, and the caller is in the game once
// the account has a role.
struct Caller {
  int64_t userid = 0;
  std::string tokenDigest;
  bool hasRole = false;
};

// The frames that a request gives rise to.
struct Reply {
  std::string answer;
  std::string pushes;
  Pushes order = Pushes::AfterAnswer;
};

// What a web login answers. A login refused before its password was checked has the reason, and a token that the gate
// refuses with it, since only the gate's text reaches the player.
struct WebAnswer {
  std::string token;
  std::optional<std::string> refusal;
};

// The game without its sockets: the tables, the accounts, and one transaction for each request. Any thread may call.
class Realm {
 public:
  // Reads the tables, opens the store and fills its ranking table if it has none. Changes no mode until CompleteStart.
  explicit Realm(const ServerOptions& options);
  ~Realm();

  // Once the whole start has passed, the ports among it: see AccountStore::CompleteStart.
  void CompleteStart() { store.CompleteStart(); }

  // A gate token. For a wrong password it is one that the gate refuses, since only the gate's text reaches the player.
  WebAnswer WebLogin(const Credentials& credentials);
  // Always answers, if only with a refusal.
  Reply Serve(Caller& caller, pb::Message& request);
  static Reply Refuse(const pb::Message& request, int code, std::string_view text);

  // Changes a role outside any request, and returns the pushes for its client.
  std::string Edit(int64_t userid, const std::function<void(Player&)>& change);
  int64_t UseridOf(std::string_view name);
  int64_t Prepare(const PreparedAccount& wanted);

  int64_t Now() const;
  void SetTime(int64_t seconds) { stoppedAt = seconds; }

 private:
  // The login's id, or nothing for a wrong password. The first use of a name creates the login.
  std::optional<int64_t> Authenticate(const Credentials& credentials);
  WebAnswer RefusedWebLogin(std::string_view reason) const;
  Reply Dispatch(Caller& caller, pb::Message& request);
  Reply LogIn(Caller& caller, pb::Message& request);
  Reply CreateRole(Caller& caller, pb::Message& request);
  Player Open(Account account);
  Player Open(int64_t userid);
  // Stores the account with its places on the ranking boards, so that they are never older than it.
  void Save(Player& player);
  void Rank(const Account& account);

  const ServerOptions options;
  const std::unique_ptr<ConfigManager> tables;
  std::atomic<int64_t> stoppedAt = 0;
  std::mutex mutex;
  AccountStore store;
  std::mt19937 random;
  LoginTurns turns;
  const RefusalTokens refusalTokens;
};

}  // namespace gw::server
