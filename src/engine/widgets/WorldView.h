#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Widget.h"

namespace gw {

// Shows the world renderers below it as the main camera sees them, but in its canvas's order, so that they can lie
// between widgets: floating numbers above the health bars that follow the units, and below the battle's buttons.
class WorldView final : public Widget {
 public:
  bool KeepsChildren() const override { return true; }
  void Draw(Painter& painter, const Look& look) override;

 private:
  DrawList list_;
};

}  // namespace gw
