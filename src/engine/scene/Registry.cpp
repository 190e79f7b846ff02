#include "engine/scene/Registry.h"

#include <algorithm>
#include <map>

namespace gw {
namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<const char*, const ComponentType*> byType;  // By the address of the type's name.
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

ComponentType& ComponentType::Add(std::type_index type, ComponentOptions options) {
  const auto [entry, isNew] = TheRegistry().byName.try_emplace(options.name);
  if (!isNew) throw std::logic_error("two components are named " + options.name);
  static_cast<ComponentOptions&>(entry->second) = std::move(options);
  TheRegistry().byType[type.name()] = &entry->second;
  return entry->second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto entry = TheRegistry().byName.find(name);
  return entry == TheRegistry().byName.end() ? nullptr : &entry->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
  const auto entry = TheRegistry().byType.find(typeid(component).name());
  if (entry == TheRegistry().byType.end()) throw std::logic_error(TypeName(typeid(component)) + " lacks GW_COMPONENT");
  return *entry->second;
}

const ComponentType* ComponentType::FindImplied(std::string_view fieldName) {
  for (const auto& [name, type] : TheRegistry().byName) {
    if (type.isImplied && type.FindField(fieldName)) return &type;
  }
  return nullptr;
}

const std::vector<Field>& ComponentType::Fields() const {
  if (!fields_) fields_ = listFields_();
  return *fields_;
}

const Field* ComponentType::FindField(std::string_view fieldName) const {
  const auto field = std::ranges::find(Fields(), fieldName, &Field::name);
  return field == Fields().end() ? nullptr : &*field;
}

void ComponentType::FieldLister::Add(const std::string& name, const void* member, const FieldType& type) {
  fields.push_back({name, static_cast<const char*>(member) - reinterpret_cast<const char*>(sample), &type});
}

}  // namespace gw
