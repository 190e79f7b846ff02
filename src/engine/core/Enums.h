#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace gw {

// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

// The compiler spells out the template's arguments in the function's name.
template <auto... values>
const char* Spelling() {
  return __PRETTY_FUNCTION__;
}

std::vector<std::string> EnumeratorNames(std::string_view spelling);
std::optional<int> FindEnumerator(const std::vector<std::string>& names, std::string_view text);

template <class Enum>
const std::vector<std::string>& EnumeratorNames() {
  static const auto names = []<int... values>(std::integer_sequence<int, values...>) {
    return EnumeratorNames(Spelling<static_cast<Enum>(values)...>());
  }(std::make_integer_sequence<int, 256>());
  return names;
}

}  // namespace detail

// The name of a scoped enumerator from 0 to 255; any other value gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  const auto& names = detail::EnumeratorNames<Enum>();
  const auto index = static_cast<size_t>(value);
  return index < names.size() && !names[index].empty() ? names[index] : std::to_string(static_cast<int>(value));
}

// Takes a name, in any letter case, or a number.
template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view text) {
  if (const auto value = detail::FindEnumerator(detail::EnumeratorNames<Enum>(), text))
    return static_cast<Enum>(*value);
  return std::nullopt;
}

}  // namespace gw
