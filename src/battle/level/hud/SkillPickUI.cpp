#include "battle/level/hud/SkillPickUI.h"

#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/BuildHUDUI.h"
#include "config/ConfigManager.h"
#include "engine/core/Wait.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Widgets.h"

namespace gw {
namespace {

// How long new cards take no tap, in real seconds: a tap that was on its way when they came up is not a choice.
constexpr float kUnreadCardSeconds = 0.4f;

// The pointer is down, or the build ring waits for the tap that confirms its offer.
bool IsPlayerBusy() {
  const Ref<BuildHUDUI>& ring = MiGongUI::Instance()->BuildHUDUI;
  return Input::IsPointerHeld() || (ring && ring->isHudOpen);
}

}  // namespace

void SkillPickUI::ShowItems(const SkillOffers& offers, bool isSoldier) {
  SetChoosing(false);
  for (const Ref<SkillLearnItem>& card : skillLearnItems) card->SetActive(false);
  int place = 0;
  for (const auto& [group, level] : offers) {
    const Row<cfg::Skills> skill = Config().GetSkillsByGroupIdAndLv(group, level);
    SkillLearnItem& card = *skillLearnItems.at(place);
    card.SetActive(true);
    card.SetShow(*skill, level, isSoldier, [this, place, skill] { Choose(place, *skill); });
    ++place;
  }
  noOfferTip->SetActive(offers.empty());
  animator->Play("SkillUpOpen");
  holding_.Stop();
  holding_ = HoldCards();
}

Task<> SkillPickUI::HoldCards() {
  Box& cards = Box::Of(*skillLearnItems.front()->GetNode().Parent());
  cards.ignoresInput = true;
  co_await WaitUnscaledSeconds(kUnreadCardSeconds);
  cards.ignoresInput = false;
}

void SkillPickUI::OpenWhenFree(std::function<void()> open) {
  opening_.Stop();
  opening_ = WaitUntilFree(std::move(open));
}

Task<> SkillPickUI::WaitUntilFree(std::function<void()> open) {
  while (IsPlayerBusy()) co_await NextFrame();
  open();
}

void SkillPickUI::Choose(int card, const cfg::Skills& skill) {
  SetChoosing(true);
  animEventCallback->action = [this] { CheckLearnTimes(); };
  animator->Play(fmt::format("SkillUpSelect{}", card + 1));
  Learn(skill);
}

// Neither a second card nor the close button can be tapped while the chosen card is shown off.
void SkillPickUI::SetChoosing(bool isChoosing) { Box::Of(animator->GetNode()).ignoresInput = isChoosing; }

}  // namespace gw
