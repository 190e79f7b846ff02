#pragma once

#include "battle/units/BattleLevel.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/ColliderPointer.h"

namespace gw {

struct BuildEffect;
class BuildUpdateTime;
class EmptyBuildC;
class HealthBar;
class UnitC;

// What all of the player's buildings share: hit points, the timed upgrade, and the tap that opens the ring.
class BuildC : public Building, public ColliderPointerListener {
 public:
  static constexpr BattleTeam battleTeam = BattleTeam::BlueTeam;

  BuildC() { Radius = 1.2f; }

  // For whoever places it. The city and the walls have no slot.
  virtual void CreateData(Row<cfg::FightUp> row, Ref<EmptyBuildC> slot);
  // Gives what its level gives: when it is built, and after each upgrade.
  virtual void AddFightData() {}
  // Starts an upgrade that has been paid for.
  void StartAddFightData();
  // Pays its price back and frees its slot.
  void Sell();
  void ShowHealthBar(float damage) override;
  void OnPointerTap() override;
  BuildEffect Effect() const;

  Ref<EmptyBuildC> emptyBuildC;
  float CurHp = 0, HpMax = 0;
  int Level = 1;
  bool isBroke = false;
  bool isInUpdate = false;

  Ref<Node> uiPos;  // where its bar and countdown float
  Ref<Node> UpEffect;
  AudioClip updatingClip, updateCompleteClip;
  GW_FIELDS_AFTER(Building, uiPos, UpEffect, updatingClip, updateCompleteClip)

 protected:
  void Start() override;
  void OnDestroy() override { DestroyWidgets(); }

  // The kind's own part of each frame of a running battle.
  virtual void Work() {}
  // Takes back what AddFightData gave.
  virtual void RemoveAllFightData() {}
  virtual void OnDie();
  // Before research.
  virtual float UpgradeSeconds() const;
  virtual int HpRise() const;
  virtual void OnUpgraded() { AddFightData(); }

  // What its level adds to the one below.
  BuildEffect EffectGain() const;
  // Adds the frame to `passed`, and starts it anew when it has reached `period`.
  static bool IsDue(float& passed, float period);
  // Puts the glow of a building's heal on these units, and takes it off the others of its side.
  static void ShowHealed(const std::vector<Ref<UnitC>>& units);

  Ref<HealthBar> myProgress;  // absent until it has loaded

 private:
  void Update() final;
  Task<> InitUnitHealthBar();
  Task<> InitBuildUpdateTimeUI();
  void DestroyWidgets();
  void SetBuildShow();
  void Regenerate();
  void StepUpgrade();
  void LeaveSlot();

  Ref<BuildUpdateTime> BuildUpdateTimeCom_;
  float curUpHpTime_ = 0;
  float updateLvNeedTime_ = 0, updateLvPassTime_ = 0;
};

}  // namespace gw
