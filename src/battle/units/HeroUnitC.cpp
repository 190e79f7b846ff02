/*
 * Runs a hero, or a copy of one, through a battle. SetInitProp builds its stats and skills from
 * the tables and from its FightHeroData, and GainExp raises the level in that record and adds the
 * growth. In Act a real hero puts a drag order before any target, while a copy keeps near its
 * source; both then go on to DispatchState. A hero's death takes its squad and copies along, and
 * the numbers and cooldowns of copies are kept in the record, not in the unit.
 */
#include "battle/units/HeroUnitC.h"

#include "battle/units/BattleLevel.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroDragC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "player/PropUtil.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(HeroUnitC)

namespace {

constexpr int kPassiveSkill = 2;  // Skills::UseKind

bool IsPassive(int skillId) {
  const Row<cfg::Skills> row = Config().GetSkill(skillId);
  return row && row->UseKind == kPassiveSkill;
}

// None in the arena, which has no hero bar.
HeroSlot* SlotOf(const UnitC& hero) {
  // The lookup is by UnitId, so a copy would get its source's slot. Code that must not touch that
  // slot has to test IsRealHero first.
  return TempDataSave::Instance().isInPvp ? nullptr : BattleLevel::Instance().FindOptUIItem(hero.UnitId);
}

}  // namespace

void HeroUnitC::CreateInit(UnitType unitType) {
  UnitC::CreateInit(unitType);
  UpdateEff->SetActive(false);
}

void HeroUnitC::SetInitProp() {
  const Row<cfg::Creature> creature = Config().GetCreature(UnitId);
  if (!creature) return LogMissingRow();
  UnitName = creature->Name;
  FetchFightHeroData();

  const Row<cfg::Career> career = Config().GetCareer(fightHeroData->playerHeroData->currentJob->jobId);
  // Must come before AddTechProp, which multiplies the speed and the attack cooldown set here.
  SetRanges(career->Range, career->Warn, career->Move, career->AtkCd);
  if (Team() == BattleTeam::BlueTeam) AddTechProp();
  HeroUpdateRefreshProp();

  if (IsRealHero()) {
    LearnHeroSkills();
    BattleLevel::Instance().CheckSceneBuildSkillsToStatusC(*statusC, Type);
  } else {
    // Scales the totals, so it has to follow HeroUpdateRefreshProp, which calculates them anew.
    SetCopyHeroData();
    // A leash of 800 gives a range of 8, beyond which FollowSource calls the copy back.
    FollowRange = LeashLength() / 100;
    LearnCopySkills();
  }
}

void HeroUnitC::FetchFightHeroData() {
  TempDataSave& battle = TempDataSave::Instance();
  fightHeroData = battle.GetHeroData(UnitId, Team());
  // Level 0 marks a record that has not been started. A hero whose record has a level keeps it,
  // along with its experience.
  if (fightHeroData->curHeroLv != 0) return;
  fightHeroData->curHeroLv = 1;
  battle.UpdateFightHeroDataByAddExp(UnitId, 0, Team());
}

void HeroUnitC::AddTechProp() {
  using enum SciAttType;
  const auto research = [](SciAttType kind) { return BattleLevel::Instance().Research(kind); };
  BaseHData& base = statusC->baseHData;
  base.Hp += RoundToInt(research(SciAttType_122));
  // Some kinds count more than once: 126 raises attack and both defences, 135 both Atk and Ap.
  base.Atk += research(SciAttType_121) + research(SciAttType_126) + research(SciAttType_135);
  base.Ap += research(SciAttType_135);
  base.Def += RoundToInt(research(SciAttType_123) + research(SciAttType_126));
  base.ApDef += RoundToInt(research(SciAttType_124) + research(SciAttType_126));
  // These two are fractions: 0.1 makes the speed 1.1 times and the cooldown 0.9 times what it was.
  MoveSpeed *= 1 + research(SciAttType_128);
  SetNormalAttackCD(NormalAttackCD() * (1 - research(SciAttType_129)));
  statusC->CalculateStatus(false, true);
  // Fills health to the maximum just calculated; done earlier, it would miss the bonus.
  statusC->SetCurHp(statusC->totalHData.Hp);
}

