#pragma once

#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "player/TempDataSave.h"
#include "tests/play/AutoPlayer.h"

namespace gw {

// For the rules of a level: it changes the level's row, and reaches into the battle instead of playing it.
class LevelTest : public AutoPlayer {
 protected:
  static constexpr int kGrunt = 8101, kShooter = 8103, kBat = 8104, kBoss = 9001;
  // Campaign research: more hit points for the main city; a chance that a fallen hero rises again at once.
  static constexpr int kCityWallsResearch = 4, kLastChanceResearch = 18;

  // Call it in the hall. The level has one wave of one grunt, after a second.
  static cfg::Migong& Shorten(int levelId) {
    auto& row = const_cast<cfg::Migong&>(*Config().GetMigongDataById(levelId));
    row.OutMonster = 1000;
    row.Export = "1:1:0";
    row.TroopLib = fmt::format("0:{}", kGrunt);
    row.BossMonster = row.BOSS = "0";
    return row;
  }

  static MiGongManager& Level() { return MiGongManager::Instance(); }
  static MainCityBuildC& City() { return *Level().MainCity(); }
  static void Kill(const UnitC& unit) { unit.statusC->ReduceHp(10'000'000, {}, false, false); }

  // Without the chests' guards, unless they are asked for.
  static std::vector<Ref<UnitC>> Enemies(bool areGuards = false) {
    std::vector<Ref<UnitC>> units = Level().spawnPlayerC->GetSpawnUnit(BattleTeam::RedTeam).Units();
    std::erase_if(units, [areGuards](const Ref<UnitC>& unit) {
      const Ref<MonsterUnitC> monster = unit.As<MonsterUnitC>();
      return areGuards != (monster && monster->challengePosC);
    });
    return units;
  }

  // Gives how many it killed; and lets the result play out.
  int KillAllThatCome() {
    int killed = 0;
    const auto isOver = [&] {
      for (const Ref<UnitC>& enemy : Enemies()) Kill(*enemy), ++killed;
      return Level().isGameOver;
    };
    EXPECT_TRUE(StepUntil(isOver, 60));
    StepSeconds(2);
    return killed;
  }

  Ref<HeroUnitC> CallHero() {
    const Ref<HeroOptUIItem> slot = Hud().heroOptUIItems.at(0);
    Tap("heroBg");
    EXPECT_TRUE(StepUntil([&] { return slot->HeroUnitC && slot->HeroUnitC->modelObj; }));
    return slot->HeroUnitC;
  }
};

}  // namespace gw
