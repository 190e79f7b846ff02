#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "server/store/DataFolder.h"
#include "server/store/OwnFiles.h"

namespace gw::server {

// Keeps a second server off a data folder, whose database both would write. Held until destroyed, or until the
// process ends however it ends.
//
// Two holds, both taken with flock, which only the holder's end frees and which every namespace shares: on the file
// `lock`, which holds the process id for the next start's message, and on the folder itself, through a descriptor of
// its own, which no removal or replacement of `lock` frees. A folder that the server made is its user's alone, so no
// other user can open it to lock it; one that an earlier version left open to others may still be locked by another
// user's old descriptor, and where no process of the server's own user holds it, `lock` alone keeps a second server
// off.
class FolderLock {
 public:
  // Its file in the folder.
  static constexpr const char* kFile = "lock";
  // The new file that takes the place of an earlier version's lock that others may open, until it has the name.
  static constexpr const char* kNewFile = "lock.new";

  // Throws when the lock cannot be made or opened, is no plain file of the server's user's that others may not write,
  // or another server holds the file or the folder. A folder that cannot be written is still locked, for the database
  // to refuse.
  explicit FolderLock(const DataFolder& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Takes the file away where it is still the one held and is this lock's to take: one that this start made, or,
  // once the start has passed, whichever it found. A file that another holds is never taken away.
  ~FolderLock();

  // At the narrowing: a file that this start found and that others may open is replaced by a new one of the owner's
  // alone, made and locked under another name and then moved onto `lock`, so that a descriptor that another user
  // opened before holds a file of no name and keeps no later start out. Throws when that cannot be done, or another
  // start took the name meanwhile.
  void KeepFromOthers();
  // Once the whole start has passed: from then on a clean stop takes the file away.
  void CompleteStart() { hasPassed = true; }

 private:
  // False when the file locked no longer bore the name by then, and was let go.
  bool Take();
  void HoldFolder();
  void LetGo();
  // Whether the folder's lock is still the file held.
  bool IsNamed() const;
  // The refusal of a start that found the file of this descriptor locked, naming the process that holds it.
  std::runtime_error InUse(int descriptor) const;
  std::runtime_error InUse(std::string_view pid) const;

  // The data folder's descriptor of its own, so that the lock needs no order of destruction to stay valid.
  Held folder;
  std::filesystem::path shown, file;
  Held descriptor{-1};
  // The folder opened for reading, which flock needs, and then locked; why it could not be opened.
  Held folderHeld{-1};
  int folderOpenError = 0;
  bool isLocked = false;  // The file held is locked by this start.
  bool isMade = false;    // This start made it.
  bool hasPassed = false;
};

}  // namespace gw::server
