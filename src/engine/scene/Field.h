#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enums.h"
#include "engine/core/Strings.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Node.h"

namespace gw {

// How an attribute's text becomes a value; each throws on a malformed text. To let fields have another type, declare
// an overload beside that type.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
// "x y" and "x y z"; a single number stands for all.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Color& value);

template <class Enum>
  requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
  const auto parsed = TryParseEnum<Enum>(text);
  if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, TypeName(typeid(Enum))));
  value = *parsed;
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  value.reset();
  if (!text.empty()) ParseValue(text, value.emplace());
}

// Elements are separated by white space, or by ";" where they contain it themselves.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  constexpr bool isVector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;
  values.clear();
  if (Trim(text).empty()) return;
  for (const std::string& piece : isVector || text.find(';') != text.npos ? Split(text, ';') : Words(text)) {
    ParseValue(Trim(piece), values.emplace_back());
  }
}

// What templates and clones do with a field of some type. A field either parses or binds.
struct FieldType {
  void (*copy)(const void* from, void* to, const Cloner& cloner);
  void (*parse)(void* field, std::string_view text) = nullptr;
  // Points the field, or a list's element `index` (negative: a new last one), at the node or its fitting component.
  void (*bind)(void* field, Node& node, int index) = nullptr;
  bool (*isUnbound)(const void* field) = nullptr;
  bool isList = false;
};

struct Field {
  void* In(Component& component) const { return reinterpret_cast<char*>(&component) + offset; }

  std::string name;
  std::ptrdiff_t offset;
  const FieldType* type;
};

namespace detail {

template <class T>
Ref<T> BindTarget(Node& node) {
  if constexpr (std::is_base_of_v<T, Node>) {
    return &node;
  } else {
    if (Ref<T> component = node.GetComponent<T>()) return component;
    throw std::invalid_argument(fmt::format("{} has no {}", node.name, TypeName(typeid(T))));
  }
}

template <class T>
struct FieldTypeOf {
  static constexpr FieldType type{
      .copy = [](const void* from, void* to, const Cloner&) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      .parse = [](void* field, std::string_view text) { ParseValue(text, *static_cast<T*>(field)); }};
};

template <class T, bool isRequired>
struct RefFieldType {
  static void Copy(const void* from, void* to, const Cloner& cloner) {
    *static_cast<Ref<T>*>(to) = cloner.Remap(*static_cast<const Ref<T>*>(from));
  }
  static void Bind(void* field, Node& node, int) {
    auto& ref = *static_cast<Ref<T>*>(field);
    if (ref) throw std::invalid_argument("it is bound already");
    ref = BindTarget<T>(node);
  }
  static bool IsUnbound(const void* field) { return isRequired && !*static_cast<const Ref<T>*>(field); }

  static constexpr FieldType type{.copy = Copy, .bind = Bind, .isUnbound = IsUnbound};
};

template <class T>
struct FieldTypeOf<Ref<T>> : RefFieldType<T, true> {};

template <class T>
struct FieldTypeOf<OptionalRef<T>> : RefFieldType<T, false> {};

template <class T>
struct FieldTypeOf<std::vector<Ref<T>>> {
  using List = std::vector<Ref<T>>;

  static void Copy(const void* from, void* to, const Cloner& cloner) {
    for (Ref<T>& ref : *static_cast<List*>(to) = *static_cast<const List*>(from)) ref = cloner.Remap(ref);
  }
  static void Bind(void* field, Node& node, int index) {
    List& list = *static_cast<List*>(field);
    const size_t place = index < 0 ? list.size() : index;
    list.resize(std::max(list.size(), place + 1));
    list[place] = BindTarget<T>(node);
  }

  static constexpr FieldType type{.copy = Copy, .bind = Bind, .isList = true};
};

}  // namespace detail

// The names in the text of a GW_FIELDS list.
std::vector<std::string> FieldNames(std::string_view list);

}  // namespace gw
