/*
 * Keeps the chain of guiding goals in the kHallProgress record, where Extend is the id of the
 * current goal and EventStr lists the finished steps. The details panel draws that goal and binds
 * its two buttons. A claim asks for the award and moves Extend to the next goal.
 */
#include "screens/hall/main/MissionLeader.h"

#include "engine/core/Strings.h"
#include "engine/scene/KeySet.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

Shared<PlayerOneEventData> HallProgress() { return Mirror().GetFindOneEventData(OneEventId::kHallProgress); }

// The reward shows and the chain moves on without waiting for the answer.
void Claim(const cfg::MissionLeader& goal) {
  PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::MissionLeader, goal.id, 0);
  ShowAward(goal.Reward);
  // An id without a row ends the chain, as CurrentLeaderGoal then finds nothing.
  HallProgress()->Extend = goal.nextid;
  Mirror().SingerUpDatePlayerOneEventServerDict({HallProgress()});
}

}  // namespace

bool IsHallStepDone(int step) {
  // Compares whole entries, so step 8 is not found in "81|82".
  return std::ranges::count(Split(HallProgress()->EventStr, '|'), std::to_string(step)) > 0;
}

Row<cfg::MissionLeader> CurrentLeaderGoal() { return Config().GetMissionLeaderDataByID(HallProgress()->Extend); }

bool IsLeaderGoalReached(const cfg::MissionLeader& goal) {
  // Type 0 asks for a recorded step, with uiIndex as its number. Other types are left to the
  // mirror's mission check.
  if (goal.type == 0) return IsHallStepDone(goal.uiIndex);
  return Mirror().MissionCompete(goal.MissionType, ParseInt(goal.UseId), goal.UseNum, goal.Mission);
}

void ShowLeaderGoalDetails(const KeySet& widgets, Action close) {
  // Callers must make sure that a goal exists.
  const Row<cfg::MissionLeader> goal = CurrentLeaderGoal();
  UIToolsHelper::ShowRewards(widgets.Get<Node>("awardList"), widgets.Get<Node>("rewardItem"), goal->Reward);

  const bool isReached = IsLeaderGoalReached(*goal);
  widgets.Get<Text>("des_Text")
      ->SetText(isReached ? fmt::format("{0}\n({1})", goal->story2, goal->showTip)
                          : fmt::format("{0}\n<color=#D9862A>({1})</color>", goal->story1, goal->showTip));
  const Ref<Button> claim = widgets.Get<Button>("lingquBtn"), shortcut = widgets.Get<Button>("gotoButton");
  claim->SetActive(isReached);
  // The listener keeps the goal that was drawn, so the reward paid is the one on display.
  claim->SetListener([=] {
    Claim(*goal);
    close();
  });
  shortcut->SetActive(!isReached);
  shortcut->SetListener([=] {
    Mirror().RefureCommonTaskTypeOneEvet(goal->MissionType, ParseInt(goal->UseId));
    close();
  });
}

}  // namespace gw
