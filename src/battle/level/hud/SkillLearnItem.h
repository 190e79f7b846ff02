/*
 * Declares the card component whose single method fills its widgets from a skill record and takes
 * the action to run when the card is chosen.
 */
#pragma once

#include "config/Records.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

class HeroSkillItem;
class Image;
class Text;
class Toggle;

// A card of a skill pick.
class SkillLearnItem : public Component {
 public:
  void SetShow(const cfg::Skills& skill, int nextLevel, bool isSoldier, Action onChosen);

  Ref<HeroSkillItem> icon;
  Ref<Image> frame;
  Ref<Text> skillName, skillDesc;
  // One star per level. Each star's parent is switched as well, as the place that shows up to the
  // skill's MaxLv.
  std::vector<Ref<Node>> starObjs;
  Ref<Node> heroBg, soldierBg, quality3, quality4;
  Ref<Toggle> toggle;
  GW_FIELDS(icon, frame, skillName, skillDesc, starObjs, heroBg, soldierBg, quality3, quality4, toggle)
};

}  // namespace gw
