#pragma once

#include <filesystem>
#include <stdexcept>

#include "server/store/DataFolder.h"

namespace gw::server {

// Keeps a second server off a data folder, whose database both would write. Held until destroyed, or until the
// process ends however it ends.
class FolderLock {
 public:
  // Its file in the folder.
  static constexpr const char* kFile = "lock";

  // Throws when the folder cannot be written, or when another process holds it.
  explicit FolderLock(const DataFolder& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  // Removes the file where this lock made it, for a start refused once it was held, which is to leave the folder as
  // it found it.
  void Withdraw();

 private:
  // Whether the folder's lock is still the file held.
  bool IsNamed() const;

  int folder = -1;
  int descriptor = -1;
  bool made = false;
};

}  // namespace gw::server
