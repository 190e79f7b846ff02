/*
 * Sets the canvases' draw orders and maps a canvas type to its node.
 */
#include "ui/UIRoot.h"

#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"

namespace gw {

GW_COMPONENT(UIRoot)

void UIRoot::Awake() {
  GetNode().isPersistent = true;
  BgPanel->order = 1;
  UIPanel->order = 15;
  TopPanel->order = 30;
  NoticeCanvas->order = 45;
}

Ref<Node> UIRoot::PanelRoot(UICanvasType type) const {
  // Must list the canvases in the order of UICanvasType.
  return &std::array{BgPanel, UIPanel, TopPanel, NoticeCanvas}.at(static_cast<size_t>(type))->GetNode();
}

}  // namespace gw
