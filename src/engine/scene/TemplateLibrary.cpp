/*
 * Reads XML into elements, stores them by name as pieces, styles, templates or constants, and
 * expands a template into one plain tree. Definitions refer to one another by name only, and names
 * are looked up during Expand, so files may be added in any order before that. ExpandInto handles
 * slots, repeats and conditions, ExpandOne applies styles and expands children, and ExpandUse puts
 * a definition in place of the element that uses it. The three call each other down the tree, with
 * a Scope that carries the current parameters.
 */
#include "engine/scene/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Bounds that turn a piece which uses itself, or a runaway repeat, into an error.
constexpr int deepestNesting = 100;
// Counted over one whole Expand, with elements that a condition then drops.
constexpr int mostElements = 50'000;

// Copies a parsed document into elements, which do not depend on the parser's memory. Their
// sources point at the file name given here, so that string must stay in place as long as they are
// used.
class XmlReader {
 public:
  XmlReader(const std::string& file, std::string_view xml) : file_(file), xml_(xml) {}

  Element ReadRoot() {
    pugi::xml_document document;
    // The fixed encoding avoids a conversion, so the parser's offsets count bytes of the given
    // text, as At needs.
    const auto result = document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) At(result.offset).Fail(result.description());
    return Read(document.document_element(), 0);
  }

 private:
  Element Read(pugi::xml_node node, int depth) {
    Element element{.tag = node.name(), .source = At(node.offset_debug())};
    // Default parsing drops comments and blank text, so what arrives here beside elements is real
    // text.
    if (node.type() != pugi::node_element) element.source.Fail("stray text");
    if (depth > deepestNesting) element.source.Fail("nested too deeply");
    for (const auto attribute : node.attributes()) {
      // Attributes get the line of their element, not one of their own.
      element.attributes.push_back({attribute.name(), attribute.value(), element.source});
    }
    for (const auto child : node.children()) element.children.push_back(Read(child, depth + 1));
    return element;
  }

  // Offsets come in rising order.
  Source At(size_t offset) {
    for (; counted_ < std::min(offset, xml_.size()); ++counted_) line_ += xml_[counted_] == '\n';
    return {&file_, line_};
  }

  const std::string& file_;
  std::string_view xml_;
  size_t counted_ = 0;
  int line_ = 1;
};

// Fills in "{name}" for the names that one of the two maps has.
std::string Fill(std::string_view text, const Values& values, const Values& constants) {
  std::string result;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    // A parameter hides a constant of the same name.
    const Values& holder = values.contains(name) ? values : constants;
    const auto value = holder.find(name);
    // For an unknown name only the brace is copied, and the search goes on right behind it. With i
    // = 2, "{a{i}" becomes "{a2". Inserted values are not searched again.
    result.append(text.substr(0, open)).append(value == holder.end() ? "{" : value->second);
    text.remove_prefix(value == holder.end() ? open + 1 : close + 1);
  }
  return result.append(text);
}

// The same in place; a text without braces, as most are, is left alone without a copy.
void FillIn(std::string& text, const Values& values, const Values& constants) {
  if (text.find('{') != text.npos) text = Fill(text, values, constants);
}

const Values noValues;

// Only an empty text and "false" fail; "0" holds.
bool Holds(std::string_view condition) { return !condition.empty() && condition != "false"; }

// Looks through the direct children first and then goes deeper child by child, so a direct child
// wins over one further down. The element itself is not considered.
Element* FindByName(Element& element, std::string_view name) {
  for (Element& child : element.children) {
    if (child.NodeName() == name || child.Value("part") == name) return &child;
  }
  for (Element& child : element.children) {
    if (Element* found = FindByName(child, name)) return found;
  }
  return nullptr;
}

