/*
 * Gives the main city its hit points, healing ring, income and mining techs. Creation and each
 * upgrade pass through RefreshData, which derives hit points, model and ring size from the current
 * row. Work runs two separate one-second timers, one for healing and one for income, while the
 * tech methods raise a level and pass the result on to the miners.
 */
#include "battle/level/buildings/MainCityBuildC.h"

#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/MineralNPCC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Image.h"
#include "player/TempDataSave.h"

namespace gw {
namespace {

constexpr float kRingModelRadius = 5;

MiGongManager& Battle() { return MiGongManager::Instance(); }
int Research(SciAttType kind) { return RoundToInt(Battle().Research(kind)); }
std::vector<Ref<MineralNPCC>> Miners() {
  return Battle().spawnPlayerC->GetNode().GetComponentsInChildren<MineralNPCC>();
}

int LivingHeroes() {
  const auto heroes = Battle().spawnPlayerC->GetSpawnUnit(BuildC::battleTeam).spawnHeroObjDict.Values();
  return static_cast<int>(std::ranges::count_if(heroes, [](const auto& hero) { return hero && !hero->IsDown(); }));
}

}  // namespace

GW_COMPONENT(MainCityBuildC, .needs = "AudioSource")

void MainCityBuildC::CreateData(Row<cfg::FightUp> row, Ref<EmptyBuildC> slot) {
  BuildC::CreateData(row, std::move(slot));
  RefreshData();
}

// Unlike other buildings it gains hit points with each level, and keeps the damage taken.
void MainCityBuildC::RefreshData() {
  const auto newMax = static_cast<float>(fightUp->Hp + Research(SciAttType::SciAttType_109));
  // The exchange stores the new maximum and returns the old one, so CurHp grows by the difference.
  // At 700 of 1000, a new maximum of 1500 gives 1200, and the 300 damage remains.
  CurHp += newMax - std::exchange(HpMax, newMax);
  if (myProgress) {
    myProgress->SetFill(CurHp / HpMax);
    myProgress->HpBarImgDelay->SetFill(CurHp / HpMax);
  }
  model_ = GetNode().Find(fmt::format("Lv{}", Level));
  // The model has a radius of 5 at scale 1. A RiseArea of 750 is a radius of 7.5, hence a scale of
  // 1.5, and the ring drawn matches the area that HealRing searches.
  ringEffectRoot->SetLocalScale(Vec3(RingRadius() / kRingModelRadius));
  ringEffectRoot->SetActive(true);
}

float MainCityBuildC::RingRadius() const { return static_cast<float>(fightUp->RiseArea) / 100; }
int MainCityBuildC::HpRise() const { return fightUp->HpRise + Research(SciAttType::SciAttType_110); }
void MainCityBuildC::OnDie() { Battle().LoseBattle(); }

float MainCityBuildC::UpgradeSeconds() const {
  const std::vector<std::string> byLevel = Split(Config().FightBaseDic->buildTime, '|');
  // Entries are milliseconds, indexed by the current level: "3000|5000" at level 1 gives 5
  // seconds. Past the end of the list the time is 0.
  return Level < Count(byLevel) ? ParseFloat(byLevel[Level]) / 1000 : 0;
}

void MainCityBuildC::OnUpgraded() {
  TempDataSave::Instance().mainCityLv = Level;
  RefreshData();
  Battle().ResetMainCityPoints();
  for (const Ref<MineralNPCC>& miner : Miners()) {
    // The city's own miners start over, without the spawn sound and from a random point, because
    // the mine points were just reset. Miners of farms keep walking.
    if (miner->buildC == this) miner->FirstCheckLine(this, false, -1);
  }
  BattleHud().InitHeroShow(true);
}

void MainCityBuildC::Work() {
  // A ring that is not shown heals nobody, and its second does not run on meanwhile.
  if (ringEffectRoot->ActiveInHierarchy() && IsDue(AddFriendHpPassTime, 1)) HealRing();
  if (!IsDue(secondPassTime_, 1)) return;
  // A flat sum plus a share for each living hero: with 2 and 1, three heroes bring 5 gold a
  // second.
  Battle().ChangeMineralNum(Research(SciAttType::SciAttType_102) +
                            LivingHeroes() * Research(SciAttType::SciAttType_105));
  if (Battle().battleWanfa != BattleType::Equip) return;
  Battle().ChangeMineralNum(Battle().migong->Secondcoin);
  Battle().GiveHeroesExp(Battle().migong->Exp);
}

void MainCityBuildC::HealRing() const {
  std::vector<Ref<UnitC>> healed;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(GetNode().Position(), RingRadius())) {
    const Ref<UnitC> unit = collider->GetComponent<UnitC>();
    if (!unit || unit->IsDown() || unit->Team() != battleTeam) continue;
    unit->statusC->HealPercent(fightUp->RangeRise * 100);
    healed.push_back(unit);
  }
  ShowHealed(healed);
}

void MainCityBuildC::FarmTechUpdate() {
  ++FarmTechLv;
  Battle().SpawnMineralNPC(this, true);
}

void MainCityBuildC::MineralTechUpdate() {
  const Row<cfg::FightUp> tech =
      Config().GetFightUpDbByBuildIDAndConcernAndLv(kMineralTech, kTechConcern, ++MineralTechLv);
  // Replaces the former bonus rather than adding to it.
  mineralExtraNum = ParseInt(tech->Effice);
  for (const Ref<MineralNPCC>& miner : Miners()) miner->RefreshSpine();
}

}  // namespace gw
