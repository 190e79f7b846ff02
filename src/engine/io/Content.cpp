#include "engine/io/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace gw {

namespace fs = std::filesystem;

fs::path Content::DefaultFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

fs::path Content::Resolve(std::string_view path) const {
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
    throw std::invalid_argument(fmt::format("\"{}\" is not inside the content folder", path));
  }
  return folder_ / relative;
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
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(Resolve(subfolder), missing)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(folder_));
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace gw
