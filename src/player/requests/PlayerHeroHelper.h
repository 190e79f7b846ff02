#pragma once

#include "engine/core/Task.h"
#include "player/requests/InitialLoads.h"
#include "proto/Heroes.pb.h"

namespace gw {

// Everything the player does to a hero. The server decides what is allowed and what it costs.
class PlayerHeroHelper {
 public:
  static Task<bool> OnGetHeroListAsync(Load load = Load::Again);
  static Task<bool> OnGetHeroPreListAsync(Load load = Load::Again);

  static Task<bool> HeroUpLevelAsync(int heroId, pb::HeroUpLevelType type, int itemId);
  static Task<bool> HeroUpStarLevelAsync(int heroId);
  static Task<bool> HeroUpRankAsync(int heroId);
  static Task<bool> HeroTransferAsync(int heroId, int careerId, std::string cost);
  // An id of 0 empties the slot.
  static Task<bool> HeroChangeSkillAsync(int heroId, int skillId, int pos);
  static Task<bool> HeroChangeEquipAsync(int heroId, int64_t equipId, int index);
  static Task<bool> HeroChangeSoldierAsync(int heroId, int soldierId);

  // Flips the lock.
  static Task<bool> EquipLockAsync(int64_t equipId);
  // Takes the unique ids of bag entries.
  static Task<bool> HeroDebrisSalvageAsync(std::vector<int64_t> uIdList);
};

}  // namespace gw