// <At path="Icon" .../> amends an element inside a piece.
void Amend(Element& root, Element amendment) {
  Element* target = &root;
  for (const std::string& name : Split(amendment.Take("path"), '/')) {
    // Each step searches everything below the last target, so a path may leave out levels.
    if (!(target = FindByName(*target, name))) amendment.source.Fail(fmt::format("no element is named \"{}\"", name));
  }
  // Fixes the current name first, as a merged bind or key could otherwise change what NodeName
  // gives and later paths would miss the element. A part needs no such care, since it is matched
  // by itself.
  if (target->Value("part").empty()) target->Merge({"name", target->NodeName(), amendment.source});
  for (const Attribute& attribute : amendment.attributes) target->Merge(attribute);
  std::ranges::move(amendment.children, std::back_inserter(target->children));
}

}  // namespace

// Always throws. Callers count on this and use the checked value right after without a return.
void Source::Fail(std::string_view message) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", *file, line, message));
}

// The view points into the attribute and is valid until that changes. A missing attribute and an
// empty one look alike, so code that must tell them apart counts the attributes.
std::string_view Element::Value(std::string_view name) const {
  const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
  return attribute == attributes.end() ? std::string_view() : attribute->value;
}

// Removes all attributes of the name and gives the value of the first.
std::string Element::Take(std::string_view name) {
  const auto first = std::ranges::find(attributes, name, &Attribute::name);
  if (first == attributes.end()) return {};
  std::string value = std::move(first->value);
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

void Element::Merge(const Attribute& attribute) {
  const std::string& name = attribute.name;
  const std::string old = Take(name);
  attributes.push_back(attribute);
  if (old.empty()) return;
  // The new link goes in front because NodeName reads the first word: "A" merged over "B" gives "A
  // B". Components keep the old ones first, and other attributes are simply replaced.
  if (name == "bind" || name == "key") attributes.back().value = attribute.value + " " + old;
  if (name == "component") attributes.back().value = old + " " + attribute.value;
}

std::string Element::NodeName() const {
  if (!Value("name").empty()) return std::string(Value("name"));
  constexpr std::string_view kSpace = " \t\r\n";
  std::string_view link = Value("bind");
  // The key names the node only when bind is missing or blank.
  if (link.find_first_not_of(kSpace) == link.npos) link = Value("key");
  const size_t start = link.find_first_not_of(kSpace);
  if (start == link.npos) return Value("part").empty() ? tag : std::string(Value("part"));
  link = link.substr(start, link.find_first_of(kSpace, start) - start);
  // "Menu.items[2]" is cut to "Menu.items" and then to "items"; "/Ok:Node" gives "/Ok" and then
  // "Ok".
  link = link.substr(0, link.find_first_of("[:"));
  return std::string(link.substr(link.find_last_of("./") + 1));
}

// What an element's text is read in: the parameters of its piece, and the children handed to that piece.
struct TemplateLibrary::Scope {
  const Values* values = &noValues;
  std::string_view piece;
  // Null at the top of an expansion, where a slot is an error. ExpandUse points it at the children
  // of the element in use.
  std::vector<Element>* handed = nullptr;
  int depth = 0;
  // One counter shared by all scopes of an Expand, whereas depth is copied and counts a single
  // branch.
  int* elementCount = nullptr;
};

void TemplateLibrary::Add(std::string file, std::string_view xml) {
  Element root = XmlReader(files_.emplace_back(std::move(file)), xml).ReadRoot();
  if (root.tag != "Templates") {
    // A file with a single definition may leave out the name: "ui/Menu.xml" then defines "Menu".
    if (root.Value("name").empty()) root.Merge({"name", std::filesystem::path(files_.back()).stem(), root.source});
    return Define(std::move(root));
  }
  for (Element& element : root.children) Guarded([&] { Define(std::move(element)); });
}

void TemplateLibrary::Define(Element element) {
  if (element.tag == "Constants") {
    // A constant defined again replaces the earlier value, unlike the other definitions, which
    // fail on a second one.
    for (const Attribute& constant : element.attributes) constants_[constant.name] = constant.value;
    return;
  }
  Definitions& definitions = element.tag == "Piece" ? pieces_ : element.tag == "Style" ? styles_ : templates_;
  const std::string name(element.Value("name"));
  if (name.empty()) element.source.Fail("a definition needs a name");
  if (element.tag == "Piece" && element.children.size() != 1) element.source.Fail("a piece has exactly one element");
  if (const auto other = definitions.find(name); other != definitions.end()) {
    element.source.Fail(fmt::format("\"{}\" is defined in {} too", name, *other->second.source.file));
  }
  definitions.emplace(name, std::move(element));
}

std::vector<std::string> TemplateLibrary::Addresses() const {
  std::vector<std::string> addresses;
  for (const auto& [address, element] : templates_) addresses.push_back(address);
  return addresses;
}

Element TemplateLibrary::Expand(std::string_view address) const {
  const auto definition = templates_.find(address);
  if (definition == templates_.end())
    throw std::runtime_error(fmt::format("no template has the address \"{}\"", address));
  std::vector<Element> roots;
  int elementCount = 0;
  ExpandInto(roots, definition->second, {.elementCount = &elementCount});
  // A condition on the root may leave none, and a repeat may make several.
  if (roots.size() != 1) definition->second.source.Fail("a template has exactly one root");
  return std::move(roots[0]);
}

void TemplateLibrary::ExpandInto(std::vector<Element>& siblings, const Element& element, const Scope& scope) const {
  if (scope.depth > deepestNesting) element.source.Fail("nested too deeply");
  if (element.tag == "Slot") {
    if (!scope.handed) element.source.Fail("a slot belongs in a piece");
    // Moves the matching children to the end with the order kept in both groups. A slot without a
    // name takes the children without a slot attribute. What is taken leaves the list, so a second
    // slot of the same name stays empty.
    const auto taken = std::ranges::stable_partition(
        *scope.handed, [&](const Element& child) { return child.Value("slot") != element.Value("name"); });
    for (Element& child : taken) siblings.emplace_back(std::move(child)).Take("slot");
    scope.handed->erase(taken.begin(), taken.end());
    return;
  }

  const std::string repeat = Fill(element.Value("repeat"), *scope.values, constants_);
  // Zero or a negative number gives no elements at all.
  const auto count = repeat.empty() ? 1 : TryParseInt(repeat);
  if (!count) element.source.Fail("repeat needs a number");
  // Only a repeat adds values; the others share their piece's.
  Values repeated;
  if (!repeat.empty()) repeated = *scope.values;
  Scope inner = scope;
  ++inner.depth;
  // Points at the local map, which is updated on each turn and outlives the calls below.
  if (!repeat.empty()) inner.values = &repeated;
  for (int i = 0; i < *count; ++i) {
    if (++*scope.elementCount > mostElements) element.source.Fail("too many elements");
    if (!repeat.empty()) {
      // A repeat of 3 gives i the values 0, 1, 2 and n the values 1, 2, 3. In nested repeats the
      // inner ones hide the outer.
      repeated["i"] = std::to_string(i);
      repeated["n"] = std::to_string(i + 1);
    }
    // The children are left out until the conditions are decided. A dropped element is not
    // expanded further, so a piece that uses itself can end by a condition.
    Element head{element.tag, element.attributes, {}, element.source};
    for (Attribute& attribute : head.attributes) FillIn(attribute.value, *inner.values, constants_);
    head.Take("repeat");
    // Counted, since an "if" that is present but empty drops the element, while a missing one does
    // not.
    const bool isConditional = std::ranges::count(head.attributes, "if", &Attribute::name);
    if ((isConditional && !Holds(head.Take("if"))) || Holds(head.Take("unless"))) continue;
    siblings.push_back(ExpandOne(std::move(head), element, inner));
  }
}

Element TemplateLibrary::ExpandOne(Element head, const Element& element, const Scope& scope) const {
  ApplyStyles(head);
  // Children are expanded here in the scope of whoever wrote them, before they are handed to a
  // piece, and are not expanded again in its slot.
  for (const Element& child : element.children) ExpandInto(head.children, child, scope);
  if (head.tag == "Use") {
    const std::string name = head.Take("template");
    // A template wins over a piece of the same name.
    const Definitions& definitions = templates_.contains(name) ? templates_ : pieces_;
    const auto definition = definitions.find(name);
    if (definition == definitions.end()) head.source.Fail(fmt::format("no template is named \"{}\"", name));
    return ExpandUse(std::move(head), definition->second, scope);
  }
  // Inside a piece, its own name means the component of that name.
  const auto piece = head.tag == scope.piece ? pieces_.end() : pieces_.find(head.tag);
  // Not in one conditional expression, which would copy the whole expanded tree.
  if (piece == pieces_.end()) return head;
  return ExpandUse(std::move(head), piece->second, scope);
}

Element TemplateLibrary::ExpandUse(Element use, const Element& definition, const Scope& scope) const {
  const bool isPiece = definition.tag == "Piece";
  Values parameters;
  // The pointer stays good when the children are replaced below, as the vector itself remains the
  // same.
  Scope inner{.values = &parameters, .handed = &use.children, .depth = scope.depth, .elementCount = scope.elementCount};
  if (isPiece) {
    inner.piece = definition.Value("name");
    for (const Attribute& parameter : definition.attributes) {
      if (parameter.name == "name") continue;
      const bool isGiven = std::ranges::count(use.attributes, parameter.name, &Attribute::name);
      // A given parameter is taken off the element so that it does not end up as an attribute of
      // the root. An empty one still replaces the default, and a default can use constants but no
      // other parameters.
      parameters[parameter.name] = isGiven ? use.Take(parameter.name) : Fill(parameter.value, {}, constants_);
    }
  }
  std::vector<Element> amendments, rootComponents, handed;
  for (Element& child : use.children) {
    (child.tag == "At" ? amendments : child.tag == "With" ? rootComponents : handed).push_back(std::move(child));
  }
  use.children = std::move(handed);

  std::vector<Element> roots;
  // A piece is only a wrapper around its one element, whereas a template is itself the root.
  ExpandInto(roots, isPiece ? definition.children[0] : definition, inner);
  if (roots.size() != 1) use.source.Fail("a piece must give exactly one element");
  Element& root = roots[0];
  // The root's own name would win over the link in NodeName, so it is dropped; a name on the using
  // element comes back with the merge.
  if (!use.Value("bind").empty() || !use.Value("key").empty()) root.Take("name");
  for (const Attribute& attribute : use.attributes) root.Merge(attribute);
  // Amendments come before the leftover children are added, so their paths find the definition's
  // elements and what went into slots, but not those leftovers.
  for (Element& amendment : amendments) Amend(root, std::move(amendment));
  std::ranges::move(rootComponents, std::back_inserter(root.children));
  // Only children that no slot has taken are still here.
  std::ranges::move(use.children, std::back_inserter(root.children));
  return std::move(root);
}

// An element's own attributes win over its styles, and a later style over an earlier one.
void TemplateLibrary::ApplyStyles(Element& element, int depth) const {
  const std::string names = element.Take("style");
  if (!names.empty()) AddStyles(element, names, depth);
}

// A style's own attributes win over the styles that it uses in turn. Each level of styles fills in constants once
// more, as a style is filled in when it is taken over.
void TemplateLibrary::AddStyles(Element& element, std::string_view names, int depth) const {
  if (depth > deepestNesting) element.source.Fail("a style uses itself");
  const std::vector<std::string> words = Words(names);
  // Goes backwards because an attribute is added only if it is missing: with "Small Red", where
  // both set a color, Red comes first and keeps its own.
  for (auto name = words.rbegin(); name != words.rend(); ++name) {
    const auto definition = styles_.find(*name);
    if (definition == styles_.end()) element.source.Fail(fmt::format("no style is named \"{}\"", *name));
    for (const Attribute& attribute : definition->second.attributes) {
      if (attribute.name == "name" || attribute.name == "style") continue;
      if (std::ranges::count(element.attributes, attribute.name, &Attribute::name)) continue;
      Attribute& added = element.attributes.emplace_back(attribute.name, attribute.value, element.source);
      // With constants a = "{b}" and b = "5", the text "{a}" becomes "{b}" at depth 0 and "5" at
      // depth 1.
      for (int level = 0; level <= depth; ++level) FillIn(added.value, noValues, constants_);
    }
    if (const std::string_view inner = definition->second.Value("style"); !inner.empty()) {
      AddStyles(element, inner, depth + 1);
    }
  }
}

}  // namespace gw
