/*
 * Opens the server's files, judges who else may reach them and narrows their mode. OpenPlainFile
 * gives a descriptor that cannot read the content, CheckOwnFile judges owner and mode through a
 * descriptor, and the bits it returns are the ones that TakeFromOthers expects. Failure, Refused
 * and NotAPlainFile only build exceptions, which the caller throws.
 */
#include "server/store/OwnFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "server/ServerLog.h"

namespace gw::server {
namespace {

constexpr mode_t kPermissions = 07777;

}  // namespace

std::runtime_error Failure(std::string_view what, const std::filesystem::path& file, int error) {
  return std::runtime_error(fmt::format("cannot {} {}: {}", what, file.string(), strerror(error)));
}

std::runtime_error Refused(const std::filesystem::path& file, mode_t mode, std::string_view why) {
  return std::runtime_error(fmt::format("{} (mode {:04o}) {}", file.string(), mode & kPermissions, why));
}

std::runtime_error NotAPlainFile(const std::filesystem::path& file) {
  return std::runtime_error(fmt::format(
      "{} must be a plain file of one name, not a symbolic or hard link, a folder or a pipe", file.string()));
}

// A link count of 0 passes too: such a file was unlinked after it was opened, so no other name
// shares it.
bool IsPlainFile(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink <= 1; }

std::optional<Held> OpenPlainFile(int folder, const char* name, const std::filesystem::path& shown) {
  // With O_PATH, O_NOFOLLOW does not fail on a symbolic link but opens the link itself, so it
  // takes the check of the type below to turn it away.
  Held file(openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (file.Get() < 0 && errno == ENOENT) return std::nullopt;
  if (file.Get() < 0) {
    const int error = errno;
    throw Failure("read", shown, error);
  }
  struct stat status{};
  if (fstat(file.Get(), &status) != 0 || !IsPlainFile(status)) throw NotAPlainFile(shown);
  return file;
}

mode_t CheckOwnFile(int descriptor, const std::filesystem::path& file) {
  struct stat status{};
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;
    throw Failure("read", file, error);
  }
  // Root's files are refused too, unless the server itself runs as root.
  if (status.st_uid != geteuid()) {
    throw Refused(file, status.st_mode,
                  fmt::format("belongs to user {}, not to user {} who runs the server", status.st_uid, geteuid()));
  }
  const mode_t others = OthersBits(descriptor, status, S_IRWXG | S_IRWXO);
  if ((others & (S_IWGRP | S_IWOTH)) != 0) throw Refused(file, status.st_mode, "may be written by other users");
  return others;
}

void TakeFromOthers(int descriptor, const std::filesystem::path& file, mode_t bits) {
  if (bits == 0) return;
  struct stat status{};
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;
    throw Failure("read", file, error);
  }
  // The file type is masked off and the owner's bits stay: mode 0644 with bits 0044 becomes 0600.
  const mode_t kept = status.st_mode & kPermissions & ~bits;
  // fchmod fails on an O_PATH descriptor such as OpenPlainFile's, so the mode is changed by the
  // descriptor's path.
  if (chmod(DescriptorPath(descriptor).c_str(), kept) != 0) {
    throw Refused(file, status.st_mode,
                  fmt::format("may be read by other users, and cannot be changed: {}", strerror(errno)));
  }
  WriteLog(
      "server: {} had mode {:04o}, which let other users read it; it is now {:04o}, but what it held may have "
      "been read by them, and whoever opened it before may read on",
      file.string(), status.st_mode & kPermissions, kept);
}

}  // namespace gw::server
