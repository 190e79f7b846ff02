/*
 * Draws a line-up into its slots, from hero records or from the player's hero ids, and sums the
 * power of a group of heroes. Slots are reused between shows, so each show fills or clears every
 * one.
 */
#include "screens/heroes/format/LineUpDisplay.h"

#include "assets/ResUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/PropUtil.h"
#include "ui/Notices.h"

namespace gw {

GW_COMPONENT(LineUpSlot)
GW_COMPONENT(LineUpDisplay)

void LineUpSlot::Show(const pb::PlayerHeroData& hero) {
  SetTaken(true);
  // The hero must have a current job with a configured career, since neither is checked.
  ResUtil::LoadSpine(ModelRoot, Config().GetCareer(hero.currentJob->jobId)->Icon);
  const Row<cfg::Creature> soldier = Config().GetCreature(hero.solderId);
  for (const Ref<Node>& root : SoldierModelRootList) {
    if (soldier) {
      ResUtil::LoadSpine(root, soldier->Icon);
    } else {
      // Clears the soldiers of the hero that stood here before, when the new one has none.
      ResUtil::ClearSpine(root);
    }
  }
}

void LineUpSlot::ShowEmpty() {
  SetTaken(false);
  ResUtil::ClearSpine(ModelRoot);
  for (const Ref<Node>& root : SoldierModelRootList) ResUtil::ClearSpine(root);
}

void LineUpSlot::SetTaken(bool isTaken) {
  EffectRoot->SetActive(isTaken);
  // Off by default for both kinds of show; the overload for the player's own heroes turns it on
  // afterwards.
  SelectBtn->SetActive(false);
}

void LineUpDisplay::Show(std::span<const pb::PlayerHeroData> heroes) {
  // Two heroes on three slots fill slots 0 and 1 and empty slot 2. Heroes beyond the last slot are
  // not drawn.
  for (int slot = 0; slot < Count(Slots); ++slot) {
    slot < Count(heroes) ? Slots[slot]->Show(heroes[slot]) : Slots[slot]->ShowEmpty();
  }
}

void LineUpDisplay::Show(std::span<const int> heroIds) {
  for (int slot = 0; slot < Count(Slots); ++slot) {
    if (slot >= Count(heroIds)) {
      Slots[slot]->ShowEmpty();
      continue;
    }
    Slots[slot]->Show(*Mirror().GetPlayerHeroDataByID(heroIds[slot]));
    // Must follow the slot's Show, which switches the button off through SetTaken.
    Slots[slot]->SelectBtn->SetActive(true);
    Slots[slot]->SelectBtn->SetListener([id = heroIds[slot]] { Notify(UINotifEnum::OPEN_HERO_PANEL, id); });
  }
}

std::string LineUpPowerText(std::span<const int> heroIds) {
  // Adds the unrounded powers and formats only the total, so fractions are not lost hero by hero.
  float power = 0;
  for (const int heroId : heroIds) power += PropUtil::GetHeroPowerNum(heroId);
  return FormatFixed(power, 0);
}

}  // namespace gw
