#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/Files.h"

namespace gw {

struct FileTool {
  // Makes the folder that is to hold the file.
  static void CreateDirectory(const std::filesystem::path& filePath) {
    if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path());
  }

  static void CreatFile(const std::filesystem::path& filePath, std::string_view bytes) {
    WriteFileAtomically(filePath, bytes);
  }
};

}  // namespace gw
