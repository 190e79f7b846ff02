#pragma once

#include <memory>

#include "battle/effects/BuffType.h"
#include "config/Row.h"
#include "config/records/SkillRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace gw {

class Node;
class StatusC;

// One buff as one unit holds it.
struct BuffData {
  static constexpr float permanent = -1;

  bool HasTimeLeft() const { return buffTime == permanent || buffTime > 0; }

  int buffId = 0;  // The row's ID, not its kind.
  BuffType buffType = BuffType::None;
  BuffTargetType buffTargetType{};
  BuffTriggerType buffTriggerType = BuffTriggerType::None;
  float buffTime = 0;  // Seconds left.
  float buffDuration = 0;
  Row<cfg::Buff> buffDb;
  bool toFriend = false;

  // What the effect gave, so that its revert takes back exactly that; some kinds count stacks here.
  float tempNum = 0, tempNum1 = 0, tempNum2 = 0;
  Vec3 tempPos;  // Where the unit fell whose death fired the buff.
  Ref<Node> buffEff;

  Retained<StatusC> formStatusC;  // The source. Its side and stats are still read after it is gone.
  Row<cfg::Skills> ownedSkill;
  Ref<StatusC> ownStatusC;    // The holder.
  Ref<StatusC> hitByStatusC;  // The placer: the unit whose hit copied the buff here.
  Task<> runningRoutine;

  bool isUsed = false;      // It has been applied at least once.
  bool isInForce = false;   // It is applied now, and so has a revert to come.
  bool isApplying = false;  // The damage of its own application does not fire it again.
  int firing = 0;           // Counts firings, so that one that waited for its template sees it is out of date.
};

// Shared, since a buff may be dropped while its own effect runs.
using HeldBuff = std::shared_ptr<BuffData>;

}  // namespace gw
