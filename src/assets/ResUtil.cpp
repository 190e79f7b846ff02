#include "assets/ResUtil.h"

#include "assets/LoadAsssetSystem.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

// Counts the requests for a slot.
struct ModelSlot : Component {
  int latest = 0;
};
GW_COMPONENT(ModelSlot)

}  // namespace

Task<Ref<Node>> ResUtil::LoadSpine(Ref<Node> parent, std::string res) {
  const Ref<ModelSlot> slot = parent->GetOrAddComponent<ModelSlot>();
  const int request = ++slot->latest;
  const Ref<Node> model = co_await GetSystem<ILoadAsssetSystem>()->InstantiateAsync(std::move(res), {parent});
  if (!slot || request != slot->latest) {
    if (model) model->DestroyNow();
    co_return nullptr;
  }
  // What the slot shows was asked for earlier, so it goes even when this load failed.
  for (const Ref<Node>& child : parent->Children()) {
    if (child != model) child->Destroy();
  }
  if (!model) co_return nullptr;
  model->SetLocalPosition({});
  model->SetLocalScale(Vec3(1));
  co_return model;
}

void ResUtil::ClearSpine(Ref<Node> parent) {
  ++parent->GetOrAddComponent<ModelSlot>()->latest;
  parent->DestroyChildren();
}

}  // namespace gw
