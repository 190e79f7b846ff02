/*
 * Builds a hero's soldiers and keeps them at its side. SetHero comes first, because SetInitProp
 * looks up the troop stats through ownHeroUnitId. Lasting raises go into baseHData, from which
 * CalculateStatus builds the totals; a summon's share of its hero is added to the totals
 * afterwards. In battle Act lets the soldier fight only while a living hero stands still and near.
 * Its end is OnDie, or Dismiss, after which Update sees it home and isInReturnSpawn keeps it from
 * being counted twice.
 */
#include "battle/units/SoldierUnitC.h"

#include "battle/effects/BuffManager.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/BattleTeamSpawnUnit.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "player/PropUtil.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(SoldierUnitC)

namespace {

constexpr float kRetreatRadius = 0.1f;
constexpr int kRetreatPriority = 1;

// The five stats that research raises, in the order of its keys.
enum class Stat { Hp, Atk, Def, ApDef, Ap };
// A stat's enum value is also its offset among the research keys and its index in the arrays
// below, so a new order would raise the wrong stats.
constexpr std::array kStats{Stat::Hp, Stat::Atk, Stat::Def, Stat::ApDef, Stat::Ap};

float TroopBase(const PropDic& troop, Stat stat) {
  using enum PropType;
  constexpr std::array kinds{TroopsHp, TroopsAtk, TroopsDef, TroopsMDef, TroopsAp};
  return troop[kinds[static_cast<size_t>(stat)]];
}

void AddRounded(BaseHData& block, Stat stat, float amount) {
  const int whole = RoundToInt(amount);
  switch (stat) {
    case Stat::Hp: block.Hp += whole; break;
    case Stat::Atk: block.Atk += whole; break;
    case Stat::Def: block.Def += whole; break;
    case Stat::ApDef: block.ApDef += whole; break;
    case Stat::Ap: block.Ap += whole; break;
  }
}

// Each career has five flat keys and then five in per mille. Careers 5 and 6, and 7 and 8, are crossed.
void AddCareerResearch(BaseHData& base, const PropDic& troop, int careerId) {
  constexpr std::array firstKeys{101, 111, 121, 131, 151, 141, 171, 161};
  if (careerId < 1 || careerId > Count(firstKeys)) return;
  for (const Stat stat : kStats) {
    // For career 2 and Def, whose value is 2, the flat key is 113 and the per mille key 118. A
    // flat 10 and 50 per mille of 200 add 10 + 10 = 20.
    const int key = firstKeys[careerId - 1] + static_cast<int>(stat);
    const float flat = troop[PropType{key}], perMille = troop[PropType{key + Count(kStats)}];
    AddRounded(base, stat, flat + TroopBase(troop, stat) * (perMille / 1000));
  }
}

// Research on one soldier. Attdesc::type says flat or per mille, and type1 names a stat or all five.
void AddSoldierResearch(BaseHData& base, const PropDic& troop, const cfg::Attdesc& row) {
  constexpr int kFlat = 1, kPerMille = 2, kAllStats = 5;
  // Ap is 6 because 5 already stands for all stats.
  constexpr std::array type1OfStat{1, 2, 3, 4, 6};
  if (row.type != kFlat && row.type != kPerMille) return;
  const float value = troop[PropType{row.Attributeid}];
  for (const Stat stat : kStats) {
    if (row.type1 != kAllStats && row.type1 != type1OfStat[static_cast<size_t>(stat)]) continue;
    AddRounded(base, stat, row.type == kFlat ? value : TroopBase(troop, stat) * (value / 1000));
  }
}

// None in the arena, which has no hero bar.
HeroSlot* SlotOf(const SoldierUnitC& soldier) {
  return TempDataSave::Instance().isInPvp ? nullptr : BattleLevel::Instance().FindOptUIItem(soldier.ownHeroUnitId);
}

}  // namespace

// The hero must not be null. Both uses of it come before the move, which may leave it empty.
void SoldierUnitC::SetHero(Ref<HeroUnitC> hero) {
  ownHeroUnitId = hero->UnitId;
  hero->SoldierId = UnitId;
  ownHeroUnit = std::move(hero);
}

