#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The arena's lists are not kept in the mirror. Its screen fills these in to receive them.
struct ArenaAnswers : Singleton<ArenaAnswers> {
  Callback<const pb::PlayerArenaInfoPB&, const std::vector<pb::PlayerArenaInfoPB>&> showList;  // Own record, ranking.
  Callback<const pb::PlayerArenaInfoPB&> showReport;
};

// The arena. None of its requests shows the wait mask.
class ArenaHelper {
 public:
  // Hears the score before the fight, its change and the award.
  using FightResult = Callback<int, int, const std::string&>;

  // `errorAction` follows a refusal.
  static Task<bool> OnArenaFightAsync(int64_t playerId, int result, int index, FightResult waitAction,
                                      Action errorAction = {});
  static Task<bool> OnGetArenaDataAsync();
  static Task<bool> OnBuyArenaCountAsync();
  static Task<bool> OnDelArenaReportAsync(int createTime);
};

}  // namespace gw
