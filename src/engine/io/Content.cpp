/*
 * Maps paths relative to the content folder to real files, reads them whole and lists folders,
 * with the overlay laid over the main folder. Resolve, Read and List pass the caller's path
 * through Inside first, so they refuse the same paths. Both folders are consulted afresh on each
 * call, so a change of either takes effect at once.
 */
#include "engine/io/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace gw {

namespace fs = std::filesystem;

namespace {

fs::path Inside(std::string_view path) {
  // Normalising comes before the test: "a/../b" becomes "b" and passes, while "a/../../b" becomes
  // "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
    throw std::invalid_argument(fmt::format("\"{}\" is not inside the content folder", path));
  }
  return relative;
}

}  // namespace

fs::path Content::DefaultFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

fs::path Content::Resolve(std::string_view path) const {
  const fs::path relative = Inside(path);
  return !overlay_.empty() && fs::is_regular_file(overlay_ / relative) ? overlay_ / relative : folder_ / relative;
}

std::string Content::Read(std::string_view path) const {
  const fs::path file = Resolve(path);
  std::error_code error;
  const auto size = fs::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) {
    throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  }
  return bytes;
}

std::vector<std::string> Content::List(std::string_view subfolder, std::string_view extension) const {
  std::vector<std::string> paths;
  const fs::path relative = Inside(subfolder);
  for (const fs::path& root : {folder_, overlay_}) {
    if (root.empty()) continue;
    // With an error code, a subfolder absent from one root is an empty range there instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / relative, missing)) {
      if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(root));
    }
  }
  std::ranges::sort(paths);
  // A file present in both roots was listed twice. unique drops only neighbours, so the sort must
  // come first.
  paths.erase(std::ranges::unique(paths).begin(), paths.end());
  return paths;
}

}  // namespace gw
