#pragma once

#include <optional>

#include "server/Account.pb.h"
#include "server/store/Database.h"
#include "server/store/FolderLock.h"

namespace gw::server {

// Who logs in: an account typed on the login screen, or a user of the channel. Each kind has its own names.
struct Credentials {
  static constexpr int kTyped = 1;
  static constexpr int kChannel = 3;

  std::string name;
  std::string password;
  int kind = kTyped;
};

// Logins, their gate tokens and their roles. A role's userid is the id of its login.
class AccountStore {
 public:
  struct Admission {
    int64_t userid = 0;
    bool isReconnect = false;  // The token has been used before.
  };

  struct Login {
    int64_t userid = 0;
    std::string passwordHash;
  };

  explicit AccountStore(const std::filesystem::path& dataDir);

  Database::Transaction Begin() { return Database::Transaction(database); }

  std::optional<Login> FindPasswordHash(const Credentials& credentials);
  // The new login's id, or nothing when the name is taken.
  std::optional<int64_t> AddLogin(const Credentials& credentials, std::string_view passwordHash);
  std::optional<int64_t> FindLogin(std::string_view name, int kind);

  std::string IssueToken(int64_t userid);
  std::optional<Admission> RedeemToken(std::string_view token);

  std::optional<Account> Load(int64_t userid);
  std::vector<Account> LoadAllBut(int64_t userid);
  void Save(const Account& account);
  // Whether a stored name has the same folded form: "café" composed or not, in capitals or full width, is one name.
  bool IsNickNameTaken(std::string_view nickName);

 private:
  static Account Decode(const Database::Row& role);

  FolderLock lock;
  Database database;
};

}  // namespace gw::server
