#pragma once

#include "engine/scene/Node.h"
#include "player/FightHeroData.h"

namespace gw {

class Image;
class ScrollView;
class Text;

// A strip of a hero's or the soldiers' skills. A tap on one opens the popup's bubble beside it.
class FightSkillListItem : public Component {
 public:
  enum class Kind { Brought, Learned };

  void ShowHeroSkillList(const FightHeroData& hero, Kind kind);
  // With the badge and the bonus of the current soldier task.
  void ShowSoldierSkillList(const std::vector<int>& learnedRows);

  Ref<ScrollView> scrollRect;
  Ref<Node> skillItem, emptyTip;
  Ref<Node> skillTip;  // with the texts "skillName" and "skillDesc"
  Ref<Image> txk_icon;
  Ref<Text> propTitle, totalProp;
  GW_FIELDS(scrollRect, skillItem, emptyTip, skillTip, txk_icon, propTitle, totalProp)

 private:
  void ShowSkills(const std::vector<int>& skillIds);
};

}  // namespace gw
