#include "server/store/OwnFiles.h"

#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace gw::server {
namespace {

constexpr mode_t kOwnFolderMode = 0700;
constexpr mode_t kPermissions = 07777;

bool IsOtherUser(const char* name) {
  const passwd* user = getpwnam(name);
  return !user || user->pw_uid != geteuid();
}

// The bits of the mode that others are given: the group's as well, when it holds other users.
mode_t OthersBits(const struct stat& status) {
  const bool groupCounts = (status.st_mode & S_IRWXG) != 0 && GroupHoldsOthers(status.st_gid);
  return status.st_mode & (S_IRWXO | (groupCounts ? S_IRWXG : 0));
}

std::runtime_error Refused(const std::filesystem::path& file, mode_t mode, std::string_view why) {
  return std::runtime_error(fmt::format("{} (mode {:04o}) {}", file.string(), mode & kPermissions, why));
}

}  // namespace

// For the start only, before other threads look users up: the lists of users and groups are walked through state that
// the process shares.
bool GroupHoldsOthers(gid_t gid) {
  if (const struct group* entry = getgrgid(gid)) {
    for (char* const* member = entry->gr_mem; *member; ++member) {
      if (IsOtherUser(*member)) return true;
    }
  }
  bool found = false;
  setpwent();
  while (const passwd* user = getpwent()) {
    if (user->pw_gid == gid && user->pw_uid != geteuid()) {
      found = true;
      break;
    }
  }
  endpwent();
  return found;
}

void RequireOwnFile(int descriptor, const std::filesystem::path& file) {
  struct stat status{};
  if (fstat(descriptor, &status) != 0) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), strerror(errno)));
  }
  if (status.st_uid != geteuid()) {
    throw Refused(file, status.st_mode,
                  fmt::format("belongs to user {}, not to user {} who runs the server", status.st_uid, geteuid()));
  }
  const mode_t others = OthersBits(status);
  if ((others & (S_IWGRP | S_IWOTH)) != 0) throw Refused(file, status.st_mode, "may be written by other users");
  if (others == 0) return;
  const mode_t kept = status.st_mode & kPermissions & ~others;
  if (fchmod(descriptor, kept) != 0) {
    throw Refused(file, status.st_mode,
                  fmt::format("may be read by other users, and cannot be changed: {}", strerror(errno)));
  }
  fmt::print(stderr, "server: {} had mode {:04o}, which let other users read it; it is now {:04o}\n", file.string(),
             status.st_mode & kPermissions, kept);
}

void RequireSafeFoldersAbove(const std::filesystem::path& folder) {
  const std::filesystem::path real = std::filesystem::canonical(folder);
  for (std::filesystem::path above = real.parent_path();; above = above.parent_path()) {
    struct stat status{};
    if (stat(above.c_str(), &status) != 0) {
      throw std::runtime_error(fmt::format("cannot read {}: {}", above.string(), strerror(errno)));
    }
    if ((OthersBits(status) & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0) {
      throw Refused(above, status.st_mode, "may be written by other users, who could move the data folder away");
    }
    if (above == above.root_path()) break;
  }
}

void MakeOwnFolders(const std::filesystem::path& folder) {
  if (folder.empty() || std::filesystem::is_directory(folder)) return;
  if (folder.has_parent_path() && folder.parent_path() != folder) MakeOwnFolders(folder.parent_path());
  if (mkdir(folder.c_str(), kOwnFolderMode) != 0) {
    if (errno == EEXIST) return;
    throw std::runtime_error(fmt::format("cannot make {}: {}", folder.string(), strerror(errno)));
  }
  // The umask may have taken the owner's own bits away. The data folder is checked through a descriptor after this.
  if (chmod(folder.c_str(), kOwnFolderMode) != 0) {
    throw std::runtime_error(fmt::format("cannot make {}: {}", folder.string(), strerror(errno)));
  }
}

}  // namespace gw::server
