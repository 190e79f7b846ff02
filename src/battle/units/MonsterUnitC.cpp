/*
 * Runs an enemy from its stats to its rewards. SetInitProp comes first, because it reads the
 * config row that the stats, siege damage and rewards depend on. After that Act picks one course
 * at a time: fight AttackTarget, go back to a guarded post, strike AttackBuild or follow the path.
 * movePathIndex_ tells how far the path has been walked; once it is used up, ChooseBuilding sets
 * AttackBuild for a later Act to take up. OnDie takes the monster out of the registry and pays
 * gold and experience.
 */
#include "battle/units/MonsterUnitC.h"

#include "battle/units/BattleLevel.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(MonsterUnitC)
GW_COMPONENT(BossUnitC)

namespace {

constexpr int kEndlessWavesPerLevel = 10;

// A waypoint counts as visited within the first distance, or after some time within the second.
constexpr float kWaypointRadius = 2.12f;
constexpr float kNearWaypointRadius = 6;
constexpr float kNearWaypointSeconds = 10;
constexpr float kPostRadius = 0.08f;

// Those farther along the path have the right of way.
constexpr int kPathPriority = 99, kPriorityPerWaypoint = 5;
constexpr int kBossPriority = 20, kSiegePriority = 2;

constexpr int kKnockBackFrames = 11;
constexpr float kKnockBackSpeed = 2;

}  // namespace

// Without a config row nothing more is set. SetBaseStats fills current health, so a world boss's
// stored health must be put in after it. The last digit of UnitId becomes the leader level: 1203
// gives 3.
void MonsterUnitC::SetInitProp() {
  monsterDb = Config().FightMonsterDict.Find(UnitId);
  if (!monsterDb) return LogMissingRow();
  statusC->myCamp = CampTeam::Bingxue;
  statusC->characterId = UnitId;
  statusC->troopLeaderLv = UnitId % 10;
  statusC->characterName = monsterDb->Name;
  modelScale = monsterDb->Amplify2;
  SetBaseStats();

  TempDataSave& battle = TempDataSave::Instance();
  const bool isWorldBoss = Type == UnitType::EnermyBoss && BattleLevel::Instance().IsWorldBoss();
  if (isWorldBoss) {
    if (battle.CirculateBossStartHp > 0) statusC->SetCurHp(battle.CirculateBossStartHp);
    battle.CirculateBoss = GetComponent<BossUnitC>();
  }
  AddEndlessIncrease();

  monsterAttackType = static_cast<MonsterAttackType>(monsterDb->AttackType);
  SetRanges(monsterDb->Range, monsterDb->Warn, monsterDb->Move, monsterDb->AtkCd);
  LearnSkills(monsterDb->skill, {battle.endlessExtraEnemySkill, battle.CirculateExtraEnemySkill});
  if (isWorldBoss) statusC->UpdateHpShow();
}

// Growth multiplies the row's stats, and BossFactor scales only the stage's flat additions. With
// Grow 0.1 at level 11 growth is 2, so an Atk of 50, an addition of 20 and a factor of 1.5 give
// 100 + 30 = 130.
void MonsterUnitC::SetBaseStats() {
  const cfg::Migong& levelRow = *BattleLevel::Instance().migong;
  const cfg::Monster& row = *monsterDb;
  int level = TempDataSave::Instance().dungeonsType != 0 ? levelRow.Lv1 : levelRow.Lv;
  if (IsEndless) level += OwnedFormWave / kEndlessWavesPerLevel;
  const float growth = 1 + row.Grow * (level - 1);

  const float factor = BossFactor();
  const std::vector<std::string> additions = Split(levelRow.DiffXiShu, '#');
  const float hp = factor * ParseFloat(additions.at(0));
  const float attack = factor * ParseFloat(additions.at(1));
  const float defence = factor * ParseFloat(additions.at(2));

  BaseHData& base = statusC->baseHData;
  base.Atk = Truncate(growth * row.Atk + attack);
  base.Ap = Truncate(growth * row.Ap + attack);
  base.Def = Truncate(growth * row.Def + defence);
  base.ApDef = Truncate(growth * row.Mdef + defence);
  base.Hp = Truncate(growth * row.Hp + hp);
  base.Dex = row.Dex;
  base.AtkCd = row.AtkCd / 10.0f;
  base.Move = row.Move * 0.01f;
  base.AtkRange = row.Range * 0.01f;
  statusC->SetCurHp(base.Hp);
  statusC->CalculateStatus(false, true);
}

