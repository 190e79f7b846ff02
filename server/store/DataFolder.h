#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/OwnFiles.h"

namespace gw::server {

// The folder that holds the accounts, opened once, after every folder and link on the way to it has been found to be
// out of other users' reach, and then reached only through its descriptor: whatever becomes of the path afterwards,
// the server works in the folder that was checked.
//
// Whoever may change a folder or link on the way could put a folder of their choosing in its place, with an empty
// database or one of their own, or make the server write the password hashes where they can read them.
class DataFolder {
 public:
  // Walks the path a name at a time. Throws, naming it and its mode or owner, for a folder on the way that a user
  // other than the server's own or root owns, or that others may write and is not sticky; for a link that such a
  // user owns, or that lies in a folder others may write; and for the data folder itself as CheckOwnFile does, or when
  // others may read it and it holds anything but `ownFiles`, the names of the files that the server keeps there.
  // Those of them that exist must be plain files that pass CheckOwnFile. The folders that are missing are made once
  // the way to them has passed, each for its owner alone whatever the umask; one that another program makes meanwhile
  // is checked as one that was there. No mode of what was there is changed.
  DataFolder(const std::filesystem::path& path, std::vector<std::string> ownFiles);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  int Descriptor() const { return descriptor.Get(); }
  // The path as it was given, for messages.
  const std::filesystem::path& Shown() const { return shown; }
  // A name of a file in the folder that leads there through the descriptor, for those that open files by name.
  std::filesystem::path Reach(std::string_view file) const;

  // Checks the folder and those of its own files that exist by now again, the journals that opening the database made
  // among them, and then takes away what others may still read of the files, and last of the folder. Called once the
  // whole start has passed, so that a start refused changes no mode.
  void KeepFromOthers();

 private:
  std::filesystem::path shown;
  std::vector<std::string> ownFiles;
  Held descriptor{-1};
};

}  // namespace gw::server
