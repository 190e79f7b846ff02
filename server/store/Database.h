#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace gw::server {

// An SQLite file. Every failure throws std::runtime_error.
class Database {
 public:
  // Texts are stored as blobs, so that any bytes come back as they went in.
  using Parameter = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // An empty path gives a database in memory. Throws, naming the file, when it cannot be written or is damaged.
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
  void RefuseIfDamaged();
  void Check(bool succeeded) const;

  std::string name;  // For the messages.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace gw::server