void HeroUnitC::HeroUpdateRefreshProp() {
  const cfg::Fight& fight = *Config().FightBaseDic;
  // Level 1 has no growth. With a HeroUp of 0.1, level 4 adds 0.3 of each base stat.
  const float factor = fight.HeroUp * (fightHeroData->curHeroLv - 1);
  const PropDic stats = PropUtil::GetHeroBaseProp(UnitId);
  const BaseHData growth{.Atk = factor * stats[PropType::Atk],
                         .Def = RoundToInt(factor * stats[PropType::Def]),
                         .Ap = factor * stats[PropType::Ap],
                         .ApDef = RoundToInt(factor * stats[PropType::MDef]),
                         .Hp = RoundToInt(factor * stats[PropType::Hp])};
  BaseHData& base = statusC->baseHData;
  // Adds only what growth has gained since the last call, which leaves the research bonuses in
  // place and lets this run any number of times. If 30 was applied and growth is now 40, 10 is
  // added.
  base.Atk += growth.Atk - appliedGrowth_.Atk;
  base.Def += growth.Def - appliedGrowth_.Def;
  base.Ap += growth.Ap - appliedGrowth_.Ap;
  base.ApDef += growth.ApDef - appliedGrowth_.ApDef;
  base.Hp += growth.Hp - appliedGrowth_.Hp;
  appliedGrowth_ = growth;
  statusC->CalculateStatus(false, true);

  const int maxHp = statusC->totalHData.Hp;
  // Restores a share of the maximum: at 900 of 1000 with a RestoreHp of 0.2, 200 would be added,
  // and the cap leaves 1000.
  statusC->SetCurHp(std::min(statusC->curHp() + RoundToInt(fight.RestoreHp * maxHp), maxHp));
}

void HeroUnitC::SetCopyHeroData() {
  BaseHData& total = statusC->totalHData;
  total.Atk *= copyPercent;
  total.Ap *= copyPercent;
  total.Hp = RoundToInt(total.Hp * copyPercent);
  total.ApDef = RoundToInt(total.ApDef * copyPercent);
  total.Def = RoundToInt(total.Def * copyPercent);
  statusC->SetCurHp(total.Hp);
}

void HeroUnitC::LearnHeroSkills() {
  std::string skills = std::to_string(fightHeroData->talentSkillId);
  AppendSkills(skills, fightHeroData->outSideSkills);
  AppendSkills(skills, fightHeroData->outSideDungeonSkills);
  AppendSkills(skills, fightHeroData->inSideSkills);
  const TempDataSave& battle = TempDataSave::Instance();
  LearnSkills(skills, {battle.endlessExtraFriendHeroSkill, battle.CirculateExtraFriendHeroSkill});
}

void HeroUnitC::LearnCopySkills() {
  std::vector<int> ids = fightHeroData->outSideSkills;
  ids.insert(ids.begin(), fightHeroData->talentSkillId);
  // The talent and outside skills stay only if passive. Dungeon skills join after this filter and
  // so may be of any kind, and inSideSkills are not passed on to a copy.
  std::erase_if(ids, std::not_fn(IsPassive));
  std::ranges::copy_if(fightHeroData->outSideDungeonSkills, std::back_inserter(ids), [](int id) { return id > 0; });
  const TempDataSave& battle = TempDataSave::Instance();
  LearnSkills(Join(ids, "|"), {battle.endlessExtraFriendSoldierSkill, battle.CirculateExtraFriendSoldierSkill});
}

void HeroUnitC::GainExp(int exp) {
  const int before = fightHeroData->curHeroLv;
  TempDataSave::Instance().UpdateFightHeroDataByAddExp(UnitId, exp, Team());
  // One gain can cross several levels, from 2 to 5 in three rounds. The record already holds level
  // 5, so the first round adds all the growth, and the others only restore health and tell the
  // slot.
  for (int level = before; level < fightHeroData->curHeroLv; ++level) ShowUpdateLv();
  SetHeroHUDShow();
}

void HeroUnitC::ShowUpdateLv() {
  if (HeroSlot* slot = SlotOf(*this)) slot->RefreshUpdateLvTimes(1, true);
  // Off and on again, so that the effect restarts when it is still active from the level before.
  UpdateEff->SetActive(false);
  UpdateEff->SetActive(true);
  HeroUpdateRefreshProp();
}

