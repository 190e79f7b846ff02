#pragma once

#include <functional>
#include <initializer_list>
#include <unordered_map>

#include "battle/effects/BuffManager.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "engine/core/Numbers.h"

namespace gw {

// One application, or one revert, of a held buff: all that an effect works with. A timed routine takes the holder as
// its first argument, which ends it with the unit, and may then keep a copy of this.
struct Realization {
  Realization(BuffManager& holderManager, HeldBuff heldBuff, int sign);

  bool IsApply() const { return extra > 0; }
  // The holder lives and still holds the buff.
  bool GoesOn() const { return !unit.IsDown() && manager.Holds(buff); }
  Vec3 Position() const { return unit.Position(); }

  // 1, or more when another buff strengthens this one.
  float Strength() const { return 1 + manager.GetBuffToBuffAdd(row.ID); }
  // `value` on an application, which notes it; on a revert, minus what was noted. A buff can note two values.
  float Kept(float value, bool isSecondNum = false) const;
  // The usual amount, kept: M1 / `unitsOfM1` and M2 percent of `baseNum`, strengthened.
  float GetXuShu(float baseNum, float unitsOfM1 = 1, bool isSecondNum = false) const {
    return Kept((M1 / unitsOfM1 + M2 / 100 * baseNum) * Strength(), isSecondNum);
  }
  // M2 percent of `baseNum`, rounded.
  int Share(float baseNum) const { return RoundToInt(M2 * baseNum / 100); }

  // A hit that fires no triggers.
  void Strike(StatusC& victim, Retained<StatusC> attacker, int amount, bool isMagic) const;
  void HealHolder(int amount) const;
  // Changes the pause between normal attacks, and notes in `applied` how much of the change its floor let through.
  void ChangeAttackPause(float change, float& applied) const;

  BuffManager& manager;
  StatusC& holder;
  UnitC& unit;
  BaseSkillAttribute& attr;
  const BaseHData &base, &total;
  const HeldBuff buff;
  const cfg::Buff& row;
  const float M1, M2, M3, M4;
  const int extra;  // +1 applies, -1 reverts.
};

// What each kind of buff does. The families fill it, one file each.
class BuffCatalogue {
 public:
  using Kinds = std::initializer_list<BuffType>;
  using Effect = std::function<void(const Realization&)>;
  using Routine = std::function<Task<>(const Realization&)>;

  static const BuffCatalogue& Instance();

  bool Knows(BuffType kind) const { return effects_.contains(kind); }
  void Realize(const Realization& realization) const;

  // An effect that runs on an application and again on its revert.
  void Add(Kinds kinds, const Effect& effect);
  // One that leaves nothing to revert.
  void AddOneWay(Kinds kinds, const Effect& effect);
  // A timed routine, which the revert stops before it runs `cleanUp`. `start` is no coroutine itself: it calls one.
  void AddRoutine(Kinds kinds, const Routine& start, const Effect& cleanUp = {});

 private:
  BuffCatalogue();

  std::unordered_map<BuffType, Effect> effects_;
};

void AddStatEffects(BuffCatalogue& catalogue);
void AddModifierEffects(BuffCatalogue& catalogue);
void AddHealthEffects(BuffCatalogue& catalogue);
void AddTimedEffects(BuffCatalogue& catalogue);
void AddStrikeEffects(BuffCatalogue& catalogue);
void AddSummonEffects(BuffCatalogue& catalogue);
void AddSupportEffects(BuffCatalogue& catalogue);

// The blast around a unit whose shield has broken. `cause` may be empty.
Task<> BrokenShieldDamage(StatusC& holder, Row<cfg::Buff> buffDb, HeldBuff cause);

}  // namespace gw
