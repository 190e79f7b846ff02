#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Content.h"

namespace gw {

// An element of one of the XML files that describe sprites, clips and sounds. The getters throw for a malformed value.
struct DataElement {
  using Attributes = std::map<std::string, std::string, std::less<>>;

  std::string tag;
  Attributes attributes;
  std::vector<DataElement> children;
  std::filesystem::path file;  // within the content folder
  int line = 0;

  bool Has(std::string_view name) const { return attributes.contains(name); }
  // Throws when the attribute is absent.
  const std::string& Text(std::string_view name) const;
  std::string Text(std::string_view name, std::string_view fallback) const;
  bool Flag(std::string_view name) const { return Text(name, "") == "true"; }
  float Number(std::string_view name, float fallback) const;
  std::vector<float> Numbers(std::string_view name) const;
  // One number stands for both.
  Vec2 Pair(std::string_view name, Vec2 fallback) const;
  Color Colour(std::string_view name, Color fallback) const;

  // Throws unless the element has this tag and no attribute but these.
  void Expect(std::string_view expectedTag, std::initializer_list<std::string_view> known) const;
  // This element on top of another: its attributes win, and its children come last.
  DataElement Over(DataElement base) const;
  std::string ToXml() const;

  // Runs `read`; what it throws is logged with this element's file and line, and added to `faults` when given.
  bool Try(const std::function<void()>& read, std::vector<std::string>* faults = nullptr) const;
};

// The root elements of all XML files below a folder of the content, in the order of their paths. A malformed file is
// logged, added to `faults` when given, and left out.
std::vector<DataElement> ReadDataFolder(std::string_view folder, std::vector<std::string>* faults = nullptr);

// The library made from the content folder that is in use. Libraries stay until the program ends, so that handles
// into them never dangle.
template <class Library>
Library& LibraryOf() {
  static std::map<std::string, Library> libraries;
  return libraries[Content::Instance().Folder().native()];
}

}  // namespace gw
