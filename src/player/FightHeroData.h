#pragma once

#include <vector>

#include "config/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "player/Shared.h"
#include "proto/Heroes.pb.h"

namespace gw {

// Skill group id to the levels of it that have been learned.
using LearnedSkills = OrderedMap<int, std::vector<int>>;

// What a hero gains and loses within one battle.
struct FightHeroProgress {
  int curHeroLv = 0;  // 0 until the hero first takes the field
  int curTotalExp = 0;
  int curLvNeedExp = 0;  // 0 at the top level
  int curLvHadExp = 0;

  LearnedSkills mySkillDict;
  std::vector<int> inSideSkills;             // the row of each group's highest level
  OrderedMap<int, int> curShowCanLearnList;  // on offer now: group id to level
  LearnedSkills mySoldierSkillDict;
  std::vector<int> inSideSoldierSkills;
  OrderedMap<int, int> curShowSoldierCanLearnList;

  int curAliveSoldierNum = 0;
  int curDeadSoldierNum = 0;
  int callIndex = 0;  // heroes called so far, when this one was

  // Copies made by the mirror tower; the cooldown is in seconds.
  int curCopyMirrorHeroNum = 0;
  float curCopyMirrorHeroFuhuoCd = 0;
  // Copies made by buffs, by buff id.
  OrderedMap<int, int> copyMaxHeroNumDict;
  OrderedMap<int, int> curCopyHeroNumDict;
  OrderedMap<int, float> curCopyHeroFuhuoCdDict;
};

struct FightHeroData;
using FightLineUp = std::vector<Shared<FightHeroData>>;

// One hero of a battle's line-up.
struct FightHeroData : FightHeroProgress {
  int heroId = 0;
  Shared<pb::PlayerHeroData> playerHeroData;
  std::vector<int> outSideSkills;         // its own, then its equipment's
  std::vector<int> outSideDungeonSkills;  // its job's
  std::vector<int> outSideSoldierDungeonSkills;
  int talentSkillId = 0;
  int copyMirrorMaxHeroNum = 1;

  // The player's saved line-up, in its order. Both leave out a hero without a job, as is one that is not owned.
  static FightLineUp FromFormation(FormationType type);
  // An opponent's heroes, which bring no equipment skills.
  static FightLineUp FromOpponent(const std::vector<pb::PlayerHeroData>& heroes);
};

}  // namespace gw
