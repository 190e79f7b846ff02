#pragma once

#include "app/SingleInstances.h"

namespace gw {

// Tips that belong to a scene rather than to the tips screen.
class ComonTip final : public SingletonOne<ComonTip> {
 public:
  void ShowTipStr(std::string_view tipStr, float newTimeLast);

  Ref<Node> tipObj;
  GW_FIELDS(tipObj)
};

}  // namespace gw
