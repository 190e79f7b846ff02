#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace gw {

// Who other than the user that runs the program may reach a file: through its mode, its group or an access list.

// The name of the descriptor's file in /proc, through which a descriptor of the path alone has its mode changed and
// its attributes read.
std::string DescriptorPath(int descriptor);

// Whether users other than the one that runs the program are in the group: as its members, or by having it as their
// own. A group that the system cannot list may hold anybody. For the start only, before other threads look users up:
// the lists of users and groups are walked through state that the process shares.
bool GroupHoldsOthers(gid_t group);

// The bits among `asked` of the file's mode, of this status, that others are given: the group's as well, when the
// group holds other users or the file has an access list, whose users and groups those bits stand for. The group is
// looked up only where it has one of the bits asked about, since the whole list of users may be walked for it.
mode_t OthersBits(int descriptor, const struct stat& status, mode_t asked);

// Whether others may write the file, through its group or an access list too.
bool OthersMayWrite(int descriptor, const struct stat& status);

}  // namespace gw
