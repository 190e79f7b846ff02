#pragma once

#include <functional>
#include <optional>

#include "server/Account.pb.h"
#include "server/store/Database.h"
#include "server/store/FolderLock.h"
#include "server/store/Standing.h"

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

  // Changes no mode: a start that is refused before CompleteStart leaves every mode as it found it, and takes away a
  // lock that it made. Opening the database may still have set its journal mode, brought its tables up to date and
  // made those that were missing.
  explicit AccountStore(const std::filesystem::path& dataDir);

  // For a start that has passed, and only then: makes the folder and its files, the journals among them, the owner's
  // alone, a lock that others could open a new one among them, and from then on a clean stop takes the lock away.
  void CompleteStart();

  Database::Transaction Begin() { return Database::Transaction(database); }

  std::optional<Login> FindPasswordHash(const Credentials& credentials);
  // The new login's id, or nothing when the name is taken.
  std::optional<int64_t> AddLogin(const Credentials& credentials, std::string_view passwordHash);
  std::optional<int64_t> FindLogin(std::string_view name, int kind);

  std::string IssueToken(int64_t userid);
  std::optional<Admission> RedeemToken(std::string_view token);

  std::optional<Account> Load(int64_t userid);
  void Save(const Account& account);
  // Whether a stored name has the same folded form: "café" composed or not, in capitals or full width, is one name.
  bool IsNickNameTaken(std::string_view nickName);

  // The ranking boards, kept beside the roles so that a board is read without decoding any account. A database made
  // before them has them filled from its accounts by `rank`, once, in the transaction that makes them.
  void MakeStandings(const std::function<void(const Account&)>& rank);
  // Nothing takes the role off the board.
  void Rank(int board, int64_t userid, const std::optional<Standing>& standing);
  // The entries of the first `count` roles on the board, ties in the order of their userids, leaving out `excluded`.
  std::vector<std::string> Standings(int board, Order order, int64_t count, int64_t excluded = 0);

 private:
  static Account Decode(const Database::Row& role);

  // None for a store in memory. The folder is checked before the lock is taken, and the lock is held from before the
  // database is opened until after it is closed.
  std::unique_ptr<DataFolder> folder;
  std::unique_ptr<FolderLock> lock;
  Database database;
};

}  // namespace gw::server
