/*
 * Drives the client through the scenes that the benchmarks time: a hall with a full bag, its
 * screens, and a battle held at a fixed size. StartMelee comes first, since it sets the size that
 * RandomPlace and StepMelee work with. From then on KeepMeleeGoing runs before StepMelee, which
 * counts both sides, orders what is missing and advances a frame. LeaveBattle closes the result
 * and empties the fixture's records.
 */
#include "bench/Bench.h"

#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "bench/Measure.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "player/TempDataSave.h"

namespace gw::bench {
namespace {

constexpr int kBagEntries = 500, kSomeEquipment = 20413, kOwnedHero = 101;
constexpr int kMeleeLevel = 54;
constexpr std::array kMonsters{8101, 8102, 8103, 8104};
// The field grows with the armies, as far as the map allows.
constexpr float kGroundPerUnit = 1.5f;

// The notifications that show and hide a screen, and the argument for opening it. The body stays
// empty where the table gives none.
struct Screen {
  std::string_view open, close;
  std::any body;
};

std::vector<Screen> Screens() {
  using N = UINotifEnum;
  return {
      {N::OPEN_ARENA_PANEL, N::CLOSE_ARENA_PANEL},
      {N::OPEN_BAG_PANEL, N::CLOSE_BAG_PANEL},
      {N::OPEN_BAOKU_PANEL, N::CLOSE_BAOKU_PANEL},
      {N::OPEN_BOSS_PANEL, N::CLOSE_BOSS_PANEL},
      {N::OPEN_CALL_PANEL, N::CLOSE_CALL_PANEL, CallType::Normal},
      {N::OPEN_CHOUKA_PANEL, N::CLOSE_CHOUKA_PANEL, 0},
      {N::OPEN_COPY_PANEL, N::CLOSE_COPY_PANEL},
      {N::OPEN_DUNGEONS_PANEL, N::CLOSE_DUNGEONS_PANEL, 1},
      {N::OPEN_ENDLESS_TOWER_PANEL, N::CLOSE_ENDLESS_TOWER_PANEL, FormationType::Pve},
      {N::OPEN_EQUIP_PANEL, N::CLOSE_EQUIP_PANEL},
      {N::OPEN_FORMAT_PANEL, N::CLOSE_FORMAT_PANEL, FormationType::Pve},
      {N::OPEN_FORMATION_PANEL, N::CLOSE_FORMATION_PANEL, 1},
      {N::OPEN_GONGGAO_PANEL, N::CLOSE_GONGGAO_PANEL},
      {N::OPEN_GUYONGBING_PANEL, N::CLOSE_GUYONGBING_PANEL, 0},
      {N::OPEN_HERO_PANEL, N::CLOSE_HERO_PANEL, kOwnedHero},
      {N::OPEN_HERO_PRE_PANEL, N::CLOSE_HERO_PRE_PANEL, kOwnedHero},
      {N::OPEN_HOOK_PANEL, N::CLOSE_HOOK_PANEL},
      {N::OPEN_HUODONG_PANEL, N::CLOSE_HUODONG_PANEL},
      {N::OPEN_JIUGUAN_PANEL, N::CLOSE_JIUGUAN_PANEL},
      {N::OPEN_MAIL_PANEL, N::CLOSE_MAIL_PANEL, 1},
      {N::OPEN_ORDER_PANEL, N::CLOSE_ORDER_PANEL},
      {N::OPEN_PAY_FIRST_PANEL, N::CLOSE_PAY_FIRST_PANEL},
      {N::OPEN_SET_PANEL, N::CLOSE_SET_PANEL},
      {N::OPEN_SEVEN_TASK_PANEL, N::CLOSE_SEVEN_TASK_PANEL},
      {N::OPEN_SHOP_PANEL, N::CLOSE_SHOP_PANEL},
      {N::OPEN_SKILL_PANEL, N::CLOSE_SKILL_PANEL},
      {N::OPEN_SOLDIER_TECH_PANEL, N::CLOSE_SOLDIER_TECH_PANEL},
      {N::OPEN_TASK_PANEL, N::CLOSE_TASK_PANEL},
      {N::OPEN_TROOPSUNIVER_PANEL, N::CLOSE_TROOPSUNIVER_PANEL},
  };
}

MiGongManager& Level() { return MiGongManager::Instance(); }
std::vector<Ref<UnitC>> Side(BattleTeam team) { return Level().spawnPlayerC->GetSpawnUnit(team).Units(); }

}  // namespace

void Bench::EnterHallRich() {
  server.Prepare({});
  // Counts anew after each grant, so entries that the account already holds are part of the 500.
  server.Edit([](server::Player& player) {
    while (Count(player.account.items) < kBagEntries) player.GrantEquipment(kSomeEquipment);
  });
  LogIn();
}

double Bench::OpenEveryScreen() {
  double slowest = 0;
  for (const Screen& screen : Screens()) {
    const std::vector<std::string> before = Texts();
    // Just the opening is timed; comparing the texts and closing the screen stay outside.
    const double milliseconds = CpuMilliseconds([&] { Open(screen.open, screen.body); });
    EXPECT_TRUE(Texts() != before) << screen.open << " showed nothing";
    Detail(screen.open, milliseconds, "ms");
    slowest = std::max(slowest, milliseconds);
    Open(screen.close);
  }
  return slowest;
}

void Bench::StartMelee(int units) {
  meleeSize_ = units;
  EnterLevel(kMeleeLevel);
  ASSERT_TRUE(StepUntil(BattleLevel::IsRunning));
  for (const Shared<FightHeroData>& hero : TempDataSave::Instance().tmpFightHeroList) {
    Level().SpawnHero(hero->heroId, RandomPlace(), {}, BattleTeam::BlueTeam, false);
  }
  for (const Ref<HeroOptUIItem>& slot : Hud().heroOptUIItems) {
    if (slot->fightHeroData) slot->heroBattleState = HeroBattleState::Normal;
  }
  Settle();
  // Lets the armies fill up and meet before anything is measured. The counter is cleared
  // afterwards, so that these first spawns do not pass for replacements.
  for (int frame = 0; frame < Size(90, 5); ++frame) {
    KeepMeleeGoing();
    StepMelee();
  }
  reinforcements = 0;
}

void Bench::StepMelee() {
  const FightLineUp& heroes = TempDataSave::Instance().tmpFightHeroList;
  SpawnPlayerC& spawner = *Level().spawnPlayerC;
  int blue = Count(Side(BattleTeam::BlueTeam)), red = Count(Side(BattleTeam::RedTeam));
  // Pending spawns count as present, or they would be ordered again in the next frame. With a size
  // of 500, 240 blue, 245 red and 5 pending, 10 are missing.
  for (int missing = meleeSize_ - blue - red - spawner.PendingSpawns(); missing > 0; --missing, ++reinforcements) {
    // The smaller side is served first and a tie goes to red. From 240 blue and 245 red, ten
    // orders give 7 blue and 3 red, which makes 247 and 248.
    if (blue < red) {
      const FightHeroData& hero = *heroes[blue++ % heroes.size()];
      Level().SpawnSquadSoldier(RandomPlace(), hero.playerHeroData->solderId, hero.heroId, -1, BattleTeam::BlueTeam);
    } else {
      spawner.SpawnMonster({RandomPlace(), kMonsters[red++ % kMonsters.size()]});
    }
  }
  Step();
}

void Bench::KeepMeleeGoing() {
  // Raised again before each frame, so that damage to the city does not add up. The right
  // assignment runs first, so HpMax is already high when CurHp is set.
  Level().MainCity()->CurHp = Level().MainCity()->HpMax = 1e9f;
  // A time scale of zero means that the battle is paused. One choice of skills may lead to
  // another, hence the loop, and the limit keeps it from hanging.
  for (int tries = 0; Time::Scale() == 0 && tries < 100; ++tries) {
    PickSkills();
    Step();
  }
  // A paused or finished battle would still give times, but far too cheap ones, so the benchmark
  // stops here.
  if (Time::Scale() == 0 || !BattleLevel::IsRunning()) throw std::runtime_error("The melee has stopped.");
}

std::vector<Vec3> Bench::UnitPlaces() {
  std::vector<Vec3> places;
  for (const BattleTeam team : {BattleTeam::BlueTeam, BattleTeam::RedTeam}) {
    for (const Ref<UnitC>& unit : Side(team)) places.push_back(unit->GetNode().Position());
  }
  return places;
}

Vec3 Bench::RandomPlace() {
  // The area grows with the units, which keeps the crowding alike: 500 units get a square of about
  // 27.4 a side, 1000 one of about 38.7.
  const float side = std::sqrt(meleeSize_ * kGroundPerUnit);
  std::uniform_real_distribution<float> offset(-side / 2, side / 2);
  const Vec3 middle = (MainCity()->Position() + Level().enermyBornObjs.at(0)->Position()) / 2.0f;
  for (;;) {
    // Braces evaluate from left to right, so x is drawn before z and the fixed seed gives the same
    // sequence of points in each run.
    const Vec3 point = middle + Vec3{offset(random_), 0, offset(random_)};
    // A point without walkable ground close by is drawn again, for as long as it takes.
    if (const auto ground = Navigation::NearestWalkable(point, 1)) return *ground;
  }
}

void Bench::LeaveBattle() {
  StepSeconds(2);
  if (IsShown("LevelUpPanel")) Tap("LevelUpPanel/close_Button");
  if (IsShown("GetAwardPanel")) TapAt({0, -500});
  Tap(IsShown("WinUI") ? "WinUI/btnClose" : "FailUI/btnClose");
  WaitForScene();
  // What the fixture keeps for its checks is not the game's memory.
  server.Game().ClearRequests();
  tips.clear();
  notifications.clear();
}

}  // namespace gw::bench
