#pragma once

#include <filesystem>
#include <stdexcept>

#include "server/store/DataFolder.h"

namespace gw::server {

// Why a file of the data folder that is a link, a folder or a pipe is refused: the server would write through it.
std::runtime_error NotAPlainFile(const std::filesystem::path& file);

// Keeps a second server off a data folder, whose database both would write. Held until destroyed, or until the
// process ends however it ends.
class FolderLock {
 public:
  // Throws when the folder cannot be written, or when another process holds it.
  explicit FolderLock(const DataFolder& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace gw::server
