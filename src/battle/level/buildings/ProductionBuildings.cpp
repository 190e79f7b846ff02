// The small kinds of building, which only their templates name.
#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/BuildC.h"
#include "battle/units/Popups.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

// Sends out one more miner with each level.
class FarmBuildC : public BuildC {
  void AddFightData() override { MiGongManager::Instance().SpawnMineralNPC(this, true); }
  void RemoveAllFightData() override { MiGongManager::Instance().RemoveMineralNPCs(Effect().val1, *this); }
};
GW_COMPONENT(FarmBuildC, .needs = "AudioSource")

// The training camp. It changes the soldiers that are on the field at that moment, and no later ones.
class TrainBuildC : public BuildC {
  void AddFightData() override { Train(EffectGain(), 1); }
  void RemoveAllFightData() override { Train(Effect(), -1); }

  static void Train(BuildEffect effect, int sign) {
    for (const auto& soldier :
         BattleLevel::Instance().spawnPlayerC->GetNode().GetComponentsInChildren<SoldierUnitC>()) {
      soldier->UpdateAtkAndHp(sign * effect.val1, sign * effect.val2, sign * effect.val3);
    }
  }
};
GW_COMPONENT(TrainBuildC, .needs = "AudioSource")

// Heals the whole side, by thousandths of its own hit points.
class HospitalBuildC : public BuildC {
  void AddFightData() override {
    updateHeroHpNeedTime_ = static_cast<float>(Effect().val1);
    updateHeroHpAdd_ = RoundToInt(HpMax * static_cast<float>(Effect().val2) / 1000);
  }

  void Work() override {
    if (updateHeroHpNeedTime_ <= 0 || !IsDue(updateHeroHpPassTime_, updateHeroHpNeedTime_)) return;
    std::vector<Ref<UnitC>> patients = BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(battleTeam).Units();
    std::erase_if(patients, [](const Ref<UnitC>& unit) { return !unit || unit->IsDown(); });
    for (const Ref<UnitC>& unit : patients) unit->statusC->Heal(updateHeroHpAdd_, false);
    ShowHealed(patients);
  }

  float updateHeroHpNeedTime_ = 0, updateHeroHpPassTime_ = 0;
  int updateHeroHpAdd_ = 0;
};
GW_COMPONENT(HospitalBuildC, .needs = "AudioSource")

// Makes gold without miners.
class MineralBuildC : public BuildC {
  void AddFightData() override {
    addMineNeedTime_ = static_cast<float>(Effect().val1);
    addMineNum_ = Effect().val2;
  }

  void Work() override {
    if (addMineNeedTime_ <= 0 || !IsDue(addMinePassTime_, addMineNeedTime_)) return;
    BattleLevel::Instance().ChangeMineralNum(addMineNum_);
    Popup::Show(GetNode().Position() + Vec3(0, 0, 1), fmt::format("+{}", addMineNum_), Popup::kGold);
  }

  float addMineNeedTime_ = 0, addMinePassTime_ = 0;
  int addMineNum_ = 0;
};
GW_COMPONENT(MineralBuildC, .needs = "AudioSource")

}  // namespace
}  // namespace gw
