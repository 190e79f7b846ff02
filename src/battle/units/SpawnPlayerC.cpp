/*
 * Builds the units of a battle and steps them. A public spawn call gathers what it needs from
 * config rows into a Blueprint and passes it to Spawn with a `prepare` callback, which is where
 * hero stats, wave data and the caller's own `action` get in. Spawn suspends twice, once for the
 * base template and once for the model, so it checks after the waits that there is still something
 * to work on. A unit joins its team's registry last, and from then on StepUnits reaches it. Drag
 * flags and lines are a separate matter: fixed pools, lent out by hero id.
 */
#include "battle/units/SpawnPlayerC.h"

#include "battle/units/AniToEvent.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "player/PropUtil.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(SpawnPlayerC)

struct SpawnPlayerC::Blueprint {
  UnitType type;
  // A Creature id for heroes and soldiers, a Monster id for enemies.
  int unitId = 0;
  BattleTeam team;
  Vec3 position;
  std::string model;  // without its suffix
  int careerId = 0;
  int atkGoal = 0;
  bool isInPVP = false;
  // Set apart from `type`, because elites spawned as plain monsters have the effect too.
  bool hasBossEffect = false;
};

namespace {

// Applied to x and z separately, so the scatter fills a square 3 units wide and not a circle.
constexpr float kScatter = 1.5f;
constexpr float kBossModelScale = 1.3f;
constexpr float kBossEffectScale = 1.5f;
constexpr int kMaxTenacity = 80;
// Monster::type.
constexpr int kEliteMonster = 2, kBossMonster = 3;

// EquipAddPower walks this table and the next one, so a further equipment stat needs only a row
// here. Amounts are added to the defaults of the block: critAtkPercent starts at 10, and equipment
// worth 5 makes it 15.
constexpr std::pair<int BaseSkillAttribute::*, PropType> kEquipmentPassives[] = {
    {&BaseSkillAttribute::damageUp, PropType::DamageUp},
    {&BaseSkillAttribute::wukang, PropType::WuKang},
    {&BaseSkillAttribute::magicDamageUp, PropType::MagicDamageUp},
    {&BaseSkillAttribute::critAtkPercent, PropType::CritAtkP},
    {&BaseSkillAttribute::critAtkHurt, PropType::CirtHurt},
    {&BaseSkillAttribute::mochuan, PropType::MoChuang},
    {&BaseSkillAttribute::renxing, PropType::RenXing},
    {&BaseSkillAttribute::xixue, PropType::HeroWuliXixue},
    {&BaseSkillAttribute::chuanTou, PropType::ChuanTou},
    {&BaseSkillAttribute::dodge, PropType::Dodge},
    {&BaseSkillAttribute::mingzhong, PropType::MingZhong},
    {&BaseSkillAttribute::fanshang, PropType::Fanshang},
    {&BaseSkillAttribute::zhenshang, PropType::ZhenShang},
    {&BaseSkillAttribute::hpRecover, PropType::HeroHpRecover},
};

constexpr std::pair<int TroopAddAttribute::*, PropType> kEquipmentTroopBonuses[] = {
    {&TroopAddAttribute::allAtkUp, PropType::TroopsAtk},
    {&TroopAddAttribute::allDefUp, PropType::TroopsDef},
    {&TroopAddAttribute::allHpUp, PropType::TroopsHp},
    {&TroopAddAttribute::hpRecover, PropType::TroopHpRecover},
};

// The numeric value of UnitType is the index, so the names must keep the order of the enum; a
// value past the end makes `at` throw. A flyer takes its own variant, such as BaseModelNew_Fly.
std::string BaseTemplate(UnitType type, int careerId) {
  constexpr std::array names{"", "BaseHeroModelNew", "BaseModelNew", "BaseMonsterNew", "BaseBossNew"};
  return std::string(names.at(static_cast<size_t>(type))) + (careerId == CareerKind::Flyer ? "_Fly" : "");
}

// A null test alone is not enough: a doomed node can still be referenced, and a spawn must not go
// on with it.
bool IsGone(const Ref<UnitC>& unit) { return !unit || unit->GetNode().IsDoomed(); }

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first suspension.
Task<Ref<Node>> AttachEffect(Ref<UnitC> unit, std::string address) {
  const Ref<Node> effect = co_await InstantiateAsync(std::move(address), {&unit->GetNode()});
  if (effect) effect->SetLocalPosition({});
  co_return effect;
}

Task<> SpawnBossEff(Ref<UnitC> unit) {
  if (const Ref<Node> effect = co_await AttachEffect(unit, "bossEff")) effect->SetLocalScale(Vec3(kBossEffectScale));
}

Task<> SpawnCavalryMoveEff(Ref<UnitC> unit) {
  const Ref<Node> effect = co_await AttachEffect(unit, "cavalryMoveEff");
  // The unit may have been destroyed while the effect was loading.
  if (unit) unit->cavalryMoveEff = effect;
}

// A lent object is told by its name, and keeps that for the rest of the battle.
Ref<Node> Lend(const std::vector<Ref<Node>>& pool, std::map<int, Ref<Node>>& lent, const std::string& prefix,
               int heroId) {
  // A hero that already holds one gets the same object, so repeated calls do not drain the pool.
  if (const auto held = lent.find(heroId); held != lent.end()) return held->second;
  const auto free = std::ranges::find_if(pool, [&](const Ref<Node>& node) { return !node->name.starts_with(prefix); });
  // Nothing is recorded when the pool is exhausted, so a later call searches again.
  if (free == pool.end()) return {};
  (*free)->name = prefix + std::to_string(heroId);
  return lent[heroId] = *free;
}

// The loan itself stays in the map. The next request for this hero returns the same object, still
// hidden until the caller activates it.
void HideLent(const std::map<int, Ref<Node>>& lent, int heroId) {
  if (const auto held = lent.find(heroId); held != lent.end()) held->second->SetActive(false);
}

}  // namespace

