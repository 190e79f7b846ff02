#pragma once

#include <initializer_list>
#include <string>

namespace gw {

// The text for `number`, where `texts` count from `first`; `fallback` for any other number.
inline std::string NumberedText(int number, int first, std::initializer_list<const char*> texts, const char* fallback) {
  const int64_t index = int64_t{number} - first;
  return index >= 0 && index < std::ssize(texts) ? texts.begin()[index] : fallback;
}

}  // namespace gw
