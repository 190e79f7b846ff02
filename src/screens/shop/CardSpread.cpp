/*
 * Lays the blank cards of a draw over the screen that started it, hands them to the caller to
 * fill, and brings that screen back when the player taps the mask. It also counts draws towards
 * tasks and wires the panels that a button folds out. SpreadCards keeps its state in the panel's
 * own nodes, so a new draw first clears the cards of the last.
 */
#include "screens/shop/CardSpread.h"

#include "app/TimeHelper.h"
#include "player/NetworkPlayerManager.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr float kSecondsUntilDismissal = 1;

}  // namespace

std::vector<Ref<SerializableKeyObject>> SpreadCards(const Ref<SerializableKeyObject>& panel, std::string_view effectKey,
                                                    int count, std::vector<Ref<Node>> covered) {
  panel->SetActive(true);
  for (const Ref<Node>& node : covered) node->SetActive(false);

  const Ref<Node> sampleEffect = panel->Get<Node>(effectKey);
  // The sample stays in place as the template for later draws, and the copy joins it under the
  // same parent.
  const Ref<Node> effect = sampleEffect->Clone({sampleEffect->Parent()});
  effect->SetActive(true);

  const Ref<Button> mask = panel->Get<Button>("RecruitingMask_Button");
  mask->SetActive(false);
  TimeHelper::Invoke([mask] { UIToolsHelper::SetGoActive(mask, true); }, kSecondsUntilDismissal);
  mask->SetListener([panel, covered, sampleEffect] {
    panel->SetActive(false);
    for (const Ref<Node>& node : covered) node->SetActive(true);
    // Draws that overlapped have each left a copy.
    for (const Ref<Node>& copy : sampleEffect->Parent()->Children()) {
      if (copy != sampleEffect) copy->Destroy();
    }
  });

  const Ref<Node> grid = panel->Get<Node>("OrdinaryRecruitingGrid");
  grid->DestroyChildren();
  std::vector<Ref<SerializableKeyObject>> cards;
  for (int i = 0; i < count; ++i) cards.push_back(CloneActive(panel->Get<SerializableKeyObject>("card_hero"), grid));
  return cards;
}

void CountDraw(int taskKind) {
  // A draw counts as one for each list of tasks, however many cards it gave.
  for (const int tasks : {kDailyTasks, kMainLineTasks}) Mirror().MissionListStr(tasks, taskKind, 1, false);
}

void FoldOut(Button& button, const Ref<Node>& panel) {
  panel->SetActive(false);
  button.SetListener([panel] { panel->SetActive(!panel->ActiveSelf()); });
}

void ShowHelpOnTap(Button& button, const Ref<Node>& help) {
  FoldOut(button, help);
  help->Find<Button>("Dismiss")->SetListener([help] { help->SetActive(false); });
}

}  // namespace gw
