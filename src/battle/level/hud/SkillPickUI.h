#pragma once

#include "battle/level/hud/BattlePopup.h"
#include "battle/level/hud/FightSkillListItem.h"
#include "battle/level/hud/SkillLearnItem.h"
#include "battle/level/hud/SkillOffers.h"
#include "engine/animation/ClipPlayer.h"
#include "ui/AnimationRelays.h"

namespace gw {

// What the heroes' and the soldiers' skill pick share: up to three cards, of which one is chosen.
class SkillPickUI : public BattlePopup {
 public:
  std::vector<Ref<SkillLearnItem>> skillLearnItems;
  Ref<FightSkillListItem> fightSkillListItem;
  Ref<Node> noOfferTip;
  Ref<ClipPlayer> animator;
  Ref<AnimationEventCallback> animEventCallback;
  GW_FIELDS_AFTER(BattlePopup, skillLearnItems, fightSkillListItem, noOfferTip, animator, animEventCallback)

 protected:
  void ShowItems(const SkillOffers& offers, bool isSoldier);
  virtual void Learn(const cfg::Skills& skill) = 0;
  // When the chosen card's animation has ended.
  virtual void CheckLearnTimes() = 0;
  // Runs `open` once the pointer is up and the build ring is closed: a pick that came up under a drag would end that
  // drag, one that came up under a press would take the tap meant for the battle, and one that came up over the ring
  // would take, on its cards, the second tap that buys the offer chosen there. The last call wins.
  void OpenWhenFree(std::function<void()> open);

 private:
  void Choose(int card, const cfg::Skills& skill);
  void SetChoosing(bool isChoosing);
  Task<> WaitUntilFree(std::function<void()> open);
  Task<> HoldCards();

  Task<> opening_, holding_;
};

}  // namespace gw
