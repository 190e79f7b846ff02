/*
 * Clones tipObj under its own node for each message and destroys the clone after newTimeLast, so
 * tips may overlap.
 */
#include "ui/widgets/ComonTip.h"

#include "engine/scene/Registry.h"
#include "engine/widgets/Text.h"

namespace gw {

GW_COMPONENT(ComonTip)

void ComonTip::ShowTipStr(std::string_view tipStr, float newTimeLast) {
  const Ref<Node> tip = tipObj->Clone({&GetNode()});
  tip->SetActive(true);
  tip->GetComponentInChildren<Text>()->SetText(tipStr);
  tip->DestroyAfter(newTimeLast);
}

}  // namespace gw
