#include "ui/BaseUIView.h"

namespace gw {

void IFUIView::Hide() {
  if (SelfUIView) SelfUIView->SetActive(false);
}

void IFUIView::Reuse() {
  Show();
  OnShow();
}

// The field's type says which widget of the keyed node is meant.
void IFUIView::KeyBinder::Bind(const std::string& key, void* field, const FieldType& type) const {
  const Ref<Component> widget = keys.Get<Component>(key);
  if (const Ref<Node> node = widget ? &widget->GetNode() : keys.Get<Node>(key)) type.bind(field, *node, -1);
  if (type.isUnbound && type.isUnbound(field)) {
    throw std::runtime_error(fmt::format("{} lacks the key {}", keys.GetNode().name, key));
  }
}

}  // namespace gw
