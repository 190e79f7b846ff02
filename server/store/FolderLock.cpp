#include "server/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/core/Strings.h"
#include "server/ServerLog.h"
#include "server/store/OwnFiles.h"

namespace gw::server {

namespace {

// The lock is cut down and written, so it is never opened through a link: that would cut down the file that the link
// points to, or that a hard link shares. Nor may a pipe of that name hold the start up.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
constexpr mode_t kOwnFileMode = S_IRUSR | S_IWUSR;
// A clean stop takes its file away, so a start may lock one just as it loses its name.
constexpr int kTakes = 8;
// A start that has bound the socket's name listens a moment later.
constexpr int kLooksAtTheName = 20;
constexpr auto kBetweenLooks = std::chrono::milliseconds(10);

bool HoldsPlainFile(int descriptor) {
  struct stat status{};
  return fstat(descriptor, &status) == 0 && IsPlainFile(status);
}

// Made for the owner alone whatever the umask, which would leave the owner unable to write the process id, or read it.
Held Create(int folder) {
  Held made(openat(folder, FolderLock::kFile, O_RDWR | O_CREAT | O_EXCL | kOpenFlags, kOwnFileMode));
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

// Abstract, so that it is no file; the kernel frees the name with the last descriptor of the socket.
sockaddr_un AddressOf(const struct stat& folder) {
  sockaddr_un address{.sun_family = AF_UNIX};
  const std::string name = fmt::format("gravelwyn-server/data-folder/{:x}/{:x}", folder.st_dev, folder.st_ino);
  memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 1));
  return address;
}

socklen_t SizeOf(const sockaddr_un& address) {
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                strnlen(address.sun_path + 1, sizeof address.sun_path - 1));
}

// Who listens on the name, or nothing with errno saying why not: ECONNREFUSED where nothing listens, EAGAIN where its
// queue is full.
std::optional<ucred> Listener(const sockaddr_un& address) {
  const Held probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (probe.Get() < 0) return std::nullopt;
  if (connect(probe.Get(), reinterpret_cast<const sockaddr*>(&address), SizeOf(address)) != 0) return std::nullopt;
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(probe.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  return peer;
}

}  // namespace

// The lock file holds the process id of its holder, for the message that the next one gets.
FolderLock::FolderLock(const DataFolder& data)
    : folder(fcntl(data.Descriptor(), F_DUPFD_CLOEXEC, 0)), shown(data.Shown()), file(data.Shown() / kFile) {
  if (folder.Get() < 0) {
    const int error = errno;
    throw Failure("open", shown, error);
  }
  try {
    for (int take = 1; !Take(); ++take) {
      if (take == kTakes) {
        throw std::runtime_error(fmt::format("{} was taken away each time it was locked; start again", file.string()));
      }
    }
    HoldName();
    WritePid(descriptor.Get(), file);
  } catch (...) {
    LetGo();
    throw;
  }
}

bool FolderLock::Take() {
  descriptor = Create(folder.Get());
  isMade = descriptor.Get() >= 0;
  if (!isMade && errno == EEXIST) descriptor = Held(openat(folder.Get(), kFile, O_RDWR | kOpenFlags));
  const int writeError = errno;
  if (descriptor.Get() < 0 && (writeError == ELOOP || writeError == EISDIR)) throw NotAPlainFile(file);
  // A folder that cannot be written is still kept from a second server, and the database says why it cannot start.
  if (descriptor.Get() < 0) descriptor = Held(openat(folder.Get(), kFile, O_RDONLY | kOpenFlags));
  // Where there is none to open, the socket alone holds the folder that nobody can write.
  if (descriptor.Get() < 0 && errno == ENOENT && (writeError == EROFS || writeError == EACCES)) return true;
  if (descriptor.Get() < 0) throw Failure("write", file, writeError);
  if (!HoldsPlainFile(descriptor.Get())) throw NotAPlainFile(file);
  CheckOwnFile(descriptor.Get(), file);
  if (flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK) throw Failure("lock", file, error);
    // Another server may have opened the file that this one made, and locked it first: it is that server's now.
    throw InUse(PidIn(descriptor.Get()));
  }
  isLocked = true;
  if (IsNamed()) return true;
  // Taken away by a server that stopped, or by a start that was refused, after this one opened it: a lock of no name
  // would keep out no later start.
  descriptor = Held(-1);
  isLocked = isMade = false;
  return false;
}