// The registries are marked in the navigation phase as well as at the start of StepUnits, so both
// moments at which units may have moved are covered.
void SpawnPlayerC::Awake() { Engine::On(Phase::Navigation).Add(this, &SpawnPlayerC::MarkMoved); }

void SpawnPlayerC::MarkMoved() {
  for (BattleTeamSpawnUnit& registry : spawnUnitDict) registry.MarkMoved();
}

// Each registry is replaced by an empty one of the same team, which keeps a team at the index that
// GetSpawnUnit computes from the enum. Heroes in realHeroes_ and pending spawns are not touched.
void SpawnPlayerC::InitSpawnUnitDict() {
  for (BattleTeamSpawnUnit& registry : spawnUnitDict) registry = BattleTeamSpawnUnit(registry.battleTeam);
}

void SpawnPlayerC::StepUnits() {
  MarkMoved();
  // The whole blue team steps before the red one, following the order of the array.
  for (const BattleTeamSpawnUnit& registry : spawnUnitDict) {
    for (const Ref<UnitC>& unit : registry.Units()) {
      // One that has fallen earlier in this walk has left the registry, and may be on its way home.
      if (unit && !unit->IsDown() && unit->GetNode().ActiveInHierarchy()) Guarded([&] { unit->OnUpdate(); });
    }
  }
}

Ref<HeroUnitC> SpawnPlayerC::FindHero(int heroId, BattleTeam team) const {
  Ref<HeroUnitC> found;
  for (const Ref<HeroUnitC>& hero : realHeroes_) {
    // A found hero is replaced only while it is down. With entries dead, living, living the second
    // is returned; if all are down, the last one is.
    if (!IsGone(hero) && hero->UnitId == heroId && hero->Team() == team && (!found || found->IsDown())) found = hero;
  }
  return found;
}

Task<Ref<HeroUnitC>> SpawnPlayerC::SpawnHero(Vec3 callPos, int heroId, int64_t copyHeroId, BattleTeam team,
                                             Callback<HeroUnitC&> action, bool isInPVP) {
  const auto record = TempDataSave::Instance().GetHeroData(heroId, team)->playerHeroData;
  const Row<cfg::Creature> creature = Config().GetCreature(heroId);
  const Row<cfg::Career> career = Config().GetCareer(record->currentJob->jobId);

  // Capturing by reference works here because this coroutine awaits Spawn, so its locals outlive
  // every use of the callback.
  const auto prepare = [&](UnitC& unit) {
    auto& hero = dynamic_cast<HeroUnitC&>(unit);
    StatusC& status = *hero.statusC;
    hero.CopyUnitId = copyHeroId;
    // Entries that have become null are dropped here, which keeps the list from growing with each
    // respawn.
    std::erase(realHeroes_, nullptr);
    if (hero.IsRealHero()) realHeroes_.emplace_back(&hero);

    // The order of these steps matters: CalculateStatus reads the base block and the equipment
    // map, so both must be filled before it runs.
    JustSetBaseData(status, *creature, heroId);
    const bool isOpponent = isInPVP && team == BattleTeam::RedTeam;
    // An opponent's equipment is worked out from its own battle record; for all others the hero id
    // is enough.
    status.myEquipAddDict = isOpponent ? PropUtil::GetHeroEquipProp(*record) : PropUtil::GetHeroEquipProp(heroId);
    EquipAddPower(status);
    status.CalculateStatus(false, true);
    // Needs the finished maximum, and overrides the full hp that CalculateStatus has just given.
    // With a maximum of 2000 and Hpf at 0.5 the hero starts with 1000.
    status.SetCurHp(RoundToInt(status.totalHData.Hp * TempDataSave::Instance().Hpf));
    action(hero);
  };
  // Model, career and attack goal follow the hero's current job, not its Creature row, so a change
  // of job changes all three.
  const Blueprint blueprint{UnitType::FriendHero, heroId,          team,   callPos, career->Icon,
                            career->TypeHero,     career->AtkGoal, isInPVP};
  co_return (co_await Spawn(blueprint, prepare)).As<HeroUnitC>();
}

