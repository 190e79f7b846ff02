#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The boss's lists are not kept in the mirror. Its screen fills these in to receive them.
struct BossAnswers : Singleton<BossAnswers> {
  // Own record, ranking, buffs.
  Callback<const pb::PlayerBossInfoPB&, const std::vector<pb::PlayerBossInfoPB>&, const std::vector<int>&> showList;
  Callback<const pb::PlayerBossInfoPB&> resetList;
};

// The world boss. None of its requests shows the wait mask.
class BossHelper {
 public:
  // `waitAction` hears the score and the award.
  static Task<bool> OnBossFightAsync(int bossId, int hpChange, int costTime,
                                     Callback<int, const std::string&> waitAction);
  static Task<bool> OnGetBossDataAsync();
  static Task<bool> OnGetBossAwardAsync();
  static Task<bool> OnBossResetAsync(int bossId);
};

}  // namespace gw
