#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/store/DataFolder.h"

struct sqlite3;

namespace gw::server {

// A write that found no room left on the disk.
struct DiskFull : std::runtime_error {
  using runtime_error::runtime_error;
};

// An SQLite file. Every failure throws std::runtime_error, and DiskFull when the disk is full.
class Database {
 public:
  // Texts are stored as blobs, so that any bytes come back as they went in.
  using Parameter = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // Makes every file that SQLite opens its owner's alone whatever the umask, and lets a name lead through a
  // descriptor. Called once by each program's main, before any thread starts, since SQLite's table of system calls is
  // the process's own; a database file opened without it throws.
  static void SetUpFiles();

  // The file and the journals that SQLite keeps beside it.
  static std::vector<std::string> FilesOf(std::string_view file);

  // Called by the folder's holder before the database opens. A wal-index (`-shm`) that others may open is taken away:
  // another user who opened it could hold its locks for ever, and keep every later start out. SQLite makes it anew
  // from the write-ahead log, which stays. Says so in the log.
  static void DropOpenIndex(const DataFolder& folder, std::string_view file);

  // A file of the data folder, which outlives the database and has checked FilesOf(file) among its own. Throws, naming
  // the file, when it cannot be written or is damaged. It and its journals are made for their owner alone.
  Database(const DataFolder& folder, std::string_view file);
  // The same, the file's folder opened as the data folder is. An empty path gives a database in memory.
  explicit Database(const std::filesystem::path& file);

  // Runs one statement. Its text is a literal: values only ever enter as parameters.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

  // Rolls back unless it was committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void Commit();

   private:
    Database& database;
    bool committed = false;
  };

 private:
  void Open(const DataFolder& folder, std::string_view file);
  void RefuseIfDamaged();
  void Check(bool succeeded) const;

  std::unique_ptr<DataFolder> ownFolder;
  std::string name;  // For the messages.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace gw::server
