#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw {

// A place in a template file.
struct Source {
  [[noreturn]] void Fail(std::string_view message) const;

  const std::string* file = nullptr;
  int line = 0;
};

struct Attribute {
  std::string name, value;
  Source source;
};

struct Element {
  // Empty when the attribute is absent.
  std::string_view Value(std::string_view name) const;
  // Removes the attribute and gives its value.
  std::string Take(std::string_view name);
  // Replaces the attribute, or adds to it when it is a list of names such as `bind`.
  void Merge(const Attribute& attribute);
  // The `name` attribute, else the first field or key that it is bound to, else the tag.
  std::string NodeName() const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Source source;
};

// The text side of templates: reads the files and resolves pieces, styles, repeats and conditions.
class TemplateLibrary {
 public:
  // Throws for malformed XML and for a name that is taken.
  void Add(std::string file, std::string_view xml);

  bool Contains(std::string_view address) const { return templates_.contains(address); }
  std::vector<std::string> Addresses() const;
  // The template with nothing but nodes and components left in it.
  Element Expand(std::string_view address) const;

 private:
  using Definitions = std::map<std::string, Element, std::less<>>;
  struct Scope;

  void Define(Element element);
  void ExpandInto(std::vector<Element>& siblings, const Element& element, const Scope& scope) const;
  Element ExpandOne(Element head, const Element& element, const Scope& scope) const;
  Element ExpandUse(Element use, const Element& definition, const Scope& scope) const;
  void ApplyStyles(Element& element, int depth = 0) const;
  void AddStyles(Element& element, std::string_view names, int depth) const;

  std::deque<std::string> files_;
  Definitions templates_, pieces_, styles_;
  std::map<std::string, std::string, std::less<>> constants_;
};

}  // namespace gw
