#pragma once

#include "battle/level/hud/BattlePopup.h"
#include "battle/level/hud/SkillOffers.h"

namespace gw {

class AnimationEventCallback;
class ClipPlayer;
class FightSkillListItem;
class SkillLearnItem;

// What the heroes' and the soldiers' skill pick share: up to three cards, of which one is chosen.
class SkillPickUI : public BattlePopup {
 public:
  std::vector<Ref<SkillLearnItem>> skillLearnItems;
  Ref<FightSkillListItem> fightSkillListItem;
  Ref<ClipPlayer> animator;
  Ref<AnimationEventCallback> animEventCallback;
  GW_FIELDS_AFTER(BattlePopup, skillLearnItems, fightSkillListItem, animator, animEventCallback)

 protected:
  void ShowItems(const SkillOffers& offers, bool isSoldier);
  virtual void Learn(const cfg::Skills& skill) = 0;
  // When the chosen card's animation has ended.
  virtual void CheckLearnTimes() = 0;
  void OnBtnCloseClick() override;

  bool isChoosing_ = false;  // that animation is playing

 private:
  void Choose(int card, const cfg::Skills& skill);
};

}  // namespace gw
