#include "engine/core/FileAccess.h"

#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace gw {
namespace {

bool IsOtherUser(const char* name) {
  const passwd* user = getpwnam(name);
  return !user || user->pw_uid != geteuid();
}

// Where a file has an access list, its mode's group bits are the most that the list gives any user or group it names.
// Read through the descriptor's link, since a descriptor of the path alone has no attributes of its own.
bool HasAccessList(int descriptor) {
  return getxattr(DescriptorPath(descriptor).c_str(), "system.posix_acl_access", nullptr, 0) >= 0;
}

}  // namespace

std::string DescriptorPath(int descriptor) { return fmt::format("/proc/self/fd/{}", descriptor); }

bool GroupHoldsOthers(gid_t gid) {
  const struct group* entry = getgrgid(gid);
  if (!entry) return true;
  for (char* const* member = entry->gr_mem; *member; ++member) {
    if (IsOtherUser(*member)) return true;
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

mode_t OthersBits(int descriptor, const struct stat& status, mode_t asked) {
  const mode_t bits = status.st_mode & asked;
  const bool groupCounts = (bits & S_IRWXG) != 0 && (HasAccessList(descriptor) || GroupHoldsOthers(status.st_gid));
  return bits & (S_IRWXO | (groupCounts ? S_IRWXG : 0));
}

bool OthersMayWrite(int descriptor, const struct stat& status) {
  return OthersBits(descriptor, status, S_IWGRP | S_IWOTH) != 0;
}

}  // namespace gw