void HeroUnitC::InitUnitHealthBarAfter() {
  if (const auto bar = myProgress.As<HeroHealthBar>()) Guide = bar->Guide;
  SetHeroHUDShow();
}

void HeroUnitC::SetHeroHUDShow() {
  const auto bar = myProgress.As<HeroHealthBar>();
  if (!bar) return;
  statusC->UpdateHpShow();
  const FightHeroData& record = *fightHeroData;
  // The top level needs no more experience.
  const float experience = record.curLvNeedExp > 0 ? Fraction(record.curLvHadExp, record.curLvNeedExp) : 1;
  bar->SetLevel(std::min(record.curHeroLv, Config().FightBaseDic->HeroMax), experience);
}

void HeroUnitC::ShowHealthBar(float hpPercent) {
  UnitC::ShowHealthBar(hpPercent);
  // The slot shows the real hero's health, which a copy must not overwrite.
  if (!IsRealHero()) return;
  const int curHp = statusC->curHp(), maxHp = statusC->totalHData.Hp;
  if (const auto bar = myProgress.As<HeroHealthBar>()) bar->SetHealth(curHp, maxHp, statusC->HuDunHp());
  if (HeroSlot* slot = SlotOf(*this)) slot->SetHp(curHp, maxHp);
}

void HeroUnitC::AddHpPerS() { RegainEachSecond(SciAttType::SciAttType_127); }

void HeroUnitC::Act() {
  if (!IsRealHero()) {
    FollowSource();
    return DispatchState();
  }

  // A target picked since the last call is dropped again for as long as the order lasts.
  if (isDragPro) AttackTarget = nullptr;
  if (AttackTarget) {
    // Leaving a gathering takes two calls: this one sets Idle, and the next turns Idle into Move.
    if (std::exchange(isInGather, false)) {
      SetUnitState(UnitState::Idle);
    } else if (unitState() == UnitState::Idle) {
      SetUnitState(UnitState::Move);
    }
  } else if (!isInGather && !isDragPro && unitState() != UnitState::SkillAttack) {
    // With no target, order or gathering the hero stands still, but a skill is left to finish.
    SetUnitState(UnitState::Idle);
  }
  DispatchState();
}

void HeroUnitC::FollowSource() {
  const HeroUnitC* source = ownHeroUnit && !ownHeroUnit->IsDown() ? ownHeroUnit.Get() : nullptr;
  // Too far from its source, a copy gives up even a running fight. Without a living source it
  // keeps its target and follows nobody.
  if (source && GroundDistance(Position(), source->Position()) > FollowRange) {
    AttackTarget = nullptr;
    SetUnitState(UnitState::Move);
  }
  if (AttackTarget) return;
  if (unitState() == UnitState::NormalAttack) {
    // The target is gone. The copy only stops here, and takes up following in the next call.
    SetStateAndAnim(UnitState::Idle);
  } else if (source && (unitState() == UnitState::Idle || unitState() == UnitState::Move)) {
    SetMoveEndWorldPos(source->Position());
    KeepUpWith(*source, kEscortRadius);
  }
}

void HeroUnitC::OnIdleOrMoveState() {
  if (!AttackTarget) {
    // Zero lets the hero walk right up to its destination. It also marks that no fighting distance
    // is set, so a new target gets Reach() once, and that value stays until the target is lost.
    navMeshAgent->stoppingDistance = 0;
    // A copy has done its walking already, and the drag marks of its id are its source's.
    return IsRealHero() ? WalkToDestination() : PlayAnim(unitState());
  }
  if (navMeshAgent->stoppingDistance == 0) navMeshAgent->stoppingDistance = Reach();
  Approach();
}

void HeroUnitC::WalkToDestination() {
  heroDragC->StartLineAtHero();
  if (GroundDistance(Position(), moveEndWorldPos()) <= kArrivalRadius) {
    // During a drag the hero may still stand at its old destination, which must not count as
    // arriving, so the order ends only when the pointer is up.
    if (!isDragging && std::exchange(isDragPro, false)) heroDragC->HideFlagAndLine();
    isInGather = false;
    SetStateAndAnim(UnitState::Idle);
  } else if (isDragPro && !isDragging && unitState() == UnitState::Idle) {
    // A stun or a cast has stopped it on the way, and until it arrives it would not fight.
    MoveToPosition(moveEndWorldPos(), MoveSpeed);
  } else {
    CheckFaceDirToPoint(moveEndWorldPos());
    PlayAnim(unitState());
  }
}