// 1 at the first wave of each segment, and more with each wave within it.
float MonsterUnitC::BossFactor() const {
  // Each segment of BossMonster holds its last wave first and its step third. With
  // 5#0#0.2|10#0#0.5, wave 7 is the second wave of the second segment, so the factor is 1 + 0.5 *
  // (7 - 5 - 1) = 1.5. A wave past the last segment gets 1.
  const cfg::Migong& levelRow = *BattleLevel::Instance().migong;
  if (IsEndless) return levelRow.BossMonster1;
  int previous = 0;
  for (const std::string& segment : Split(levelRow.BossMonster, '|')) {
    const std::vector<std::string> fields = Split(segment, '#');
    const int last = ParseInt(fields.at(0));
    if (previous < OwnedFormWave && OwnedFormWave <= last)
      return 1 + ParseFloat(fields.at(2)) * (OwnedFormWave - previous - 1);
    previous = last;
  }
  return 1;
}

// It goes into the totals alone, so their next rebuild drops it.
void MonsterUnitC::AddEndlessIncrease() {
  // The first field is a number of waves without increase, the second a percentage per wave. With
  // 10|5 and a start at wave 20, wave 33 counts as 3, so an Atk of 200 gains 0.05 * 200 * 3 = 30.
  const std::vector<std::string> fields = Split(Config().FightBaseDic->Endless, '|');
  const int waves = OwnedFormWave - TempDataSave::Instance().endlessStartWave - ParseInt(fields.at(0));
  if (!IsEndless || waves <= 0) return;
  const float share = ParseFloat(fields.at(1)) / 100;
  BaseHData& total = statusC->totalHData;
  total.Atk += share * total.Atk * waves;
  total.Ap += share * total.Ap * waves;
  // The product is taken in 64 bits, since 50,000,000 health times 50 waves is past the range of
  // int.
  for (int* stat : {&total.Def, &total.ApDef, &total.Hp}) {
    *stat = Truncate(static_cast<double>(*stat) + RoundToInt(share * static_cast<float>(int64_t{*stat} * waves)));
  }
  statusC->SetCurHp(total.Hp);
}

// Each point takes the monster's own height, so that of the markers plays no part. An empty path
// counts as walked at once.
void MonsterUnitC::MoveToPosition(std::span<const Ref<Node>> waypoints) {
  movePathList_.clear();
  movePathIndex_ = 0;
  for (const Ref<Node>& point : waypoints)
    movePathList_.emplace_back(point->Position().x, Position().y, point->Position().z);
  SetUnitState(UnitState::Move);
  SetAgentSpeed(MoveSpeed);
  if (ActiveAgent() && !IsMoveOverPath()) navMeshAgent->SetDestination(movePathList_.front());
}

int MonsterUnitC::MovePriority() const {
  if (Type == UnitType::EnermyBoss) return kBossPriority;
  // No waypoint visited gives 99, three give 84, and from twenty on the floor of 0 holds.
  return std::max(kPathPriority - kPriorityPerWaypoint * static_cast<int>(movePathIndex_), 0);
}

// A Passive monster matches neither line, so it keeps the target that OnHit gave it.
void MonsterUnitC::FindAttackTarget() {
  if (monsterAttackType == MonsterAttackType::Active) UnitC::FindAttackTarget();
  if (monsterAttackType == MonsterAttackType::OnlyAttackMainCity) AttackTarget = nullptr;
}

