/*
 * Sends the arena's requests and spreads their answers: the counts go into the base record, and
 * the own record, ranking and report go to the callbacks that the screen left in ArenaAnswers. The
 * fight report takes its own callbacks and compares the new score with the one that TempDataSave
 * holds.
 */
#include "player/requests/ArenaHelper.h"

#include "player/TempDataSave.h"
#include "player/requests/OrderHelper.h"
#include "player/requests/Request.h"
#include "proto/Arena.pb.h"

namespace gw {

Task<bool> ArenaHelper::OnArenaFightAsync(int64_t playerId, int result, int index, FightResult waitAction,
                                          Action errorAction) {
  const pb::C2G_ArenaFight request{.fightPlayerId = playerId, .result = result, .index = index};
  return Request(request, {.isMasked = false, .onRefusal = errorAction}, [=](auto& answer) {
    // Without a waitAction the season pass counts no fight either, but ArenaCount is still
    // updated.
    if (waitAction) {
      const int scoreBefore = TempDataSave::Instance().CurPlayerArenaInfo.score;
      // The change can be negative: 1200 before and 1185 after gives -15.
      waitAction(scoreBefore, answer.arena->score - scoreBefore, answer.awardStr);
      OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::ArenaFights, 1);
    }
    Base().ArenaCount = answer.arenaCount;
  });
}

Task<bool> ArenaHelper::OnGetArenaDataAsync() {
  return Request(pb::C2G_GetArenaData{}, kQuiet, [](auto& answer) {
    if (answer.arena) ArenaAnswers::Instance().showList(*answer.arena, answer.arenaList);
  });
}

Task<bool> ArenaHelper::OnBuyArenaCountAsync() {
  return Request(pb::C2G_BuyArenaCount{}, kQuiet, [](auto& answer) {
    Base().ArenaCount = answer.arenaCount;
    Base().ArenaBuyCount = answer.arenaBuyCount;
  });
}

Task<bool> ArenaHelper::OnDelArenaReportAsync(int createTime) {
  return Request(pb::C2G_DelArenaReport{.createTime = createTime}, kQuiet,
                 [](auto& answer) { ArenaAnswers::Instance().showReport(*answer.arena); });
}

}  // namespace gw