void SoldierUnitC::SetInitProp() {
  const Row<cfg::Creature> row = Config().GetCreature(UnitId);
  if (!row) return LogMissingRow();
  const TempDataSave& battle = TempDataSave::Instance();
  const Shared<FightHeroData> record = battle.GetHeroData(ownHeroUnitId, Team());
  const bool isPlayers = Team() == BattleTeam::BlueTeam;
  const PropDic troop = IsInPVP && !isPlayers ? PropUtil::GetPVPHeroSoldierBaseProp(*record->playerHeroData)
                                              : PropUtil::GetHeroSoldierBaseProp(ownHeroUnitId);
  modelScale = row->Amplify2;
  SetBaseProp(troop);
  if (isPlayers) {
    AddSoldierTechProp(troop);
    AddMainTechProp(troop);
  }
  statusC->CalculateStatus(false, true);
  // Must follow CalculateStatus, whose rebuild of the totals would drop the hero's share.
  if (callIndex == -1) SetCallProp();

  BaseHData& base = statusC->baseHData;
  base.AtkCd = row->AtkCd / 10.0f;
  base.Move = row->Move * 0.01f;
  base.AtkRange = row->Range * 0.01f;
  statusC->SetCurHp(base.Hp);
  SetRanges(row->Range, row->Warn, row->Move, row->AtkCd);
  // The smaller divisor doubles the leash in the arena: a length of 600 gives 12 instead of 6.
  FollowRange = LeashLength() / (IsInPVP ? 50 : 100);

  std::string skills = "0";
  AppendSkills(skills, record->inSideSoldierSkills);
  AppendSkills(skills, record->outSideSoldierDungeonSkills);
  LearnSkills(skills, {battle.endlessExtraFriendSoldierSkill, battle.CirculateExtraFriendSoldierSkill});
  statusC->buffManager->SpawnSetBuffByOldMainBuff();
  BattleLevel::Instance().CheckSceneBuildSkillsToStatusC(*statusC, Type);
}

void SoldierUnitC::SetBaseProp(const PropDic& troop) {
  using enum PropType;
  // A stat of 200 with 50 per mille becomes 210. The two defences are then held to at least 1.
  const auto raised = [&](PropType stat, PropType perMille) { return troop[stat] * (1 + troop[perMille] / 1000); };
  BaseHData& base = statusC->baseHData;
  base.Atk = raised(TroopsAtk, TroopsAtkPer);
  base.Ap = raised(TroopsAp, TroopsApPer);
  base.Def = RoundToInt(std::max(raised(TroopsDef, TroopsDefPer), 1.0f));
  base.ApDef = RoundToInt(std::max(raised(TroopsMDef, TroopsMDefPer), 1.0f));
  base.Hp = RoundToInt(raised(TroopsHp, TroopsHpPer));
  base.Dex = RoundToInt(PropUtil::GetHeroProp(ownHeroUnitId)[Dex]);
}

// Per mille research is taken from the plain troop value, not from what SetBaseProp or other
// research has made of it, so raises add up and don't compound.
void SoldierUnitC::AddSoldierTechProp(const PropDic& troop) {
  AddCareerResearch(statusC->baseHData, troop, CareerId);
  for (const cfg::Attdesc& row : Config().AttdescDict) {
    if (row.SoldierId == UnitId) AddSoldierResearch(statusC->baseHData, troop, row);
  }
}

// Research here is a fraction of the troop value plus a flat amount, and bothDefences counts for
// Def and ApDef alike. With a TroopsDef of 200, fractions of 0.1 and 0.05 and a flat 5, Def gains
// 30 + 5 = 35. Hp gets a flat amount only.
void SoldierUnitC::AddMainTechProp(const PropDic& troop) {
  using enum SciAttType;
  const auto research = [](SciAttType kind) { return BattleLevel::Instance().Research(kind); };
  const float bothDefences = research(SciAttType_115);
  BaseHData& base = statusC->baseHData;
  base.Atk += troop[PropType::TroopsAtk] * research(SciAttType_118) + research(SciAttType_132);
  base.Def +=
      RoundToInt(troop[PropType::TroopsDef] * (research(SciAttType_114) + bothDefences) + research(SciAttType_133));
  base.ApDef +=
      RoundToInt(troop[PropType::TroopsMDef] * (research(SciAttType_113) + bothDefences) + research(SciAttType_134));
  base.Hp += RoundToInt(research(SciAttType_116));
}

// The share goes into the totals alone, so their next rebuild drops it.
void SoldierUnitC::SetCallProp() {
  // Read from the hero's totals as they stand now, so this share doesn't follow later changes to
  // the hero. A hero's Atk of 300 at a share of 0.2 adds 60.
  const BaseHData& hero = ownHeroUnit->statusC->totalHData;
  BaseHData& total = statusC->totalHData;
  total.Atk += hero.Atk * inheritPropPer;
  total.Ap += hero.Ap * inheritPropPer;
  total.Hp += RoundToInt(hero.Hp * inheritPropPer);
  total.ApDef += RoundToInt(hero.ApDef * inheritPropPer);
  total.Def += RoundToInt(hero.Def * inheritPropPer);
}