// Taken once the file is held, so that two starts meet at the file first, and each start that the socket refuses has
// the file's lock to let go of.
void FolderLock::HoldName() {
  struct stat status{};
  if (fstat(folder.Get(), &status) != 0) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  const sockaddr_un address = AddressOf(status);
  const auto fileAlone = [&](std::string_view why) {
    WriteLog("server: {}; {} alone keeps a second server off the folder", why, file.string());
  };
  for (int look = 1;; ++look) {
    Held own(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (own.Get() < 0) return fileAlone(fmt::format("cannot make a socket: {}", strerror(errno)));
    if (bind(own.Get(), reinterpret_cast<const sockaddr*>(&address), SizeOf(address)) == 0) {
      if (listen(own.Get(), SOMAXCONN) != 0) return fileAlone(fmt::format("cannot listen: {}", strerror(errno)));
      listener = std::move(own);
      return Answer();
    }
    if (errno != EADDRINUSE) return fileAlone(fmt::format("cannot bind a socket: {}", strerror(errno)));
    const std::optional<ucred> holder = Listener(address);
    if (holder && holder->uid == geteuid()) throw InUse(holder->pid > 0 ? std::to_string(holder->pid) : "");
    if (holder) return fileAlone(fmt::format("the socket that would hold the folder is user {}'s", holder->uid));
    if (errno != ECONNREFUSED) {
      return fileAlone(fmt::format("the socket that would hold the folder takes no connection: {}", strerror(errno)));
    }
    if (look == kLooksAtTheName) return fileAlone("the socket that would hold the folder does not listen");
    std::this_thread::sleep_for(kBetweenLooks);
  }
}

// Each look at the name leaves a connection in the listener's queue. Were they left there, enough looks, from refused
// starts or from any user, would fill it, and a later start could no longer tell this server from a name that is no
// server's.
void FolderLock::Answer() {
  wake = Held(eventfd(0, EFD_CLOEXEC));
  if (wake.Get() < 0) return;
  answering = std::thread([listening = listener.Get(), woken = wake.Get()] {
    std::array<pollfd, 2> ready{pollfd{.fd = listening, .events = POLLIN}, pollfd{.fd = woken, .events = POLLIN}};
    while (poll(ready.data(), ready.size(), -1) >= 0 || errno == EINTR) {
      if (ready[1].revents != 0) return;
      if (ready[0].revents != 0) const Held taken(accept4(listening, nullptr, nullptr, SOCK_CLOEXEC));
    }
  });
}

void FolderLock::StopAnswering() {
  if (!answering.joinable()) return;
  eventfd_write(wake.Get(), 1);
  answering.join();
}

void FolderLock::KeepFromOthers() {
  if (isMade || descriptor.Get() < 0 || CheckOwnFile(descriptor.Get(), file) == 0) return;
  struct stat old{};
  if (fstat(descriptor.Get(), &old) != 0) {
    const int error = errno;
    throw Failure("read", file, error);
  }
  if (IsNamed() && unlinkat(folder.Get(), kFile, 0) != 0) {
    const int error = errno;
    throw Refused(file, old.st_mode,
                  fmt::format("may be read by other users, and cannot be changed: {}", strerror(error)));
  }
  Held made = Create(folder.Get());
  if (made.Get() < 0 && errno == EEXIST) {
    const Held taken(openat(folder.Get(), kFile, O_RDONLY | kOpenFlags));
    throw InUse(taken.Get() >= 0 ? PidIn(taken.Get()) : "");
  }
  if (made.Get() < 0) {
    const int error = errno;
    throw Failure("write", file, error);
  }
  // Another start that opened the new file at once and locked it first holds the folder now.
  if (flock(made.Get(), LOCK_EX | LOCK_NB) != 0) throw InUse(PidIn(made.Get()));
  WritePid(made.Get(), file);
  descriptor = std::move(made);
  isMade = true;
  WriteLog(
      "server: {} had mode {:04o}, which let other users open it; it is now a new file of mode {:04o}, and what they "
      "opened before is a file of no name",
      file.string(), old.st_mode & 07777, kOwnFileMode);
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
void FolderLock::LetGo() {
  if (isLocked && (isMade || hasPassed) && IsNamed()) unlinkat(folder.Get(), kFile, 0);
  isLocked = isMade = hasPassed = false;
  StopAnswering();
}

FolderLock::~FolderLock() { LetGo(); }

}  // namespace gw::server
