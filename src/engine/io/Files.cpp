/*
 * Reads a file whole, and replaces one by writing a draft beside it and renaming that over it, so
 * that a failed write leaves the old file as it was.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace gw {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The draft shares the file's folder because rename cannot cross file systems; the process
  // number keeps two running programs from sharing a draft.
  const std::string draft = fmt::format("{}.{}.new", file.string(), getpid());
  std::FILE* stream = std::fopen(draft.c_str(), "wb");
  if (!stream) throw std::system_error(errno, std::generic_category(), draft);
  // An empty text skips fwrite, which would return 0 and look like a failure. fsync comes before
  // the rename, so that the new name does not reach the disk ahead of its bytes.
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                       std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  if (std::fclose(stream) != 0 || !written) {
    const int error = errno;
    std::remove(draft.c_str());
    throw std::system_error(error, std::generic_category(), draft);
  }
  std::filesystem::rename(draft, file);
}

}  // namespace gw
