/*
 * Sends the world boss's requests. Counts and the claimed level go into the base record, the lists
 * go to the screen's callbacks in BossAnswers, and the fight's score goes straight to the caller.
 */
#include "player/requests/BossHelper.h"

#include "player/requests/Request.h"
#include "proto/Boss.pb.h"

namespace gw {

Task<bool> BossHelper::OnBossFightAsync(int bossId, int hpChange, int costTime,
                                        Callback<int, const std::string&> waitAction) {
  return Request(pb::C2G_BossFight{.bossId = bossId, .hpChange = hpChange, .costTime = costTime}, kQuiet,
                 [=](auto& answer) {
                   Base().BossCount = answer.bossCount;
                   waitAction(answer.score, answer.awardStr);
                 });
}

Task<bool> BossHelper::OnGetBossDataAsync() {
  return Request(pb::C2G_GetBossData{}, kQuiet, [](auto& answer) {
    // An answer without an own record leaves the screen as it is.
    if (answer.info) BossAnswers::Instance().showList(*answer.info, answer.rankList, answer.bossBuffs);
  });
}

Task<bool> BossHelper::OnGetBossAwardAsync() {
  return Request(pb::C2G_GetBossAward{}, kQuiet, [](auto& answer) {
    // The claimed level is stored before the notification, so that listeners read the new value.
    Base().BossGetAwardLevel = answer.getAwardLevel;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::GET_BOSS_AWARD);
  });
}

Task<bool> BossHelper::OnBossResetAsync(int bossId) {
  return Request(pb::C2G_BossReset{.bossId = bossId}, kQuiet, [](auto& answer) {
    if (answer.info) BossAnswers::Instance().resetList(*answer.info);
  });
}

}  // namespace gw
