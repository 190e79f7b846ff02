#include "engine/widgets/WorldView.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(WorldView, .needs = "Box")

void WorldView::Draw(Painter& painter, const Look&) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // The camera's projection ends in pixels, as in the world's own pass.
  const Painter::Scope scope(painter);
  painter.transform = {};
  list_.Collect(GetNode(), camera->GetProjection());
  list_.Draw(painter);
}

}  // namespace gw
