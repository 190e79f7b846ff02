#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

// Shows the models and effects below it, which measure in world units, standing on its pivot.
class ModelView final : public Widget {
 public:
  bool KeepsChildren() const override { return true; }
  void Draw(Painter& painter, const Look& look) override;

  // Canvas units to a world unit.
  float unit = 100;

  GW_FIELDS(unit)
};

}  // namespace gw
