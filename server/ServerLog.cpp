#include "server/ServerLog.h"

#include <string>

#include "engine/core/Console.h"

namespace gw::server {

void WriteLine(int descriptor, fmt::string_view format, fmt::format_args args) noexcept {
  try {
    std::string line = fmt::vformat(format, args);
    line += '\n';
    WriteWhole(descriptor, line);
  } catch (...) {
    // Without memory for the line there is nothing to write.
  }
}

}  // namespace gw::server
