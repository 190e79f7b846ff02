#include "server/store/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Strings.h"
#include "server/ServerLog.h"
#include "server/store/LockHolder.h"
#include "server/store/OwnFiles.h"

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

using OpenCall = int (*)(const char*, int, int);
using ChangeModeCall = int (*)(int, mode_t);
OpenCall systemOpen = nullptr;
ChangeModeCall systemChangeMode = nullptr;

// SQLite makes a journal with the database's mode, and gives an empty one that mode again: beside an earlier version's
// database that others may read, they could open the journals before the start has made them private, and read on
// through what they opened. So what SQLite makes is its owner's alone from the moment it exists, whatever the umask,
// and no change of mode gives others what the file does not give them already.
int OpenForOwner(const char* file, int flags, int mode) { return systemOpen(file, flags, mode & S_IRWXU); }

int ChangeModeForOwner(int descriptor, mode_t mode) {
  struct stat status{};
  if (fstat(descriptor, &status) != 0) return -1;
  return systemChangeMode(descriptor, mode & (status.st_mode | S_IRWXU));
}

// SQLite's unix layer keeps one table of system calls for all of its file layers, so this holds for every file that
// SQLite makes in the process.
bool MakeFilesForOwner(sqlite3_vfs& vfs) {
  systemOpen = reinterpret_cast<OpenCall>(vfs.xGetSystemCall(&vfs, "open"));
  systemChangeMode = reinterpret_cast<ChangeModeCall>(vfs.xGetSystemCall(&vfs, "fchmod"));
  return systemOpen && systemChangeMode &&
         vfs.xSetSystemCall(&vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenForOwner)) == SQLITE_OK &&
         vfs.xSetSystemCall(&vfs, "fchmod", reinterpret_cast<sqlite3_syscall_ptr>(ChangeModeForOwner)) == SQLITE_OK;
}

// SQLite's own files, except that a name is taken as it is given. SQLite would follow the links of the name itself,
// the data folder's descriptor among them, and open the files wherever the path leads by then.
sqlite3_vfs namedAsGiven{};

