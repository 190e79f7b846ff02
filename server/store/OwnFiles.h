#pragma once

#include <sys/types.h>

#include <filesystem>

namespace gw::server {

// Whether users other than the one that runs the server are in the group: as its members, or by having it as their
// own.
bool GroupHoldsOthers(gid_t group);

// The data folder and its files hold the password hashes, and whoever may write them may take or empty every account.
// Throws, naming the file and its mode, when another user owns it or others may write it. Where others may only read
// it, takes those bits away, through the descriptor so that no file put in its place meanwhile is changed, and says so
// in the log. A group counts as others when it holds other users.
void RequireOwnFile(int descriptor, const std::filesystem::path& file);

// Throws, naming the folder and its mode, when a folder above this one may be written by others without being sticky:
// they could move this one away, and with it every account. Who owns such a folder is not asked, since a user
// namespace shows folders of unmapped users, root's among them, as another user's.
void RequireSafeFoldersAbove(const std::filesystem::path& folder);

// Makes the folder and the parents that it lacks, each for its owner alone whatever the umask: through a parent that
// others may write, they could move the folder away with everything in it.
void MakeOwnFolders(const std::filesystem::path& folder);

}  // namespace gw::server
