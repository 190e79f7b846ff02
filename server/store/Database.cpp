#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace gw::server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  const auto bytes = std::get<std::string_view>(parameter);
  return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
  connection.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
  // It holds password hashes. SQLite gives its journals the same permissions.
  using std::filesystem::perms;
  if (!file.empty()) std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  Run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter) == SQLITE_OK);

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(result == SQLITE_DONE);
  return rows;
}

void Database::Check(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection.get())));
}

Database::Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  if (!committed) sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  database.Run("COMMIT");
  committed = true;
}

}  // namespace gw::server
