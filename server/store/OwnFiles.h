#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FileAccess.h"
#include "engine/core/Held.h"

namespace gw::server {

// "cannot <what> <file>: <the system's reason>". The caller reads errno first, in a statement of its own: beside an
// argument that allocates, as making a path does, it could be read after the allocation has changed it.
std::runtime_error Failure(std::string_view what, const std::filesystem::path& file, int error);

// A refusal of the file, naming it and its mode.
std::runtime_error Refused(const std::filesystem::path& file, mode_t mode, std::string_view why);

// Why a file of the data folder that is a link, a folder or a pipe is refused: the server would write through it.
std::runtime_error NotAPlainFile(const std::filesystem::path& file);

// A plain file of one name: no folder, pipe or device, and no hard link that shares it under another name.
bool IsPlainFile(const struct stat& status);

// Opens `name` in the folder to be looked at, following no link. Nothing when there is no such file; throws
// NotAPlainFile for anything but a plain file. The descriptor is of the path alone: closing one that could read the
// file would drop the locks that SQLite holds on it, if it has the file open.
std::optional<Held> OpenPlainFile(int folder, const char* name, const std::filesystem::path& shown);

// The data folder and its files hold the password hashes, and whoever may write them may take or empty every account.
// Throws, naming the file and its mode, when another user owns it or others may write it. Returns the bits of its
// mode through which others may still read it, which the server takes away. A group counts as others when it holds
// other users, and so do those that an access list names.
mode_t CheckOwnFile(int descriptor, const std::filesystem::path& file);

// Takes those bits away, through the descriptor so that no file put in its place meanwhile is changed, and says so in
// the log: whoever opened the file before keeps what they opened. Nothing is done when there are none.
void TakeFromOthers(int descriptor, const std::filesystem::path& file, mode_t bits);

}  // namespace gw::server
