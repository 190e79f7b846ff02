#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Code that reads bytes from outside. It may refuse them with an exception, but must neither crash nor hang.
struct Reader {
  std::string name;
  std::vector<std::string> samples;  // Good input to start from.
  std::function<void(std::string_view)> read;
};

// They need a running engine.
std::vector<Reader> AllReaders();
// Swallows the refusal.
void Feed(const Reader& reader, std::string_view bytes);

}  // namespace gw