// The share is of the troop value, not of the raised stats, so each further call adds the same
// amount again.
void SoldierUnitC::AddSoldierTaskProp(const cfg::Soldiers& soldierTaskDb) {
  const float share = soldierTaskDb.Attup / 100;
  const PropDic troop = PropUtil::GetHeroSoldierBaseProp(ownHeroUnitId);
  BaseHData& base = statusC->baseHData;
  base.Atk += share * TroopBase(troop, Stat::Atk);
  base.Ap += share * TroopBase(troop, Stat::Ap);
  for (const Stat stat : {Stat::Hp, Stat::Def, Stat::ApDef}) AddRounded(base, stat, share * TroopBase(troop, stat));
  statusC->CalculateStatus(false, true);
}

// defOrMDef raises both defences. The change goes into the base block, so later rebuilds of the
// totals keep it.
void SoldierUnitC::UpdateAtkAndHp(int hp, int atk, int defOrMDef) {
  BaseHData& base = statusC->baseHData;
  base.Hp += hp;
  base.Atk += atk;
  base.Def += defOrMDef;
  base.ApDef += defOrMDef;
  statusC->CalculateStatus(true, true);
}

void SoldierUnitC::AddHpPerS() { RegainEachSecond(SciAttType::SciAttType_117); }

void SoldierUnitC::Act() {
  // A hero who is down counts as none, so the soldier fights on without a leash.
  const HeroUnitC* hero = ownHeroUnit && !ownHeroUnit->IsDown() ? ownHeroUnit.Get() : nullptr;
  if (hero && (hero->unitState() == UnitState::Move || GroundDistance(Position(), hero->Position()) > FollowRange)) {
    AttackTarget = nullptr;
    SetUnitState(UnitState::Move);
  }
  if (!AttackTarget) {
    if (unitState() == UnitState::NormalAttack) {
      SetStateAndAnim(UnitState::Idle);
    } else if (hero && (unitState() == UnitState::Idle || unitState() == UnitState::Move)) {
      ReturnToHero(*hero);
    }
  }
  DispatchState();
}

// A soldier whose callIndex has a follow point goes there. A summon at -1, or index 5 with four
// points, makes for the hero and stops at kEscortRadius. The goal must be set before
// CheckCanMoveToPosition reads it.
void SoldierUnitC::ReturnToHero(const HeroUnitC& hero) {
  const bool hasPlace = callIndex >= 0 && callIndex < Count(hero.soldierFollowPoints);
  SetMoveEndWorldPos(hasPlace ? hero.soldierFollowPoints[callIndex]->Position() : hero.Position());
  if (hasPlace) CheckCanMoveToPosition(moveEndWorldPos());
  KeepUpWith(hero, hasPlace ? kArrivalRadius : kEscortRadius);
}

void SoldierUnitC::OnIdleOrMoveState() {
  if (AttackTarget) Approach();
}

// Takes the soldier out of the battle at once but, outside the arena, not out of the scene: it
// leaves the registry, while its node walks home with a thin agent. The slot is told now, not on
// arrival.
void SoldierUnitC::Dismiss() {
  SetUnitState(UnitState::Dead);
  Registry().Remove(*this);
  if (TempDataSave::Instance().isInPvp) return PlayAnim(UnitState::Dead);

  isInReturnSpawn = true;
  HideHealthBar();
  navMeshAgent->SetEnabled(true);
  navMeshAgent->radius = kRetreatRadius;
  navMeshAgent->avoidancePriority = kRetreatPriority;
  MoveToPosition(BattleLevel::Instance().GetMineSpawnPoint()->Position(), MoveSpeed, true, true);
  if (HeroSlot* slot = SlotOf(*this)) slot->SoldierDie();
}

void SoldierUnitC::Update() {
  if (!isInReturnSpawn || !BattleLevel::IsRunning()) return;
  const Vec3 home = BattleLevel::Instance().GetMineSpawnPoint()->Position();
  if (GroundDistance(Position(), home) <= kArrivalRadius) return GetNode().Destroy();
  // The point moves when the city grows.
  if (NavAgent* agent = ActiveAgent()) agent->SetDestination(home);
}

void SoldierUnitC::OnDie(Ref<Node>, Ref<Node>) {
  PlayAnim(UnitState::Dead);
  // One who is killed on the way home has been counted already.
  if (HeroSlot* slot = SlotOf(*this); slot && callIndex >= 0 && !isInReturnSpawn) slot->SoldierDie();
  Registry().Remove(*this);

  // Only a summon made by a buff goes on from here. Its hero's count for that buff and soldier
  // drops by one, but not below 0; without an entry nothing changes.
  if (callIndex != -1 || buffDbID <= 0 || !ownHeroUnit) return;
  auto& summons = ownHeroUnit->statusC->baseSkillAttr.callUnitsDict;
  if (int* count = summons.Find(BaseSkillAttribute::SummonKey(buffDbID, ownHeroUnitId, UnitId)))
    *count = std::max(*count - 1, 0);
}

void SoldierUnitC::RollRevival() {
  if (HeroSlot* slot = SlotOf(*this)) slot->SkillPercentFuHuo(*statusC);
}

}  // namespace gw
