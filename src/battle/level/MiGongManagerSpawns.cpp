/*
 * Puts the player's side on the field: heroes, soldiers, the main city, the gold deposit and its
 * miners, and both line-ups of an arena battle. Models load asynchronously, so the work that needs
 * a finished unit sits in a callback or after an await. The city has to exist before the deposit,
 * which hands it to the first miners as their home, and miners need the deposit's collect point.
 */
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/level/buildings/MineralNPCC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Templates.h"
#include "player/TempDataSave.h"

namespace gw {
namespace {

constexpr float kMarchSpeed = 4;
constexpr float kRevivalEffectSeconds = 2;
constexpr int kCityMinePoints = 3;

// The unit is used just to start the load and not after the wait, when it may already be gone.
Task<> ShowRevival(UnitC& unit) {
  const Ref<Node> effect = co_await InstantiateAsync("ChongSheng", {&unit.GetNode()});
  if (effect) effect->DestroyAfter(kRevivalEffectSeconds);
}

}  // namespace

// The callback runs once the hero exists, so it copies its arguments. The hero must have a slot in
// the bar, which is used unchecked. The slot gets its unit before the bar is refreshed, and
// waitAction comes last, when all this is done.
void MiGongManager::SpawnHero(int heroId, Vec3 spawnPos, std::optional<Vec3> moveToPos, BattleTeam team,
                              bool isSkillFuHuo, Action waitAction) {
  const auto takeTheField = [=](HeroUnitC& hero) {
    if (moveToPos) hero.MoveToPosition(*moveToPos, kMarchSpeed);
    BattleHud().FindOptUIItem(heroId)->HeroUnitC = &hero;
    BattleHud().InitHeroShow(true);
    if (isSkillFuHuo) ShowRevival(hero);
    waitAction();
  };
  spawnPlayerC->SpawnHero(spawnPos, heroId, 0, team, takeTheField, false);
}

Task<Ref<SoldierUnitC>> MiGongManager::SpawnSoldier(Vec3 spawnPos, int soldierId, int heroId, int callIndex,
                                                    BattleTeam team, bool isSkillFuHuo) {
  return SpawnSquadSoldier(spawnPos, soldierId, heroId, callIndex, team, [isSkillFuHuo](SoldierUnitC& soldier) {
    if (isSkillFuHuo) ShowRevival(soldier);
  });
}

void MiGongManager::SpawnArenaSide(BattleTeam team) {
  const bool isBlue = team == BattleTeam::BlueTeam;
  const TempDataSave& battle = TempDataSave::Instance();
  const FightLineUp& lineUp = isBlue ? battle.tmpPvpBlueFightHeroList : battle.tmpPvpRedFightHeroList;
  const std::vector<Ref<Node>> places = Scene::FindAllWithTag(isBlue ? "PlayerPos" : "RedPlayerPos");
  for (size_t i = 0; i < lineUp.size(); ++i) {
    // The entry is copied into the callback because the loop has moved on by the time the hero has
    // loaded.
    const auto formUp = [this, entry = lineUp[i], team, isBlue](HeroUnitC& hero) {
      hero.CheckFaceDirToPoint({});
      // Mirrors the red side's follow points along z, so that both squads take the same formation
      // relative to their own front. It must precede the loop, which reads the points' world
      // positions.
      hero.soldierFollowPointPrefab->SetLocalScale({1, 1, isBlue ? 1 : -1});
      // A hero entitled to 6 soldiers but with 4 follow points gets 4.
      const int squad = std::min(TempDataSave::GetPVPHeroSoldierNumMax(*entry), Count(hero.soldierFollowPoints));
      for (int place = 0; place < squad; ++place) {
        SpawnSquadSoldier(hero.soldierFollowPoints[place]->Position(), entry->playerHeroData->solderId, entry->heroId,
                          place, team);
      }
    };
    // Throws if the line-up has more heroes than the map has tagged places.
    spawnPlayerC->SpawnHero(places.at(i)->Position(), lineUp[i]->heroId, 0, team, {this, formUp}, true);
  }
}

Task<bool> MiGongManager::SpawnMainCity(Vec3 position) {
  const int level = TempDataSave::Instance().mainCityLv;
  const Row<cfg::FightUp> row = Config().GetFightUpDbByLevelAndType(BuildType::MainCity, level);
  // Checked before the load, so that a missing row leaves no city without data on the map.
  if (!row) {
    Log::Error("The table FightUp has no main city of level {}.", level);
    co_return false;
  }
  const Ref<Node> node = co_await InstantiateAsync("MainCity", {&spawnPlayerC->GetNode(), position});
  if (!node) co_return false;
  const Ref<MainCityBuildC> city = node->GetComponent<MainCityBuildC>();
  // From here on MainCity() finds the city.
  spawnPlayerC->mainCity = city;
  city->CreateData(row, nullptr);
  co_return true;
}

Task<> MiGongManager::SpawnMineral() {
  const Ref<Node> place = FindMarker("MineralPoint");
  if (!place) co_return;
  const Ref<Node> deposit = co_await InstantiateAsync("Mineral", {&spawnPlayerC->GetNode(), place->Position()});
  if (!deposit) co_return;
  // Must be set before the loop, since SpawnMineralNPC returns at once without it.
  mineralCollectPoint = deposit->Find("collectPoint");
  for (int i = 0; i < Config().FightBaseDic->Worker; ++i) {
    // The first three miners get a point of their own and the rest take any: 5 workers get 0, 1,
    // 2, -1, -1.
    SpawnMineralNPC(MainCity(), false, i < kCityMinePoints ? i : -1);
  }
}

Task<> MiGongManager::SpawnMineralNPC(Ref<BuildC> home, bool isNewCreate, int pos) {
  if (!mineralCollectPoint) co_return;
  const Ref<Node> original = co_await LoadTemplate("mineralNPC");
  // The home is tested after the load, right before it is used, and it is held by value so that it
  // outlives the caller's variable.
  if (!original || !home) co_return;
  original->Clone({&spawnPlayerC->GetNode()})->GetComponent<MineralNPCC>()->FirstCheckLine(home, isNewCreate, pos);
}

void MiGongManager::RemoveMineralNPCs(int removeNum, const BuildC& home) {
  std::vector<Ref<MineralNPCC>> miners = spawnPlayerC->GetNode().GetComponentsInChildren<MineralNPCC>();
  // Counts the miners of all buildings, as the filter comes after. With 2 at this home and 3
  // elsewhere, a request for 4 passes and removes the 2; a request for 6 removes none.
  if (Count(miners) < removeNum) return;
  std::erase_if(miners, [&](const Ref<MineralNPCC>& miner) { return miner->buildC != &home; });
  // Takes from the back, where the latest miners are, and stops early when this home has no more.
  for (; removeNum > 0 && !miners.empty(); --removeNum, miners.pop_back()) miners.back()->GetNode().Destroy();
}

}  // namespace gw
