#include "server/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/core/Strings.h"
#include "server/store/OwnFiles.h"

namespace gw::server {

namespace {

// The lock is cut down and written, so it is never opened through a link: that would cut down the file that the link
// points to, or that a hard link shares. Nor may a pipe of that name hold the start up.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool HoldsPlainFile(int descriptor) {
  struct stat status{};
  return fstat(descriptor, &status) == 0 && IsPlainFile(status);
}

}  // namespace

// The lock file holds the process id of its holder, for the message that the next one gets.
FolderLock::FolderLock(const DataFolder& data) : folder(data.Descriptor()) {
  const std::filesystem::path file = data.Shown() / kFile;
  descriptor = openat(folder, kFile, O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0600);
  made = descriptor >= 0;
  if (!made && errno == EEXIST) descriptor = openat(folder, kFile, O_RDWR | kOpenFlags);
  const int writeError = errno;
  if (descriptor < 0 && (writeError == ELOOP || writeError == EISDIR)) throw NotAPlainFile(file);
  // A folder that cannot be written is still kept from a second server, and the database says why it cannot start.
  if (descriptor < 0) descriptor = openat(folder, kFile, O_RDONLY | kOpenFlags);
  if (descriptor < 0) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), strerror(writeError)));
  try {
    if (!HoldsPlainFile(descriptor)) throw NotAPlainFile(file);
    CheckOwnFile(descriptor, file);
  } catch (...) {
    Withdraw();
    close(descriptor);
    throw;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    std::array<char, 32> holder{};
    const ssize_t size = pread(descriptor, holder.data(), holder.size() - 1, 0);
    if (error != EWOULDBLOCK) {
      Withdraw();
      close(descriptor);
      throw std::runtime_error(fmt::format("cannot lock {}: {}", file.string(), strerror(error)));
    }
    close(descriptor);
    const std::string pid(size > 0 ? Trim(holder.data()) : "");
    throw std::runtime_error(fmt::format("{} is in use by another server, process {}", data.Shown().string(),
                                         pid.empty() ? "unknown" : pid));
  }
  // A start that was refused takes away the lock that it made, and one that opened the file before it went would hold
  // a lock of no name, beside a server that makes a new one.
  if (!IsNamed()) {
    close(descriptor);
    throw std::runtime_error(fmt::format("{} was taken away while it was locked; start again", file.string()));
  }
  const std::string pid = std::to_string(getpid());
  if ((fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) return;
  if (ftruncate(descriptor, 0) != 0 ||
      pwrite(descriptor, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    const int error = errno;
    Withdraw();
    close(descriptor);
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), strerror(error)));
  }
}

bool FolderLock::IsNamed() const {
  struct stat held{}, named{};
  return fstat(descriptor, &held) == 0 && fstatat(folder, kFile, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void FolderLock::Withdraw() {
  if (made && IsNamed()) unlinkat(folder, kFile, 0);
  made = false;
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace gw::server