Task<Ref<SoldierUnitC>> SpawnPlayerC::SpawnSoldier(Vec3 spawnPos, int soldierId, BattleTeam team,
                                                   Callback<SoldierUnitC&> action, bool isInPVP) {
  const Row<cfg::Creature> row = Config().GetCreature(soldierId);
  const Blueprint blueprint{
      UnitType::FriendSoldier, soldierId, team, spawnPos, row->Icon, row->Career, row->AtkGoal, isInPVP};
  // Unlike for a hero, no stats are set at this point; the unit goes straight to the caller's
  // `action`.
  const auto prepare = [&](UnitC& unit) { action(dynamic_cast<SoldierUnitC&>(unit)); };
  co_return (co_await Spawn(blueprint, prepare)).As<SoldierUnitC>();
}

Task<Ref<MonsterUnitC>> SpawnPlayerC::SpawnMonster(MonsterOrder order, Callback<MonsterUnitC&> action) {
  return SpawnEnemy(UnitType::EnermyMonster, order, std::move(action));
}

Task<Ref<MonsterUnitC>> SpawnPlayerC::SpawnBoss(MonsterOrder order, Callback<MonsterUnitC&> action) {
  return SpawnEnemy(UnitType::EnermyBoss, order, std::move(action));
}

Task<Ref<MonsterUnitC>> SpawnPlayerC::SpawnEnemy(UnitType type, MonsterOrder order, Callback<MonsterUnitC&> action) {
  const Row<cfg::Monster> row = Config().FightMonsterDict.At(order.monsterId);
  Blueprint blueprint{type, order.monsterId, order.team, order.position, row->Model, row->Career, row->AtkGoal};
  // The row decides about the effect, while the larger model depends on the spawn kind alone.
  blueprint.hasBossEffect = row->type == kEliteMonster || row->type == kBossMonster;
  // Only the ground position varies; the height stays as ordered. An x of 10 ends up between 8.5
  // and 11.5.
  if (order.isRandPos) {
    blueprint.position.x += Random::Range(-kScatter, kScatter);
    blueprint.position.z += Random::Range(-kScatter, kScatter);
  }
  const auto prepare = [&](UnitC& unit) {
    auto& monster = dynamic_cast<MonsterUnitC&>(unit);
    // Set before `action`, so the caller can read or override them.
    monster.OwnedFormWave = order.wave;
    monster.IsEndless = order.isEndless;
    action(monster);
  };
  const Ref<UnitC> unit = co_await Spawn(blueprint, prepare);

  TempDataSave& battle = TempDataSave::Instance();
  // Raised only once the boss is registered; a boss that failed to load leaves the flag as it was.
  if (unit && type == UnitType::EnermyBoss && battle.isInEndless) battle.isInEndlessBossStopWave = true;
  co_return unit.As<MonsterUnitC>();
}

Task<Ref<UnitC>> SpawnPlayerC::Spawn(Blueprint blueprint, Callback<UnitC&> prepare) {
  // Its destructor takes back the increment below on every way out, including early returns and
  // exceptions. On success it runs after the unit has been registered, so there is no moment at
  // which the unit counts neither as pending nor as registered. The Ref covers a spawner that is
  // destroyed during a load.
  struct Pending {
    ~Pending() {
      if (spawner) --spawner->pendingSpawns_;
    }
    Ref<SpawnPlayerC> spawner;
  } const pending{this};
  ++pendingSpawns_;

  const Ref<Node> base = co_await LoadTemplate(BaseTemplate(blueprint.type, blueprint.careerId));
  if (!base) co_return nullptr;
  const Ref<UnitC> unit = MakeUnit(*base, blueprint);
  prepare(*unit);
  // `prepare` runs the caller's `action`, which may have destroyed the unit.
  if (IsGone(unit)) co_return nullptr;
  unit->SetInit();

  // The name is read only now, so a change made by `prepare` or SetInit still decides which model
  // is loaded.
  const Ref<Node> model = co_await LoadTemplate(unit->statusC->UnitName);
  if (!model || IsGone(unit)) co_return nullptr;
  PlaceModel(*unit, *model, blueprint);
  // Registered last, so StepUnits does not meet a unit that has no model or health bar yet.
  GetSpawnUnit(blueprint.team).Add(*unit);
  co_return unit;
}

