/*
 * Shows the player's current goal as a bar and opens its details on a tap, asking for the goal
 * afresh each time.
 */
#include "screens/modes/campaign/MissionBaseView.h"

#include "engine/scene/KeySet.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "screens/hall/main/MissionLeader.h"

namespace gw {

GW_COMPONENT(MissionBaseView)

void MissionBaseView::Show() {
  UpdateMissionLeader();
  MissionBtn->SetListener(this, &MissionBaseView::ShowDetails);
}

void MissionBaseView::UpdateMissionLeader() {
  const Row<cfg::MissionLeader> goal = CurrentLeaderGoal();
  // Without a goal the whole bar hides, and the row must not be read.
  SetActive(static_cast<bool>(goal));
  if (!goal) return;
  missionleader_Image_Text->SetText(goal->showTip);
  const bool isReached = IsLeaderGoalReached(*goal);
  missionDoneObj->SetActive(isReached);
  missionNoDoneObj->SetActive(!isReached);
}

void MissionBaseView::ShowDetails() {
  // The goal may be gone since the bar was drawn. The redraw then hides the bar.
  if (!CurrentLeaderGoal()) return UpdateMissionLeader();
  MissionInfo->SetActive(true);
  const Ref<KeySet> widgets = MissionInfo->GetComponent<KeySet>();
  // Holds its own reference to the details, so it does not need this view.
  const auto hide = [details = MissionInfo] { details->SetActive(false); };
  widgets->Get<Button>("CloseBtn")->SetListener(hide);
  ShowLeaderGoalDetails(*widgets, hide);
}

}  // namespace gw
