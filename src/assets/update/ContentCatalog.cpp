/*
 * Reads the catalogue of an update and compares files with its entries. Parse checks each entry
 * and throws at the first bad one, so a caller gets either the full list or nothing.
 */
#include "assets/update/ContentCatalog.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace gw {
namespace {

// Refuses "/a", "a//b" and "a/../b", and also backslashes, which separate folders on Windows.
bool StaysInside(std::string_view path) {
  return std::ranges::none_of(Split(path, '/'), [](const std::string& segment) {
    return segment.empty() || segment == "." || segment == ".." ||
           std::ranges::any_of(segment, [](unsigned char c) { return c < ' ' || c == '\\'; });
  });
}

bool IsHash(std::string_view text) {
  // 32 bytes make 64 digits. Upper case is refused because Matches compares the hashes as text.
  return text.size() == 2 * crypto_hash_sha256_BYTES && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

bool ContentCatalog::Entry::Matches(const std::filesystem::path& file) const {
  const auto bytes = ReadFile(file);
  // The size is compared first, so a file of another length is not hashed.
  return bytes && std::ssize(*bytes) == size && Sha256(*bytes) == sha256;
}

ContentCatalog ContentCatalog::Parse(std::string_view json) {
  // 2^40 bytes for a file; it would take 2^23 files of that size to overflow a 64-bit sum.
  constexpr int64_t maxFileSize = int64_t{1} << 40;
  ContentCatalog catalog{.id = Sha256(json)};
  const auto document = nlohmann::json::parse(json);
  for (const auto& file : document.at("files")) {
    const Entry entry{file.at("path"), file.at("size"), file.at("sha256")};
    if (!StaysInside(entry.path) || !IsHash(entry.sha256) || entry.size < 0 || entry.size > maxFileSize) {
      throw std::invalid_argument(fmt::format("Bad catalogue entry \"{}\"", entry.path));
    }
    catalog.files.push_back(entry);
  }
  return catalog;
}

}  // namespace gw