// It holds password hashes, so a new one is the owner's alone, and the owner's to read and write whatever the umask,
// which SQLite would leave as it cut the mode down. Its journals then take those bits.
void CreateForOwner(const DataFolder& folder, std::string_view file) {
  const std::filesystem::path shown = folder.Shown() / file;
  const Held made(openat(folder.Descriptor(), std::string(file).c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (made.Get() < 0 && errno != EEXIST) {
    const int error = errno;
    throw Failure("write", shown, error);
  }
  if (made.Get() >= 0 && fchmod(made.Get(), S_IRUSR | S_IWUSR) != 0) {
    const int error = errno;
    throw Failure("write", shown, error);
  }
}

// Set up by Database::SetUpFiles alone: a database opened before then would make its journals as SQLite makes them.
const char* NamedAsGiven() {
  if (!namedAsGiven.zName) throw std::logic_error("the database's files are opened before Database::SetUpFiles");
  return namedAsGiven.zName;
}

// Who, other than the server's own user, holds a lock on the bytes of a wal-index that SQLite's connections lock: a
// user who opened it while an earlier version let others read it, and who holds it though it has been narrowed since.
// Only the folder's holder asks, before its database opens, so that closing the descriptor drops no lock of its own.
std::optional<std::string> OthersLockOn(int folder, const std::string& index) {
  constexpr off_t kFirstLocked = 120, kLockedBytes = 16;
  const Held opened(openat(folder, index.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct flock probe{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = kFirstLocked, .l_len = kLockedBytes};
  if (opened.Get() < 0 || fcntl(opened.Get(), F_GETLK, &probe) != 0 || probe.l_type == F_UNLCK) return std::nullopt;
  const std::optional<uid_t> user = probe.l_pid > 0 ? UserOfProcess(probe.l_pid) : std::nullopt;
  if (user == geteuid()) return std::nullopt;
  return user ? fmt::format("user {}", *user) : "a process that the server cannot see";
}

}  // namespace

void Database::SetUpFiles() {
  if (namedAsGiven.zName) return;
  sqlite3_vfs own = *sqlite3_vfs_find("unix");
  own.zName = "gravelwyn-named-as-given";
  own.xFullPathname = [](sqlite3_vfs*, const char* file, int room, char* named) {
    const size_t size = strlen(file);
    if (file[0] != '/' || size >= static_cast<size_t>(room)) return SQLITE_CANTOPEN;
    memcpy(named, file, size + 1);
    return SQLITE_OK;
  };
  if (!MakeFilesForOwner(own)) throw std::runtime_error("cannot set up the database's files");
  namedAsGiven = own;
  if (sqlite3_vfs_register(&namedAsGiven, 0) != SQLITE_OK) {
    namedAsGiven.zName = nullptr;
    throw std::runtime_error("cannot set up the database's files");
  }
}

std::vector<std::string> Database::FilesOf(std::string_view file) {
  std::vector<std::string> files;
  for (const char* journal : {"", "-wal", "-shm", "-journal"}) files.push_back(std::string(file) + journal);
  return files;
}

Database::Database(const DataFolder& folder, std::string_view file) : connection(nullptr, sqlite3_close) {
  Open(folder, file);
}

Database::Database(const std::filesystem::path& file) : name("database"), connection(nullptr, sqlite3_close) {
  if (!file.empty()) {
    ownFolder = std::make_unique<DataFolder>(file.has_parent_path() ? file.parent_path() : ".",
                                             FilesOf(file.filename().string()));
    Open(*ownFolder, file.filename().string());
    ownFolder->KeepFromOthers();
    return;
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(":memory:", &opened);
  connection.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open {}: {}", name, sqlite3_errstr(result)));
}

void Database::DropOpenIndex(const DataFolder& folder, std::string_view file) {
  const std::string index = std::string(file) + "-shm";
  const std::filesystem::path shown = folder.Shown() / index;
  const std::optional<Held> found = OpenPlainFile(folder.Descriptor(), index.c_str(), shown);
  if (!found) return;
  struct stat status{};
  if (fstat(found->Get(), &status) != 0) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  std::string why;
  if (CheckOwnFile(found->Get(), shown) != 0) {
    why = fmt::format("had mode {:04o}, which let other users open it and hold its locks", status.st_mode & 07777);
  } else if (const std::optional<std::string> holder = OthersLockOn(folder.Descriptor(), index); holder) {
    why = fmt::format("is locked by {}, who may have opened it while an earlier version let others read it", *holder);
  } else {
    return;
  }
  if (unlinkat(folder.Descriptor(), index.c_str(), 0) != 0) {
    const int error = errno;
    throw Failure("write", shown, error);
  }
  WriteLog("server: {} {}; it is taken away, and the database makes it anew", shown.string(), why);
}

void Database::Open(const DataFolder& folder, std::string_view file) {
  name = (folder.Shown() / file).string();
  // Before anything is made, so that a program that skipped it leaves no empty database.
  const char* const files = NamedAsGiven();
  CreateForOwner(folder, file);
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(folder.Reach(file).c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, files);
  connection.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open {}: {}", name, sqlite3_errstr(result)));
  // SQLite opens a file that it may not write for reading only, and then fails at the first change.
  if (sqlite3_db_readonly(opened, "main") == 1) {
    const Held writable(openat(folder.Descriptor(), std::string(file).c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    const int error = writable.Get() >= 0 ? EACCES : errno;
    throw Failure("write", name, error);
  }
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  RefuseIfDamaged();
  Run("PRAGMA journal_mode = WAL");
}

// Before anything is written: a damaged file is left as it is, for its owner to mend or to restore. The quick check
// reads every page but skips comparing the indexes with their tables. Its faults come a line each, under a heading.
void Database::RefuseIfDamaged() {
  const std::string report = Run("PRAGMA quick_check(3)").at(0).at(0);
  if (report == "ok") return;
  std::vector<std::string> faults = Split(report, '\n');
  std::erase_if(faults, [](const std::string& line) { return line.empty() || line.starts_with("*** "); });
  throw std::runtime_error(fmt::format("{} is damaged: {}", name, fmt::join(faults, "; ")));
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
  if (succeeded) return;
  const std::string message = fmt::format("{}: {}", name, sqlite3_errmsg(connection.get()));
  const int code = sqlite3_errcode(connection.get());
  if (code == SQLITE_FULL) throw DiskFull(message);
  // SQLite's own text says only that a write failed.
  if (code == SQLITE_IOERR && sqlite3_system_errno(connection.get()) == ENOSPC) {
    throw DiskFull(fmt::format("{}: {}", message, strerror(ENOSPC)));
  }
  throw std::runtime_error(message);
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
