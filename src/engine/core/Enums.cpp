/*
 * Gets the names of types and enumerators out of text that the compiler makes, by demangling it or
 * cutting it up. EnumeratorNames builds a table whose index is the enumerator's value, and
 * FindEnumerator searches it.
 */
#include "engine/core/Enums.h"

#include <cxxabi.h>

#include <memory>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

// Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
std::string Unqualified(std::string_view name) { return std::string(name.substr(name.rfind(':') + 1)); }

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangled text comes from malloc, hence std::free; it is null on failure, and the raw name
  // serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return Unqualified(name ? name.get() : type.name());
}

// The spelling ends in "<gw::Side::Blue, gw::Side::Red, (gw::Side)2>]"; a value without a name is shown as a cast.
std::vector<std::string> detail::EnumeratorNames(std::string_view spelling) {
  spelling = spelling.substr(0, spelling.rfind('>')).substr(spelling.find('<') + 1);
  std::vector<std::string> names;
  for (const std::string& value : Split(spelling, ',')) {
    const std::string name = Unqualified(Trim(value));
    // The empty entry holds the place, so that later names keep their index.
    names.push_back(name.find(')') == name.npos ? name : "");
  }
  return names;
}

std::optional<int> detail::FindEnumerator(const std::vector<std::string>& names, std::string_view text) {
  const std::string wanted = ToLower(text);
  for (int value = 0; value < Count(names); ++value) {
    if (!names[value].empty() && ToLower(names[value]) == wanted) return value;
  }
  // A number is taken even where no enumerator has that value.
  return TryParseInt(text);
}

}  // namespace gw
