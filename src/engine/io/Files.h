#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Replaces the file whole or not at all, making its folder if need be. Throws when it cannot.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace gw
