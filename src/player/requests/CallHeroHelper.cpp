/*
 * Sends a summon and, once it is answered, opens the result panel and counts the summon for the
 * daily, main line, seven-day and season pass tasks.
 */
#include "player/requests/CallHeroHelper.h"

#include "player/requests/OrderHelper.h"
#include "player/requests/Request.h"
#include "player/requests/SevenTaskHelper.h"

namespace gw {
namespace {

// The tasks count this many for a request, whatever it drew.
constexpr int kCountedSummons = 10;

}  // namespace

Task<bool> CallHeroHelper::CallHero(CallType typeId, int callNum) {
  return Request(pb::C2G_CallHero{.typeId = static_cast<int>(typeId), .callNum = callNum}, kMasked, [](auto& answer) {
    Notify(UINotifEnum::OPEN_CALL_RESULT_PANEL,
           CallResult{answer.items, static_cast<CallType>(answer.typeId), answer.callNum});
    Mirror().MissionListStr(kDailyTasks, TaskKind::Summons, kCountedSummons, false);
    Mirror().MissionListStr(kMainLineTasks, TaskKind::Summons, kCountedSummons, false);
    // Sent after both mission lists have been counted, so one redraw shows both.
    Notify(UINotifEnum::UPDATE_MISSON_PANEL);
    SevenTaskHelper::UpdateSevenTaskDetailsNum(TaskKind::Summons, kCountedSummons);
    OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::Summons, kCountedSummons);
  });
}

}  // namespace gw