// A guard's stays at its post.
void MonsterUnitC::RecenterWarnArea() {
  isStopWarnRange = static_cast<bool>(challengePosC);
  if (!isStopWarnRange) UnitC::RecenterWarnArea();
}

// Only a Passive monster answers a blow, and not one dealt by itself. Dropping AttackBuild lets
// ChooseBuilding pick afresh from where the fight ended.
void MonsterUnitC::OnHit(Ref<Node> attacker) {
  if (monsterAttackType != MonsterAttackType::Passive || attacker == &GetNode()) return;
  AttackTarget = std::move(attacker);
  AttackBuild = nullptr;
}

void MonsterUnitC::Act() {
  // The limit is measured from the centre of the warn area, not from the monster, so a chase ends
  // when the target leaves that circle.
  if (AttackTarget && GroundDistance(AttackTarget->Position(), WarnRangeCenter) > WarnRange) AttackTarget = nullptr;
  if (!AttackTarget) {
    // Zero lets it walk right up to its goal, and also tells OnIdleOrMoveState to set Reach()
    // again for the next target.
    navMeshAgent->stoppingDistance = 0;
    if (isStopWarnRange) return ReturnToPost();
    if (AttackBuild) return MoveToAttackBuild();
    SetStateAndAnim(IsMoveOverPath() ? UnitState::Idle : UnitState::Move);
  }
  DispatchState();
}

void MonsterUnitC::OnIdleOrMoveState() {
  if (AttackTarget) {
    if (navMeshAgent->stoppingDistance == 0) navMeshAgent->stoppingDistance = Reach();
    return Approach();
  }
  if (!IsMoveOverPath()) WalkPath();
  if (IsMoveOverPath()) ChooseBuilding();
}

void MonsterUnitC::WalkPath() {
  const Vec3 waypoint = movePathList_[movePathIndex_];
  SetAgentSpeed(MoveSpeed);
  if (NavAgent* agent = ActiveAgent()) agent->SetDestination(waypoint);
  CheckFaceDirToPoint(waypoint);

  const float distance = GroundDistance(Position(), waypoint);
  // Keeps a crowd from blocking the path: a monster held 4 units away goes on to the next waypoint
  // after 10 seconds. Time spent fighting doesn't count.
  if (distance <= kNearWaypointRadius && unitState() == UnitState::Move) movePathPassTime_ += Time::DeltaTime();
  if (distance > kWaypointRadius && movePathPassTime_ < kNearWaypointSeconds) return;
  ++movePathIndex_;
  movePathPassTime_ = 0;
}

// Walks until it is within 0.08 of the centre, then jumps the rest to stand exactly on its post.
// Clearing isStopWarnRange ends the return.
void MonsterUnitC::ReturnToPost() {
  if (GroundDistance(Position(), WarnRangeCenter) > kPostRadius) return MoveToPosition(WarnRangeCenter, MoveSpeed);
  const Vec3 post{WarnRangeCenter.x, Position().y, WarnRangeCenter.z};
  if (post != Position()) GetNode().SetPosition(post);
  isStopWarnRange = false;
  SetStateAndAnim(UnitState::Idle);
  const Ref<Node> city = challengePosC ? BattleLevel::Instance().GetCurLvMainCity() : nullptr;
  if (city) CheckFaceDirToPoint(city->Position());
}

// The nearest that is no arrow tower, or else the main city.
void MonsterUnitC::ChooseBuilding() {
  // A guard doesn't besiege, and a building once chosen is kept until AttackBuild is empty again.
  if (challengePosC || AttackBuild) return;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<Building>& building : BattleLevel::Instance().GetAllBuildCs()) {
    if (!building || building->buildType == BuildType::JianTower) continue;
    const float distance = GroundDistance(Position(), building->GetNode().Position());
    if (distance >= nearest) continue;
    nearest = distance;
    AttackBuild = building;
  }
  if (AttackBuild || !spawnPlayerC->mainCity) return;
  AttackBuild = spawnPlayerC->mainCity;
  Log::Info("找到主城，准备过去攻击");
}

