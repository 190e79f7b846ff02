#pragma once

#include <filesystem>
#include <stdexcept>

#include "server/store/DataFolder.h"
#include "server/store/OwnFiles.h"

namespace gw::server {

// Keeps a second server off a data folder, whose database both would write. Held until destroyed, or until the
// process ends however it ends.
class FolderLock {
 public:
  // Its file in the folder.
  static constexpr const char* kFile = "lock";

  // Throws when the lock cannot be made or opened, is no plain file of the server's user's that others may not write,
  // or another process holds it. A folder that cannot be written is still locked, for the database to refuse.
  explicit FolderLock(const DataFolder& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Takes the file away where this lock made it, unless it has been kept: a start refused once the lock was held
  // leaves the folder as it found it.
  ~FolderLock();

  // For a start that has passed: the file stays once the lock is let go, as it does when the process is killed.
  void Keep() { made = false; }
  // Takes the file away at once where this lock made it and it still bears the name, and keeps the lock held.
  void Withdraw();

 private:
  void Take(const std::filesystem::path& shown, const std::filesystem::path& file);
  // Whether the folder's lock is still the file held.
  bool IsNamed() const;

  // The data folder's descriptor of its own, so that the lock needs no order of destruction to stay valid.
  Held folder;
  Held descriptor{-1};
  bool made = false;
};

}  // namespace gw::server
