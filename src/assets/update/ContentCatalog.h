#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The list of files that a content service offers on top of the shipped content.
struct ContentCatalog {
  struct Entry {
    std::string path;  // Below the content folder.
    int64_t size = 0;
    std::string sha256;

    // Whether the file has exactly this content.
    bool Matches(const std::filesystem::path& file) const;
  };

  // Throws when the text is malformed or a path could lead out of its folder.
  static ContentCatalog Parse(std::string_view json);

  std::string id;  // The hash of its text.
  std::vector<Entry> files;
};

// The hash in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace gw
