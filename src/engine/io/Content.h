#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace gw {

// The files of the content folder, by paths relative to it such as "tables/Item.json".
class Content : public Singleton<Content> {
 public:
  // "content" beside the program.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  // Downloaded files, which take the place of those of the same path. Empty: none.
  void SetOverlay(std::filesystem::path folder) { overlay_ = std::move(folder); }

  // These throw for a path that leaves the folder; Read also for a missing file.
  std::filesystem::path Resolve(std::string_view path) const;
  std::string Read(std::string_view path) const;
  // The files below `subfolder` with that extension (".xml"), sorted.
  std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;

 private:
  std::filesystem::path folder_ = DefaultFolder();
  std::filesystem::path overlay_;
};

}  // namespace gw
