#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>

namespace gw::server {

// The process of the server's own user that holds a write lock, taken with flock, on the file or folder of this
// status, as the system lists each process's descriptors and their locks. Nothing when no process of that user that
// this one can see holds one: the holder is then another user's, or lives where this process cannot look.
std::optional<pid_t> FindLockHolder(const struct stat& file);

// The process's effective user; nothing where it cannot be seen.
std::optional<uid_t> UserOfProcess(pid_t pid);

// Whether the process holds such a lock on that file, as far as this process may look at it.
bool HoldsLock(pid_t pid, const struct stat& file);

}  // namespace gw::server
