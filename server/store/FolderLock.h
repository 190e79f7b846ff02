#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "server/store/DataFolder.h"
#include "server/store/OwnFiles.h"

namespace gw::server {

// Keeps a second server off a data folder, whose database both would write. Held until destroyed, or until the
// process ends however it ends.
//
// Two holds: the file `lock`, locked with flock, which holds the process id for the next start's message and holds
// across namespaces; and a listening socket of no file, named after the folder's device and inode, which no removal
// or replacement of `lock` frees. A socket of that name that is no server's of this user keeps no start out: the file
// alone holds then.
class FolderLock {
 public:
  // Its file in the folder.
  static constexpr const char* kFile = "lock";

  // Throws when the lock cannot be made or opened, is no plain file of the server's user's that others may not write,
  // or another server holds the file or the socket. A folder that cannot be written is still locked, for the database
  // to refuse.
  explicit FolderLock(const DataFolder& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Takes the file away where it is still the one held and is this lock's to take: one that this start made, or,
  // once the start has passed, whichever it found. A file that another holds is never taken away.
  ~FolderLock();

  // At the narrowing: a file that this start found and that others may open is replaced by a new one of the owner's
  // alone, locked before the old one is let go, so that a descriptor that another user opened before holds a file of
  // no name and keeps no later start out. Throws when that cannot be done, or another start took the name meanwhile.
  void KeepFromOthers();
  // Once the whole start has passed: from then on a clean stop takes the file away.
  void CompleteStart() { hasPassed = true; }

 private:
  // False when the file locked no longer bore the name by then, and was let go.
  bool Take();
  void HoldName();
  // Takes the connections that starts make to see who holds the name, on a thread of its own until StopAnswering.
  void Answer();
  void StopAnswering();
  void LetGo();
  // Whether the folder's lock is still the file held.
  bool IsNamed() const;
  std::runtime_error InUse(std::string_view pid) const;

  // The data folder's descriptor of its own, so that the lock needs no order of destruction to stay valid.
  Held folder;
  std::filesystem::path shown, file;
  Held descriptor{-1};
  Held listener{-1};
  Held wake{-1};
  std::thread answering;
  bool isLocked = false;  // The file held is locked by this start.
  bool isMade = false;    // This start made it.
  bool hasPassed = false;
};

}  // namespace gw::server
