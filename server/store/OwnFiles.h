#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace gw::server {

// Whether users other than the one that runs the server are in the group: as its members, or by having it as their
// own. A group that the system cannot list may hold anybody.
bool GroupHoldsOthers(gid_t group);

// Whether users other than the one that runs the server may write the file of the descriptor, of this status:
// through its group, or through an access list, too.
bool OthersMayWrite(int descriptor, const struct stat& status);

// A refusal of the file, naming it and its mode.
std::runtime_error Refused(const std::filesystem::path& file, mode_t mode, std::string_view why);

// The data folder and its files hold the password hashes, and whoever may write them may take or empty every account.
// Throws, naming the file and its mode, when another user owns it or others may write it. Where others may only read
// it, takes those bits away, through the descriptor so that no file put in its place meanwhile is changed, and says so
// in the log. A group counts as others when it holds other users, and so do those that an access list names.
void RequireOwnFile(int descriptor, const std::filesystem::path& file);

}  // namespace gw::server
