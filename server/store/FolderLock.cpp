#include "server/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/core/Strings.h"
#include "server/ServerLog.h"
#include "server/store/LockHolder.h"
#include "server/store/OwnFiles.h"

namespace gw::server {

namespace {

// The lock is cut down and written, so it is never opened through a link: that would cut down the file that the link
// points to, or that a hard link shares. Nor may a pipe of that name hold the start up.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
constexpr mode_t kOwnFileMode = S_IRUSR | S_IWUSR;
// A clean stop takes its file away, so a start may lock one just as it loses its name.
constexpr int kTakes = 8;
// A server writes its process id just after it has locked the file, so a start that finds it locked and empty reads
// it again a moment later.
constexpr int kReadsOfThePid = 20;
constexpr auto kBetweenReads = std::chrono::milliseconds(10);
constexpr int kLooksAtTheFolder = 5;

bool HoldsPlainFile(int descriptor) {
  struct stat status{};
  return fstat(descriptor, &status) == 0 && IsPlainFile(status);
}

// Made for the owner alone whatever the umask, which would leave the owner unable to write the process id, or read it.
Held Create(int folder, const char* name) {
  Held made(openat(folder, name, O_RDWR | O_CREAT | O_EXCL | kOpenFlags, kOwnFileMode));
  if (made.Get() >= 0 && fchmod(made.Get(), kOwnFileMode) != 0) return Held(-1);
  return made;
}

void WritePid(int descriptor, const std::filesystem::path& file) {
  if (descriptor < 0 || (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) return;
  const std::string pid = std::to_string(getpid());
  if (ftruncate(descriptor, 0) != 0 ||
      pwrite(descriptor, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    const int error = errno;
    throw Failure("write", file, error);
  }
}

std::string PidIn(int descriptor) {
  std::array<char, 32> holder{};
  const ssize_t size = pread(descriptor, holder.data(), holder.size() - 1, 0);
  return size > 0 ? std::string(Trim(holder.data())) : "";
}

}  // namespace

// The lock file holds the process id of its holder, for the message that the next one gets.
FolderLock::FolderLock(const DataFolder& data)
    : folder(fcntl(data.Descriptor(), F_DUPFD_CLOEXEC, 0)), shown(data.Shown()), file(data.Shown() / kFile) {
  if (folder.Get() < 0) {
    const int error = errno;
    throw Failure("open", shown, error);
  }
  // Opened before the file, so that its descriptor's number is lower: a process that is killed closes its descriptors
  // in that order, and so lets the folder go before the file.
  folderHeld = Held(openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  folderOpenError = errno;
  try {
    for (int take = 1; !Take(); ++take) {
      if (take == kTakes) {
        throw std::runtime_error(fmt::format("{} was taken away each time it was locked; start again", file.string()));
      }
    }
    HoldFolder();
  } catch (...) {
    LetGo();
    throw;
  }
}

bool FolderLock::Take() {
  descriptor = Create(folder.Get(), kFile);
  isMade = descriptor.Get() >= 0;
  if (!isMade && errno == EEXIST) descriptor = Held(openat(folder.Get(), kFile, O_RDWR | kOpenFlags));
  const int writeError = errno;
  if (descriptor.Get() < 0 && (writeError == ELOOP || writeError == EISDIR)) throw NotAPlainFile(file);
  // A folder that cannot be written is still kept from a second server, and the database says why it cannot start.
  if (descriptor.Get() < 0) descriptor = Held(openat(folder.Get(), kFile, O_RDONLY | kOpenFlags));
  // Where there is none to open, the lock of the folder alone holds the folder that nobody can write.
  if (descriptor.Get() < 0 && errno == ENOENT && (writeError == EROFS || writeError == EACCES)) return true;
  if (descriptor.Get() < 0) throw Failure("write", file, writeError);
  if (!HoldsPlainFile(descriptor.Get())) throw NotAPlainFile(file);
  CheckOwnFile(descriptor.Get(), file);
  if (flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK) throw Failure("lock", file, error);
    // Another server may have opened the file that this one made, and locked it first: it is that server's now.
    throw InUse(descriptor.Get());
  }
  isLocked = true;
  if (IsNamed()) {
    WritePid(descriptor.Get(), file);
    return true;
  }
  // Taken away by a server that stopped, or by a start that was refused, after this one opened it: a lock of no name
  // would keep out no later start.
  descriptor = Held(-1);
  isLocked = isMade = false;
  return false;
}

// Taken once the file is held, so that two starts meet at the file first, and each start that the folder refuses has
// the file's lock to let go of.
void FolderLock::HoldFolder() {
  const auto fileAlone = [&](std::string_view why) {
    WriteLog("server: {}; {} alone keeps a second server off the folder", why, file.string());
  };
  if (folderHeld.Get() < 0) {
    return fileAlone(fmt::format("cannot open {} to lock it: {}", shown.string(), strerror(folderOpenError)));
  }
  // A server that stops or is killed may let its file go a moment before its folder.
  for (int look = 1; flock(folderHeld.Get(), LOCK_EX | LOCK_NB) != 0; ++look) {
    const int error = errno;
    if (error != EWOULDBLOCK) return fileAlone(fmt::format("cannot lock {}: {}", shown.string(), strerror(error)));
    if (look < kLooksAtTheFolder) {
      std::this_thread::sleep_for(kBetweenReads);
      continue;
    }
    struct stat status{};
    if (fstat(folderHeld.Get(), &status) != 0) {
      const int statError = errno;
      throw Failure("read", shown, statError);
    }
    if (const std::optional<pid_t> holder = FindLockHolder(status)) throw InUse(std::to_string(*holder));
    folderHeld = Held(-1);
    return fileAlone(fmt::format(
        "{} is locked, but by no process of user {}: by a descriptor that another user opened while an earlier "
        "version let others read the folder",
        shown.string(), geteuid()));
  }
}

void FolderLock::KeepFromOthers() {
  if (isMade || descriptor.Get() < 0 || CheckOwnFile(descriptor.Get(), file) == 0) return;
  struct stat old{};
  if (fstat(descriptor.Get(), &old) != 0) {
    const int error = errno;
    throw Failure("read", file, error);
  }
  const std::filesystem::path newFile = shown / kNewFile;
  // Only the folder's holder makes it, so one that is there was left by a start that was killed meanwhile.
  if (unlinkat(folder.Get(), kNewFile, 0) != 0 && errno != ENOENT) {
    const int error = errno;
    throw Failure("write", newFile, error);
  }
  Held made = Create(folder.Get(), kNewFile);
  try {
    if (made.Get() < 0 || flock(made.Get(), LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      throw Failure(made.Get() < 0 ? "write" : "lock", newFile, error);
    }
    WritePid(made.Get(), newFile);
    // Where a stop took the file held away meanwhile, and another start has made one, that start holds the name.
    const unsigned replaces = IsNamed() ? 0 : RENAME_NOREPLACE;
    if (renameat2(folder.Get(), kNewFile, folder.Get(), kFile, replaces) != 0) {
      const int error = errno;
      if (error != EEXIST) {
        throw Refused(file, old.st_mode,
                      fmt::format("may be read by other users, and cannot be changed: {}", strerror(error)));
      }
      const Held taken(openat(folder.Get(), kFile, O_RDONLY | kOpenFlags));
      throw taken.Get() >= 0 ? InUse(taken.Get()) : InUse("");
    }
  } catch (...) {
    if (made.Get() >= 0) unlinkat(folder.Get(), kNewFile, 0);
    throw;
  }
  descriptor = std::move(made);
  isMade = true;
  WriteLog(
      "server: {} had mode {:04o}, which let other users open it; it is now a new file of mode {:04o}, and what they "
      "opened before is a file of no name",
      file.string(), old.st_mode & 07777, kOwnFileMode);
}

// The id in the file may be a killed server's, which the holder has not yet written over: it is taken once that process
// is seen to hold the file, or else once the holder cannot be found either.
std::runtime_error FolderLock::InUse(int locked) const {
  struct stat status{};
  if (fstat(locked, &status) != 0) return InUse(PidIn(locked));
  std::string pid;
  for (int read = 1; read <= kReadsOfThePid; ++read) {
    pid = PidIn(locked);
    const std::optional<int> number = TryParseInt(pid);
    if (number && HoldsLock(*number, status)) return InUse(pid);
    std::this_thread::sleep_for(kBetweenReads);
  }
  const std::optional<pid_t> holder = FindLockHolder(status);
  return InUse(holder ? std::to_string(*holder) : pid);
}

std::runtime_error FolderLock::InUse(std::string_view pid) const {
  return std::runtime_error(
      fmt::format("{} is in use by another server, process {}", shown.string(), pid.empty() ? "unknown" : pid));
}

bool FolderLock::IsNamed() const {
  struct stat held{}, named{};
  return fstat(descriptor.Get(), &held) == 0 && fstatat(folder.Get(), kFile, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The file goes while it is still locked, so that a start that opened it meanwhile finds it without a name once it
// locks it, and opens the folder's lock again.
// The folder goes first: no start can pass the file meanwhile, and one that passes it later finds the folder free.
void FolderLock::LetGo() {
  folderHeld = Held(-1);
  if (isLocked && (isMade || hasPassed) && IsNamed()) unlinkat(folder.Get(), kFile, 0);
  isLocked = isMade = hasPassed = false;
}

FolderLock::~FolderLock() { LetGo(); }

}  // namespace gw::server
