#pragma once

#include "engine/scene/Registry.h"
#include "engine/scene/TemplateLibrary.h"

namespace gw {

// Turns expanded elements into nodes and components. Any fault throws, with file and line.
class TemplateBuilder {
 public:
  static std::unique_ptr<Node> Build(const Element& root);

 private:
  void BuildNode(Node& node, const Element& element);
  Component& AddComponent(Node& node, std::string_view typeName, const Source& source);
  void AddConfiguredComponent(Node& node, const Element& with);
  void ApplyAttribute(Node& node, Component* main, const Attribute& attribute);
  void SetField(Component& component, const Field& field, const Attribute& attribute);
  void CheckAllBound() const;

  // References are resolved once the whole tree exists.
  struct Link {
    const Attribute* attribute;
    std::function<void()> resolve;
  };
  std::vector<Link> links_;
  std::vector<std::pair<Component*, Source>> components_;
};

}  // namespace gw