void MonsterUnitC::MoveToAttackBuild() {
  if (AttackBuild->buildType == BuildType::None) return;
  Vec3 aim = AttackBuild->GetNode().Position();
  aim.y = Position().y;
  // Counted from the building's edge: a range of 2 and a Radius of 3 strike from 5 units off its
  // centre.
  if (GroundDistance(Position(), aim) <= AttackRange + AttackBuild->Radius) {
    if (!isCanNormal) return;
    SetUnitState(UnitState::NormalAttack);
    CheckFaceDirToPoint(aim);
    return Swing({this, &MonsterUnitC::HitBuilding});
  }
  SetStateAndAnim(UnitState::Move);
  CheckFaceDirToPoint(aim);
  navMeshAgent->SetEnabled(true);
  navMeshAgent->avoidancePriority = kSiegePriority;
  navMeshAgent->SetDestination(aim);
  SetAgentSpeed(MoveSpeed);
}

void MonsterUnitC::HitBuilding() {
  // OnHit can clear AttackBuild between the swing and its hit.
  if (!AttackBuild) return;
  BattleLevel& level = BattleLevel::Instance();
  const bool isCity = AttackBuild->buildType == BuildType::MainCity;
  const float defence = AttackBuild->fightUp->DefBuild + (isCity ? level.Research(SciAttType::SciAttType_107) : 0);
  // For a city, AtkBuild 50, DefBuild 20 and research of 5 and 0.2 give 25 and then 20. However
  // strong the defence, a hit does at least 1.
  float damage = monsterDb->AtkBuild - defence;
  if (isCity) damage *= 1 - level.Research(SciAttType::SciAttType_108);
  statusC->AtkBuild(AttackBuild, RoundToInt(std::max(damage, 1.0f)), statusC->attackPoint());
}

void MonsterUnitC::OnDie(Ref<Node>, Ref<Node> hitSelfObj) {
  PlayMonsterDead(std::move(hitSelfObj));
  // Comes before HasMonsters is asked, or the dead one would still count.
  Registry().Remove(*this);
  TempDataSave& battle = TempDataSave::Instance();
  if (battle.isInEndless && !Registry().HasMonsters()) battle.isInEndlessBossStopWave = false;
  if (OwnedFormIdx >= 0 && challengePosC) challengePosC->AllMonsterDie();
  GrantRewards();
}

// Experience isn't shared out: each fielded hero who is still up gets the whole killexp.
void MonsterUnitC::GrantRewards() const {
  BattleLevel& level = BattleLevel::Instance();
  for (const int gold : {monsterDb->killgold, level.migong->Gold}) {
    if (gold > 0) level.ChangeMineralNum(gold);
  }
  for (const Shared<FightHeroData>& record : TempDataSave::Instance().tmpFightHeroList) {
    const HeroSlot* slot = record->curHeroLv > 0 ? level.FindOptUIItem(record->heroId) : nullptr;
    const Ref<HeroUnitC> hero = slot ? slot->HeroUnit() : nullptr;
    if (hero && !hero->IsDown()) hero->GainExp(monsterDb->killexp);
  }
}

// Only the model slides; the node stays put. The direction is read once before the first wait, so
// a later turn of hitSelfObj doesn't bend the slide. Without hitSelfObj the death animation plays
// at once.
Task<> MonsterUnitC::PlayMonsterDead(Ref<Node> hitSelfObj) {
  if (hitSelfObj) {
    const Vec3 direction = hitSelfObj->Forward();
    for (int frame = 0; frame < kKnockBackFrames; ++frame) {
      co_await NextFrame();
      if (modelObj) modelObj->SetPosition(modelObj->Position() + direction * kKnockBackSpeed * Time::DeltaTime());
    }
  }
  PlayAnim(UnitState::Dead);
}

}  // namespace gw
