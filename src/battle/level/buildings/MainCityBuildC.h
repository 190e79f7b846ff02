#pragma once

#include "battle/level/buildings/BuildC.h"

namespace gw {

// What the player defends. It heals the units in its ring, earns gold and sells the two mining techs.
class MainCityBuildC : public BuildC {
 public:
  static constexpr int kFarmTech = 7001, kMineralTech = 7002;  // FightUp::BuildId
  static constexpr int kTechConcern = 1001;

  void CreateData(Row<cfg::FightUp> row, Ref<EmptyBuildC> slot) override;
  // For a tech that has been paid for: one more miner, and more gold for each trip.
  void FarmTechUpdate();
  void MineralTechUpdate();
  // The child of its level.
  const Ref<Node>& Model() const { return model_; }

  int FarmTechLv = 0, MineralTechLv = 0;
  int mineralExtraNum = 0;

  Ref<Node> ringEffectRoot;
  GW_FIELDS_AFTER(BuildC, ringEffectRoot)

 private:
  void Work() override;
  void OnDie() override;
  float UpgradeSeconds() const override;
  int HpRise() const override;
  void OnUpgraded() override;
  void RefreshData();
  float RingRadius() const;
  void HealRing() const;

  Ref<Node> model_;
  float AddFriendHpPassTime = 0;  // of the healing ring
  float secondPassTime_ = 0;      // of the income
};

}  // namespace gw
