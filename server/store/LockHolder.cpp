#include "server/store/LockHolder.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace gw::server {
namespace {

const std::filesystem::path kProcesses = "/proc";

// Each entry of the folder until one is found, skipping what goes away while it is read: processes end and close
// their descriptors meanwhile.
template <typename Found>
bool AnyEntry(const std::filesystem::path& folder, Found found) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (found(entry->path())) return true;
  }
  return false;
}

std::optional<pid_t> PidNamed(std::string_view name) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

// The process's effective user, from its status, since the owner of its folder in /proc is root's once it has changed
// its user.
std::optional<uid_t> UserOf(const std::filesystem::path& process) {
  std::ifstream status(process / "status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Uid:")) continue;
    unsigned long real = 0, effective = 0;
    if (std::sscanf(line.c_str(), "Uid: %lu %lu", &real, &effective) != 2) return std::nullopt;
    return static_cast<uid_t>(effective);
  }
  return std::nullopt;
}

bool IsFile(const std::filesystem::path& reached, const struct stat& file) {
  struct stat status{};
  return stat(reached.c_str(), &status) == 0 && status.st_dev == file.st_dev && status.st_ino == file.st_ino;
}

// A descriptor's locks are listed with its other facts, one line each, as "lock: 1: FLOCK ADVISORY WRITE ...".
bool HoldsWriteLock(const std::filesystem::path& facts) {
  std::ifstream lines(facts);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("lock:") && line.find(" FLOCK ") != std::string::npos &&
        line.find(" WRITE ") != std::string::npos) {
      return true;
    }
  }
  return false;
}

bool HoldsLockOn(const std::filesystem::path& process, const struct stat& file) {
  return AnyEntry(process / "fd", [&](const std::filesystem::path& descriptor) {
    return IsFile(descriptor, file) && HoldsWriteLock(process / "fdinfo" / descriptor.filename());
  });
}

}  // namespace

std::optional<pid_t> FindLockHolder(const struct stat& file) {
  std::optional<pid_t> holder;
  AnyEntry(kProcesses, [&](const std::filesystem::path& process) {
    const std::optional<pid_t> pid = PidNamed(process.filename().native());
    if (pid && UserOf(process) == geteuid() && HoldsLockOn(process, file)) holder = pid;
    return holder.has_value();
  });
  return holder;
}

std::optional<uid_t> UserOfProcess(pid_t pid) { return UserOf(kProcesses / std::to_string(pid)); }

bool HoldsLock(pid_t pid, const struct stat& file) { return HoldsLockOn(kProcesses / std::to_string(pid), file); }

}  // namespace gw::server