Ref<UnitC> SpawnPlayerC::MakeUnit(const Node& base, const Blueprint& blueprint) {
  const Ref<Node> node = base.Clone({&GetNode(), blueprint.position});
  const Ref<UnitC> unit = node->GetComponent<UnitC>();
  unit->CreateInit(blueprint.type);
  unit->statusC->SetTeam(blueprint.team);
  // The suffix turns an icon name into a model address: "knight" would load "knight_3d".
  unit->statusC->UnitName = blueprint.model + "_3d";
  unit->UnitId = blueprint.unitId;
  unit->IsInPVP = blueprint.isInPVP;
  unit->CareerId = blueprint.careerId;
  unit->AtkGoal = blueprint.atkGoal;
  node->SetActive(true);
  return unit;
}

void SpawnPlayerC::PlaceModel(UnitC& unit, const Node& modelTemplate, const Blueprint& blueprint) {
  const Ref<Node> model = modelTemplate.Clone({&unit.GetNode()});
  model->SetLocalPosition({});
  model->SetLocalScale(Vec3(blueprint.type == UnitType::EnermyBoss ? kBossModelScale : 1));
  model->SetActive(true);
  // Has to precede the spawn sound, because the clips come from the model.
  if (const auto anchors = model->GetComponent<AniToEvent>()) unit.statusC->UseModel(*anchors);
  unit.statusC->PlaySpawnAudio();
  unit.SetModel(model);
  unit.InitUnitHealthBar();
  // Neither effect is awaited, so a slow or failed load does not hold up the spawn. Both hang on
  // the unit's node beside the model, so the boss model's scale does not multiply theirs.
  if (blueprint.hasBossEffect) SpawnBossEff(&unit);
  if (blueprint.careerId == CareerKind::Cavalry) SpawnCavalryMoveEff(&unit);
}

void SpawnPlayerC::JustSetBaseData(StatusC& status, const cfg::Creature& creature, int heroId) {
  // Gives each hero of this spawner its own number, by which StatusC tells attackers apart.
  status.onlyId = onlyId_++;
  const PropDic stats = PropUtil::GetHeroBaseProp(heroId);
  BaseHData& base = status.baseHData;
  // The stats are added to what the block already holds, so this must run once per unit.
  base.Hp += RoundToInt(stats[PropType::Hp]);
  base.ApDef += RoundToInt(stats[PropType::MDef]);
  base.Atk += RoundToInt(stats[PropType::Atk]);
  base.Def += RoundToInt(stats[PropType::Def]);
  base.Ap += RoundToInt(stats[PropType::Ap]);
  base.Dex += RoundToInt(stats[PropType::Dex]);
  base.AtkRange = 2;
  base.WarnRange = 4;
  // The row counts tenths of a second, so 15 becomes 1.5 seconds; Move counts hundredths, so 350
  // becomes 3.5.
  base.AtkCd = creature.AtkCd / 10.0f;
  base.Move = creature.Move * 0.01f;
  // Provisional; SpawnHero sets hp again once the totals are known.
  status.SetCurHp(base.Hp);
}

// Requires myEquipAddDict to be set, since `value` throws otherwise. It adds to the blocks, so a
// second call would count the equipment twice.
void SpawnPlayerC::EquipAddPower(StatusC& status) {
  const PropDic& equipment = status.myEquipAddDict.value();
  for (const auto& [field, kind] : kEquipmentPassives) status.baseSkillAttr.*field += RoundToInt(equipment[kind]);
  for (const auto& [field, kind] : kEquipmentTroopBonuses)
    status.leaderAddTroopAttri.*field += RoundToInt(equipment[kind]);
  // Capped after the sum, so 60 of its own and 30 from equipment give 80.
  status.baseSkillAttr.renxing = std::min(status.baseSkillAttr.renxing, kMaxTenacity);
}

Task<Ref<Node>> SpawnPlayerC::GetSkillPerfab(std::string address) { return LoadTemplate(std::move(address)); }

void SpawnPlayerC::InitLineObjsAndEndFlag() {
  for (const Ref<Node>& flag : endFlagList) flag->SetActive(false);
  for (const Ref<Node>& line : lineObjList) line->SetActive(false);
  endFlagUsedDict_.clear();
  lineUsedDict_.clear();
}

// Flags and lines have separate pools, so a hero can get one of them while the other has run out.
Ref<Node> SpawnPlayerC::SetEndFlagUse(int heroId) { return Lend(endFlagList, endFlagUsedDict_, "HeroFlag_", heroId); }

Ref<Node> SpawnPlayerC::SetLineUse(int heroId) { return Lend(lineObjList, lineUsedDict_, "HeroLine_", heroId); }

void SpawnPlayerC::DetEndFlagUse(int heroId) { HideLent(endFlagUsedDict_, heroId); }

void SpawnPlayerC::DetLineUse(int heroId) { HideLent(lineUsedDict_, heroId); }

}  // namespace gw
