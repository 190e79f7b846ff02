/*
 * Builds a node tree from an expanded element in three passes. BuildNode first creates nodes and
 * components and sets the values that can be parsed from text. References, binds and keys are only
 * queued in links_, as they may point at nodes that come later, and run once the tree is complete.
 * Last, CheckAllBound reports fields that are still unbound. The queued links hold pointers into
 * the element tree, so that must outlive the build.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/scene/KeySet.h"
#include "engine/scene/Templates.h"

namespace gw {
namespace {

// The highest index that a link may name; 1000 passes and 1001 throws.
constexpr int longestList = 1000;

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

// Runs a step and throws its failure again with the attribute's text and its place in the source,
// so that code further down can throw plain messages.
template <class Step>
void Explained(const Attribute& attribute, const Step& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    attribute.source.Fail(fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, failure.what()));
  }
}

// Returns whether the name belongs to the node itself. Such a name never gets as far as the
// components, so a component field called "scale" can be set only through With or as
// "Component.scale".
bool SetNodeAttribute(Node& node, std::string_view name, std::string_view value) {
  using Setter = void (*)(Node&, std::string_view);
  static const std::map<std::string_view, Setter> setters = {
      {"active", [](Node& node, std::string_view text) { node.SetActive(Parsed<bool>(text)); }},
      {"tag", [](Node& node, std::string_view text) { node.tag = text; }},
      {"layer", [](Node& node, std::string_view text) { node.layer = ParseInt(text); }},
      {"persistent", [](Node& node, std::string_view text) { node.isPersistent = Parsed<bool>(text); }},
      {"position", [](Node& node, std::string_view text) { node.SetLocalPosition(Parsed<Vec3>(text)); }},
      {"scale", [](Node& node, std::string_view text) { node.SetLocalScale(Parsed<Vec3>(text)); }},
      {"rotation", [](Node& node, std::string_view text) { node.SetLocalRotation(EulerRotation(Parsed<Vec3>(text))); }},
  };
  const auto setter = setters.find(name);
  if (setter != setters.end()) setter->second(node, value);
  return setter != setters.end();
}

// Compares registered names exactly, and gives the first match if the node has several of a type.
Component* FindComponent(const Node& node, std::string_view typeName) {
  for (const auto& component : node.RawComponents()) {
    if (ComponentType::Of(*component).name == typeName) return component.get();
  }
  return nullptr;
}

// Where a link from `node` looks for its holder: the nodes above it, nearest first, and last the node itself.
std::vector<Node*> Holders(Node& node) {
  std::vector<Node*> holders;
  for (Node* above = node.Parent().Get(); above; above = above->Parent().Get()) holders.push_back(above);
  holders.push_back(&node);
  return holders;
}

// "Field", "Field[3]" or "Component.Field".
void Bind(Node& node, std::string_view link) {
  // Stays -1 for a link without brackets. "Items[3]" has its bracket at 5 and 8 characters, so one
  // character is read from 6: the index is 3 and the link becomes "Items".
  int index = -1;
  if (const size_t bracket = link.find('['); bracket != link.npos && link.ends_with(']')) {
    index = ParseInt(link.substr(bracket + 1, link.size() - bracket - 2));
    if (index > longestList) throw std::invalid_argument("the index is too large");
    link = link.substr(0, bracket);
  }
  const size_t dot = link.find('.');
  for (Node* holder : Holders(node)) {
    for (const auto& component : holder->RawComponents()) {
      const ComponentType& type = ComponentType::Of(*component);
      // Without a dot, dot + 1 wraps around to 0 and the whole link is the field name.
      // "Menu.title" asks only components named Menu for "title".
      const Field* field =
          dot == link.npos || type.name == link.substr(0, dot) ? type.FindField(link.substr(dot + 1)) : nullptr;
      // A field whose type has no bind function is passed over, and the search goes on further up.
      if (field && field->type->bind) return field->type->bind(field->In(*component), node, index);
    }
  }
  throw std::invalid_argument(fmt::format("no component above has the field {}", link));
}

// "Key", "Key:Node" or "Key:Component"; a leading "/" chooses the outermost key set.
void AddKey(Node& node, Component* main, std::string_view link) {
  const bool isOutermost = link.starts_with('/');
  const std::vector<std::string> parts = Split(link.substr(isOutermost), ':');
  // Without a second part, the key belongs to the component of the element's tag, or to the node
  // if the tag is "Node".
  Object* object = main ? static_cast<Object*>(main) : &node;
  if (parts.size() > 1) object = parts[1] == "Node" ? static_cast<Object*>(&node) : FindComponent(node, parts[1]);
  if (!object) throw std::invalid_argument(fmt::format("{} has no {}", node.name, parts[1]));

  Ref<KeySet> keys;
  for (Node* holder : Holders(node)) {
    const Ref<KeySet> found = holder->GetComponent<KeySet>();
    // The nearest set stays unless the link asks for the outermost, when each one higher up
    // replaces it. With sets on A, on B inside A and on this node inside B, "Ok" goes to B's and
    // "/Ok" to A's. The node's own set serves only when there is none above.
    if (found && (!keys || (isOutermost && holder != &node))) keys = found;
  }
  if (!keys) throw std::invalid_argument("there is no key set above");
  keys->Add(parts[0], object);
}

// "." is the node itself, "a/b" and "../c" are paths, "a/*" is all children, "#name" is the nearest node of that
// name, and "@address" is another template.
std::vector<Ref<Node>> Resolve(Node& from, std::string_view reference) {
  Ref<Node> node = &from;
  if (reference.starts_with('@')) {
    node = Templates::Instance().Get(reference.substr(1));
  } else if (reference.starts_with('#')) {
    // Climbs until a node has the name itself or has it somewhere below; the node reached wins
    // over its descendants.
    const std::string_view name = reference.substr(1);
    while (node && node->name != name && !node->FindDescendant(name)) node = node->Parent();
    if (node && node->name != name) node = node->FindDescendant(name);
  } else {
    for (const std::string& step : Split(reference, '/')) {
      // Ends the path at once, so steps after "*" are ignored. A node without children gives an
      // empty list, which is no error.
      if (node && step == "*") return node->Children();
      // A step that finds nothing leaves the node null; the remaining steps are then skipped and
      // the error below is thrown.
      if (node && step != ".") node = step == ".." ? node->Parent() : node->Find(step);
    }
  }
  if (!node) throw std::invalid_argument(fmt::format("{} leads nowhere", reference));
  return {node};
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const Element& root) {
  TemplateBuilder builder;
  std::unique_ptr<Node> node(new Node);
  builder.BuildNode(*node, root);
  // Links run in the order they were queued, and before the check, since they are what fills the
  // reference fields.
  for (const Link& link : builder.links_) Explained(*link.attribute, link.resolve);
  builder.CheckAllBound();
  return node;
}

void TemplateBuilder::BuildNode(Node& node, const Element& element) {
  node.name = element.NodeName();
  Component* main = element.tag == "Node" ? nullptr : &AddComponent(node, element.tag, element.source);
  // A type that is already there, perhaps as a need of the tag's component, is not added twice.
  // With, in contrast, always adds another.
  for (const std::string& type : Words(element.Value("component"))) {
    if (!FindComponent(node, type)) AddComponent(node, type, element.source);
  }
  for (const Element& child : element.children) {
    if (child.tag == "With") AddConfiguredComponent(node, child);
  }
  // All listed components exist by now, so an attribute can reach the fields of any of them, also
  // of those added by With.
  for (const Attribute& attribute : element.attributes) {
    Explained(attribute, [&] { ApplyAttribute(node, main, attribute); });
  }
  for (const Element& child : element.children) {
    // The child is adopted before it is built, so it already has its parent when its attributes
    // are applied.
    if (child.tag != "With") BuildNode(node.Adopt(std::unique_ptr<Node>(new Node)), child);
  }
}

Component& TemplateBuilder::AddComponent(Node& node, std::string_view typeName, const Source& source) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) source.Fail(fmt::format("no component or piece is named \"{}\"", typeName));
  // Needs are attached first, and their own needs before them. If Image needs Box, the node gets
  // Box and then Image.
  for (const std::string& need : type->Needs()) {
    if (!FindComponent(node, need)) AddComponent(node, need, source);
  }
  node.Attach(type->create());
  // Relies on Attach putting the new component last. The source is kept so that CheckAllBound can
  // name a line.
  return *components_.emplace_back(node.components_.back().get(), source).first;
}

// <With type="Collider" radius="2"/> adds a component whose attributes are its own.
void TemplateBuilder::AddConfiguredComponent(Node& node, const Element& with) {
  Component& component = AddComponent(node, with.Value("type"), with.source);
  for (const Attribute& attribute : with.attributes) {
    if (attribute.name == "type") continue;
    Explained(attribute, [&] {
      if (attribute.name == "enabled") return component.SetEnabled(Parsed<bool>(attribute.value));
      // Only this component is asked: the node's own attributes and implied components play no
      // part here.
      const Field* field = ComponentType::Of(component).FindField(attribute.name);
      if (!field) throw std::invalid_argument("unknown attribute");
      SetField(component, *field, attribute);
    });
  }
}

void TemplateBuilder::ApplyAttribute(Node& node, Component* main, const Attribute& attribute) {
  const std::string& name = attribute.name;
  // The first three names were used up by BuildNode or the library and must not be taken for
  // fields.
  if (name == "name" || name == "part" || name == "component" || SetNodeAttribute(node, name, attribute.value)) return;
  // On a plain "Node" there is no main component, so "enabled" is then looked for among the fields
  // like other names.
  if (name == "enabled" && main) return main->SetEnabled(Parsed<bool>(attribute.value));
  if (name == "bind" || name == "key") {
    for (const std::string& link : Words(attribute.value)) {
      // The link is captured by value because the list of words is gone when it runs; the node and
      // the attribute's name are captured by reference and live on.
      links_.push_back(
          {&attribute, [&node, &name, main, link] { name == "bind" ? Bind(node, link) : AddKey(node, main, link); }});
    }
    return;
  }

  // The tag's component comes first; "Component.field" chooses another that has a field of the same name.
  const size_t dot = name.find('.');
  // "Image.color" gives "color"; without a dot the sum wraps to 0 and the whole name is kept.
  const std::string_view fieldName = std::string_view(name).substr(dot + 1);
  const auto setIfHeld = [&](Component* component) {
    const Field* field = component ? ComponentType::Of(*component).FindField(fieldName) : nullptr;
    if (field) SetField(*component, *field, attribute);
    return field != nullptr;
  };
  if (setIfHeld(dot == name.npos ? main : FindComponent(node, std::string_view(name).substr(0, dot)))) return;
  // Components are tried in the order they were attached, and the first with the field takes the
  // value. A dotted name skips this, as it has chosen its component.
  for (size_t i = 0; dot == name.npos && i < node.components_.size(); ++i) {
    if (setIfHeld(node.components_[i].get())) return;
  }
  // Reached only when no component here has the field, so the implied type cannot be on the node
  // yet.
  const ComponentType* implied = ComponentType::FindImplied(name);
  if (!implied) throw std::invalid_argument("unknown attribute");
  SetField(AddComponent(node, implied->name, attribute.source), *implied->FindField(name), attribute);
}

void TemplateBuilder::SetField(Component& component, const Field& field, const Attribute& attribute) {
  // A type that can parse its text is set at once; one that cannot holds a reference and waits for
  // the whole tree.
  if (field.type->parse) return field.type->parse(field.In(component), attribute.value);
  // An empty reference leaves the field as it is; CheckAllBound then complains if the field's type
  // demands a target.
  if (attribute.value.empty()) return;
  links_.push_back({&attribute, [&component, &field, &attribute] {
                      for (const std::string& reference :
                           field.type->isList ? Words(attribute.value) : std::vector{attribute.value}) {
                        for (const Ref<Node>& target : Resolve(component.GetNode(), reference)) {
                          field.type->bind(field.In(component), *target, -1);
                        }
                      }
                    }});
}

void TemplateBuilder::CheckAllBound() const {
  for (const auto& [component, source] : components_) {
    const ComponentType& type = ComponentType::Of(*component);
    std::vector<std::string> unbound;
    for (const Field& field : type.Fields()) {
      // A type without an isUnbound function makes its fields optional. All unbound fields of a
      // component go into one message.
      if (field.type->isUnbound && field.type->isUnbound(field.In(*component))) unbound.push_back(field.name);
    }
    if (!unbound.empty()) source.Fail(fmt::format("{} has unbound fields: {}", type.name, Join(unbound, ", ")));
  }
}

}  // namespace gw