std::vector<Ref<SoldierUnitC>> HeroUnitC::GetOwnedSoldierList() const {
  // Gives a copy of the list, empty when the hero has no soldiers of its present SoldierId.
  return Registry().spawnSoldierObjDict.ValueOr(BattleTeamSpawnUnit::SquadKey(UnitId, SoldierId));
}

std::vector<Ref<HeroUnitC>> HeroUnitC::GetOwnedCopyHeroList(BuffType buffType) const {
  std::vector<Ref<HeroUnitC>> copies;
  for (const auto& [key, hero] : Registry().spawnHeroObjDict) {
    if (!hero || hero->IsRealHero() || hero->UnitId != UnitId || hero->IsDown()) continue;
    const Row<cfg::Buff> row = Config().FightBuffDict.Find(hero->buffDbID);
    // None asks for every copy; any other type needs a buff row that matches it.
    if (buffType == BuffType::None || (row && row->Buffid == static_cast<int>(buffType))) copies.push_back(hero);
  }
  return copies;
}

void HeroUnitC::OnDie(Ref<Node>, Ref<Node>) {
  // A dismissed copy can still be killed, but it has been accounted for.
  if (isDead) return;
  // Leaves the registry before anything else, so that the checks below no longer find this hero.
  Dismiss();
  if (!IsRealHero()) return CountCopyDeath();

  heroDragC->HideFlagAndLine();
  if (HeroSlot* slot = SlotOf(*this)) slot->HeroDie();
  const auto isDragged = [](const Ref<HeroUnitC>& hero) { return hero && hero->isDragging; };
  // The camera stays held only while another hero is being dragged; this one's own drag ends with
  // it.
  if (std::ranges::none_of(Registry().spawnHeroObjDict.Values(), isDragged)) HeroDragC::SetMapDrag(true);
  ++BattleLevel::Instance().HeroDeadTimes;
  DismissSquad();
  DismissCopies();
}

// Ends a unit without counting the death, so copies that go with their hero start no cooldown.
void HeroUnitC::Dismiss() {
  SetStateAndAnim(UnitState::Dead);
  Registry().Remove(*this);
}

void HeroUnitC::CountCopyDeath() {
  // A SoldierRise of 5000 gives a cooldown of 5.
  const float cooldown = Config().FightBaseDic->SoldierRise / 1000.0f;
  // A buff with an entry loses one from its count. A copy without an entry counts as a mirror
  // copy, whose number goes straight to 0.
  if (int* count = fightHeroData->curCopyHeroNumDict.Find(buffDbID)) {
    fightHeroData->curCopyHeroFuhuoCdDict[buffDbID] = cooldown;
    --*count;
  } else {
    fightHeroData->curCopyMirrorHeroNum = 0;
    fightHeroData->curCopyMirrorHeroFuhuoCd = cooldown;
  }
}

// SoldierId names the soldiers that joined last, which may be summons; the squad goes either way.
void HeroUnitC::DismissSquad() {
  // Soldiers() is a snapshot, which matters because Dismiss changes the registry during the loop.
  for (const Ref<SoldierUnitC>& soldier : Registry().Soldiers()) {
    const bool isOwn = soldier->ownHeroUnitId == UnitId && (soldier->callIndex >= 0 || soldier->UnitId == SoldierId);
    if (isOwn && !soldier->IsDown()) soldier->Dismiss();
  }
}

void HeroUnitC::DismissCopies() {
  for (const Ref<HeroUnitC>& copy : GetOwnedCopyHeroList()) copy->Dismiss();
  // Set directly, since Dismiss has left the counts as they were.
  fightHeroData->curCopyMirrorHeroNum = 0;
  for (auto& [buffId, count] : fightHeroData->curCopyHeroNumDict) count = 0;
}

void HeroUnitC::RollRevival() {
  HeroSlot* slot = SlotOf(*this);
  if (!slot || slot->BattleState() != HeroBattleState::FuHuo) return;
  // The skill gets its chance only when research has failed, so one death never uses both.
  if (!slot->PercentFuHuoHero()) slot->SkillPercentFuHuo(*statusC);
}

}  // namespace gw
