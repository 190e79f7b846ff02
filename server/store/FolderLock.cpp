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
FolderLock::FolderLock(const DataFolder& data) : folder(fcntl(data.Descriptor(), F_DUPFD_CLOEXEC, 0)) {
  if (folder.Get() < 0) throw Failure("open", data.Shown());
  try {
    Take(data.Shown(), data.Shown() / kFile);
  } catch (...) {
    Withdraw();
    throw;
  }
}

void FolderLock::Take(const std::filesystem::path& shown, const std::filesystem::path& file) {
  descriptor = Held(openat(folder.Get(), kFile, O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0600));
  made = descriptor.Get() >= 0;
  if (!made && errno == EEXIST) descriptor = Held(openat(folder.Get(), kFile, O_RDWR | kOpenFlags));
  const int writeError = errno;
  if (descriptor.Get() < 0 && (writeError == ELOOP || writeError == EISDIR)) throw NotAPlainFile(file);
  // A folder that cannot be written is still kept from a second server, and the database says why it cannot start.
  if (descriptor.Get() < 0) descriptor = Held(openat(folder.Get(), kFile, O_RDONLY | kOpenFlags));
  if (descriptor.Get() < 0) throw Failure("write", file, writeError);
  if (!HoldsPlainFile(descriptor.Get())) throw NotAPlainFile(file);
  CheckOwnFile(descriptor.Get(), file);
  if (flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) throw Failure("lock", file);
    // Another server may have opened the file that this one made, and locked it first: it is that server's now.
    made = false;
    std::array<char, 32> holder{};
    const ssize_t size = pread(descriptor.Get(), holder.data(), holder.size() - 1, 0);
    const std::string pid(size > 0 ? Trim(holder.data()) : "");
    throw std::runtime_error(
        fmt::format("{} is in use by another server, process {}", shown.string(), pid.empty() ? "unknown" : pid));
  }
  // A start that was refused takes away the lock that it made, and one that opened the file before it went would hold
  // a lock of no name, beside a server that makes a new one.
  if (!IsNamed()) {
    throw std::runtime_error(fmt::format("{} was taken away while it was locked; start again", file.string()));
  }
  if ((fcntl(descriptor.Get(), F_GETFL) & O_ACCMODE) == O_RDONLY) return;
  const std::string pid = std::to_string(getpid());
  if (ftruncate(descriptor.Get(), 0) != 0 ||
      pwrite(descriptor.Get(), pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    throw Failure("write", file);
  }
}

bool FolderLock::IsNamed() const {
  struct stat held{}, named{};
  return fstat(descriptor.Get(), &held) == 0 && fstatat(folder.Get(), kFile, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void FolderLock::Withdraw() {
  if (made && IsNamed()) unlinkat(folder.Get(), kFile, 0);
  made = false;
}

FolderLock::~FolderLock() { Withdraw(); }

}  // namespace gw::server
