#include "engine/scene/Registry.h"

#include <algorithm>
#include <map>

namespace gw {
namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  // The same by hash, for templates, which look a type up for every element.
  std::unordered_map<std::string_view, const ComponentType*> hashed;
  std::unordered_map<const char*, const ComponentType*> byType;  // By the address of the type's name.
  // The implied type of each field name: the first in the order of names that has it. Made on first use.
  std::optional<std::unordered_map<std::string_view, const ComponentType*>> implied;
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
  entry->second.needWords_ = Words(entry->second.needs);
  TheRegistry().hashed[entry->first] = &entry->second;
  TheRegistry().byType[type.name()] = &entry->second;
  TheRegistry().implied.reset();
  return entry->second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto entry = TheRegistry().hashed.find(name);
  return entry == TheRegistry().hashed.end() ? nullptr : entry->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
  const auto entry = TheRegistry().byType.find(typeid(component).name());
  if (entry == TheRegistry().byType.end()) throw std::logic_error(TypeName(typeid(component)) + " lacks GW_COMPONENT");
  return *entry->second;
}

const ComponentType* ComponentType::FindImplied(std::string_view fieldName) {
  auto& implied = TheRegistry().implied;
  if (!implied) {
    implied.emplace();
    for (const auto& [name, type] : TheRegistry().byName) {
      if (!type.isImplied) continue;
      for (const Field& field : type.Fields()) implied->try_emplace(field.name, &type);
    }
  }
  const auto entry = implied->find(fieldName);
  return entry == implied->end() ? nullptr : entry->second;
}

const std::vector<Field>& ComponentType::Fields() const {
  if (!fields_) ListFields();
  return *fields_;
}

const Field* ComponentType::FindField(std::string_view fieldName) const {
  if (!fields_) ListFields();
  const auto field = fieldsByName_.find(fieldName);
  return field == fieldsByName_.end() ? nullptr : field->second;
}

// The first of two fields with one name is the one found, as in the list.
void ComponentType::ListFields() const {
  fields_ = listFields_();
  for (const Field& field : *fields_) fieldsByName_.try_emplace(field.name, &field);
}

void ComponentType::FieldLister::Add(const std::string& name, const void* member, const FieldType& type) {
  fields.push_back({name, static_cast<const char*>(member) - reinterpret_cast<const char*>(sample), &type});
}

}  // namespace gw
