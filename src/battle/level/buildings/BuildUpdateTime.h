#pragma once

#include "engine/scene/Node.h"

namespace gw {

class Image;
class Text;

// The countdown over a construction, an upgrade or a chest that is being opened.
class BuildUpdateTime : public Component {
 public:
  // A hidden copy of that template, which floats over `anchor`.
  static Ref<BuildUpdateTime> Place(const Node& original, Ref<Node> anchor);

  // Times in seconds; the bar shows the share that has passed and the whole seconds left.
  void SetLefTime(float passed, float total);
  void Hide() { HpBar->SetActive(false); }

  Ref<Node> HpBar;  // all that is seen of it
  Ref<Image> progress;
  Ref<Text> leftTimeCom;
  GW_FIELDS(HpBar, progress, leftTimeCom)
};

}  // namespace gw
