#pragma once

#include "engine/scene/Component.h"

namespace gw {

class Canvas;

// From the bottom up.
enum class UICanvasType { BG, UI, Top, Notice };

// The four canvases that all screens lie on. It outlives scenes.
class UIRoot : public Component {
 public:
  Ref<Node> PanelRoot(UICanvasType type) const;

  Ref<Canvas> BgPanel, UIPanel, TopPanel, NoticeCanvas;
  GW_FIELDS(BgPanel, UIPanel, TopPanel, NoticeCanvas)

 private:
  void Awake() override;
};

}  // namespace gw
