#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Field.h"

// Makes a component known to templates and clones under its class name. It goes in the class's source file, where the
// types of its fields are complete. Options follow the class: GW_COMPONENT(Image, .needs = "Box").
#define GW_COMPONENT(Class, ...)                             \
  [[maybe_unused]] static const bool is##Class##Registered = \
      ::gw::ComponentType::Register<Class>({.name = #Class, __VA_ARGS__});

namespace gw {

struct ComponentOptions {
  std::string name;
  // Components that a template adds first, when the node lacks them; separated by spaces.
  std::string needs;
  // A template adds it to any node that sets one of its fields.
  bool isImplied = false;
};

// A kind of component, as templates know it.
class ComponentType : public ComponentOptions {
 public:
  template <class T>
  static bool Register(ComponentOptions options) {
    ComponentType& type = Add(typeid(T), std::move(options));
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.listFields_ = [] {
      T sample;
      FieldLister lister{&sample};
      sample.VisitFields(lister);
      return lister.fields;
    };
    return true;
  }

  // Null for an unknown name.
  static const ComponentType* Find(std::string_view name);
  // Throws for a class that was never registered.
  static const ComponentType& Of(const Component& component);
  static const ComponentType* FindImplied(std::string_view fieldName);

  const std::vector<Field>& Fields() const;
  const Field* FindField(std::string_view fieldName) const;
  // The names in `needs`.
  const std::vector<std::string>& Needs() const { return needWords_; }

  std::unique_ptr<Component> (*create)() = nullptr;

 private:
  struct FieldLister {
    template <class... Types>
    void operator()(std::string_view list, Types&... members) {
      const std::vector<std::string> names = FieldNames(list);
      auto name = names.begin();
      (Add(*name++, &members, detail::FieldTypeOf<Types>::type), ...);
    }
    void Add(const std::string& name, const void* member, const FieldType& type);

    const Component* sample;
    std::vector<Field> fields;
  };

  static ComponentType& Add(std::type_index type, ComponentOptions options);

  void ListFields() const;

  std::vector<Field> (*listFields_)() = nullptr;
  mutable std::optional<std::vector<Field>> fields_;
  // Templates look fields up by name for every attribute.
  mutable std::unordered_map<std::string_view, const Field*> fieldsByName_;
  std::vector<std::string> needWords_;
};

}  // namespace gw
