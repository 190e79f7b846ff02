#include "server/store/AccountStore.h"

#include "engine/core/Strings.h"
#include "proto/Wire.h"
#include "server/ServerLog.h"
#include "server/store/Secrets.h"

namespace gw::server {
namespace {

constexpr int64_t kTokensKept = 8;
// Accounts decoded at a time while the boards are first filled, so that a large database is never read whole.
constexpr int64_t kRolesPerPage = 64;

constexpr const char* kDatabaseFile = "accounts.sqlite";

// What the server keeps in its data folder.
std::vector<std::string> OwnFiles() {
  std::vector<std::string> files = Database::FilesOf(kDatabaseFile);
  files.emplace_back(FolderLock::kFile);
  files.emplace_back(FolderLock::kNewFile);
  return files;
}

// Names are compared by their folded form, which roles stored by an earlier server get here. Two of those may fold
// alike, so the index cannot be unique: CreateRole refuses a name that folds onto any stored one.
void AddFoldedNames(Database& database) {
  Database::Transaction transaction(database);
  if (database.Run("SELECT 1 FROM pragma_table_info('roles') WHERE name = 'folded_name'").empty()) {
    database.Run("ALTER TABLE roles ADD COLUMN folded_name BLOB");
  }
  for (const auto& role : database.Run("SELECT userid, nick_name FROM roles WHERE folded_name IS NULL")) {
    database.Run("UPDATE roles SET folded_name = ? WHERE userid = ?", {FoldedForm(role.at(1)), ParseInt64(role.at(0))});
  }
  database.Run("CREATE INDEX IF NOT EXISTS roles_by_folded_name ON roles (folded_name)");
  transaction.Commit();
}

void MakeTables(Database& database) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS logins (userid INTEGER PRIMARY KEY, kind INTEGER NOT NULL, name BLOB NOT NULL,"
      " password_hash BLOB NOT NULL, UNIQUE (kind, name))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS tokens (serial INTEGER PRIMARY KEY, digest BLOB NOT NULL UNIQUE,"
      " userid INTEGER NOT NULL, uses INTEGER NOT NULL DEFAULT 0)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS roles (userid INTEGER PRIMARY KEY, nick_name BLOB NOT NULL UNIQUE,"
      " account BLOB NOT NULL)");
  AddFoldedNames(database);
}

// Once the lock is held, since two servers would both write the database.
Database OpenDatabase(const DataFolder* folder) {
  if (folder) Database::DropOpenIndex(*folder, kDatabaseFile);
  Database database = folder ? Database(*folder, kDatabaseFile) : Database(std::filesystem::path());
  MakeTables(database);
  return database;
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& dataDir)
    : folder(dataDir.empty() ? nullptr : std::make_unique<DataFolder>(dataDir, OwnFiles())),
      lock(folder ? std::make_unique<FolderLock>(*folder) : nullptr),
      database(OpenDatabase(folder.get())) {}

// The lock first, so that no descriptor that others opened on it outlasts the start, and the folder last.
void AccountStore::CompleteStart() {
  if (!folder) return;
  lock->KeepFromOthers();
  folder->KeepFromOthers();
  lock->CompleteStart();
}

std::optional<AccountStore::Login> AccountStore::FindPasswordHash(const Credentials& credentials) {
  const auto rows = database.Run("SELECT userid, password_hash FROM logins WHERE kind = ? AND name = ?",
                                 {credentials.kind, credentials.name});
  if (rows.empty()) return std::nullopt;
  return Login{ParseInt64(rows[0][0]), rows[0][1]};
}

std::optional<int64_t> AccountStore::AddLogin(const Credentials& credentials, std::string_view passwordHash) {
  const auto rows = database.Run(
      "INSERT INTO logins (kind, name, password_hash) VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING userid",
      {credentials.kind, credentials.name, passwordHash});
  if (rows.empty()) return std::nullopt;
  return ParseInt64(rows[0][0]);
}

std::optional<int64_t> AccountStore::FindLogin(std::string_view name, int kind) {
  const auto rows = database.Run("SELECT userid FROM logins WHERE kind = ? AND name = ?", {kind, name});
  if (rows.empty()) return std::nullopt;
  return ParseInt64(rows[0][0]);
}

std::string AccountStore::IssueToken(int64_t userid) {
  std::string token = RandomToken();
  database.Run("INSERT INTO tokens (digest, userid) VALUES (?, ?)", {Digest(token), userid});
  database.Run(
      "DELETE FROM tokens WHERE serial IN"
      " (SELECT serial FROM tokens WHERE userid = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
      {userid, kTokensKept});
  return token;
}

std::optional<AccountStore::Admission> AccountStore::RedeemToken(std::string_view token) {
  const auto rows =
      database.Run("UPDATE tokens SET uses = uses + 1 WHERE digest = ? RETURNING userid, uses", {Digest(token)});
  if (rows.empty()) return std::nullopt;
  return Admission{ParseInt64(rows[0][0]), ParseInt64(rows[0][1]) > 1};
}

std::optional<Account> AccountStore::Load(int64_t userid) {
  const auto rows = database.Run("SELECT userid, nick_name, account FROM roles WHERE userid = ?", {userid});
  if (rows.empty()) return std::nullopt;
  return Decode(rows[0]);
}

// Names the account whose record cannot be read, so that its owner can be found and the record mended.
Account AccountStore::Decode(const Database::Row& role) {
  try {
    return pb::Decode<Account>(role.at(2));
  } catch (const pb::DecodeError& error) {
    throw std::runtime_error(
        fmt::format("the record of account {} ({}) is damaged: {}", role.at(0), role.at(1), error.what()));
  }
}

void AccountStore::Save(const Account& account) {
  database.Run(
      "INSERT INTO roles (userid, nick_name, folded_name, account) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (userid) DO UPDATE SET nick_name = ?2, folded_name = ?3, account = ?4",
      {account.base->userid, account.base->nickName, FoldedForm(account.base->nickName), pb::Encode(account)});
}

bool AccountStore::IsNickNameTaken(std::string_view nickName) {
  return !database.Run("SELECT 1 FROM roles WHERE folded_name = ?", {FoldedForm(nickName)}).empty();
}

void AccountStore::MakeStandings(const std::function<void(const Account&)>& rank) {
  Database::Transaction transaction(database);
  if (!database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'standings'").empty()) return;
  database.Run(
      "CREATE TABLE standings (board INTEGER NOT NULL, userid INTEGER NOT NULL, figure INTEGER NOT NULL,"
      " entry BLOB NOT NULL, PRIMARY KEY (board, userid))");
  database.Run("CREATE INDEX standings_by_figure ON standings (board, figure, userid)");
  for (int64_t last = 0;;) {
    const auto rows = database.Run(
        "SELECT userid, nick_name, account FROM roles WHERE userid > ? ORDER BY userid LIMIT ?", {last, kRolesPerPage});
    if (rows.empty()) break;
    for (const auto& row : rows) {
      std::optional<Account> account;
      try {
        account = Decode(row);
      } catch (const std::runtime_error& failure) {
        // It ranks again once mended and saved.
        WriteLog("server: {}; it is left off the ranking boards", failure.what());
      }
      if (account) rank(*account);
    }
    last = ParseInt64(rows.back().at(0));
  }
  transaction.Commit();
}

void AccountStore::Rank(int board, int64_t userid, const std::optional<Standing>& standing) {
  if (!standing) {
    database.Run("DELETE FROM standings WHERE board = ? AND userid = ?", {board, userid});
    return;
  }
  // An unchanged place is not written again.
  database.Run(
      "INSERT INTO standings VALUES (?1, ?2, ?3, ?4) ON CONFLICT (board, userid) DO UPDATE SET figure = ?3, entry = ?4"
      " WHERE figure IS NOT ?3 OR entry IS NOT ?4",
      {board, userid, standing->figure, standing->entry});
}

std::vector<std::string> AccountStore::Standings(int board, Order order, int64_t count, int64_t excluded) {
  const auto rows =
      order == Order::LowestFirst
          ? database.Run("SELECT entry FROM standings WHERE board = ? AND userid != ? ORDER BY figure, userid LIMIT ?",
                         {board, excluded, count})
          : database.Run(
                "SELECT entry FROM standings WHERE board = ? AND userid != ? ORDER BY figure DESC, userid LIMIT ?",
                {board, excluded, count});
  std::vector<std::string> entries;
  for (const auto& row : rows) entries.push_back(row.at(0));
  return entries;
}

}  // namespace gw::server
