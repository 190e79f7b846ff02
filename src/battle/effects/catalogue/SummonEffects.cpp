// Buffs that give a hero copies of itself, or summoned soldiers.
#include "battle/effects/EffectTools.h"
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/BattleTeamSpawnUnit.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/navigation/Navigation.h"
#include "player/TempDataSave.h"

namespace gw {

namespace {

using R = const Realization&;

// Null for a copy, and for any other kind of unit.
HeroUnitC* RealHeroOf(R r) {
  auto* hero = dynamic_cast<HeroUnitC*>(&r.unit);
  return hero && hero->IsRealHero() && hero->fightHeroData ? hero : nullptr;
}

const FightLineUp& LineUpOf(BattleTeam team) {
  const TempDataSave& save = TempDataSave::Instance();
  if (!save.isInPvp) return save.tmpFightHeroList;
  return team == BattleTeam::BlueTeam ? save.tmpPvpBlueFightHeroList : save.tmpPvpRedFightHeroList;
}

// A walkable spot nearby, or the unit's own when none turns up.
Vec3 GetSelfRoundPosInNav(const UnitC& unit) {
  constexpr int kDraws = 30;
  constexpr float kReach = 3, kSearch = 1, kTolerance = 0.01f;
  for (int draw = 0; draw < kDraws; ++draw) {
    const Vec3 spot = unit.Position() + Vec3{Random::Range(-kReach, kReach), 0, Random::Range(-kReach, kReach)};
    const std::optional<Vec3> walkable = Navigation::NearestWalkable(spot, kSearch);
    if (spot != unit.Position() && walkable && glm::distance(*walkable, spot) < kTolerance) return spot;
  }
  return unit.Position();
}

// The copy takes the lowest call index that no other copy of the hero has, in the field or still loading.
Task<> SpawnCopy(HeroUnitC& hero, Realization r, Vec3 position) {
  std::set<int>& pending = r.manager.pendingCopies;
  int index = 1;
  while (pending.contains(index) || hero.Registry().spawnHeroObjDict.contains(HeroUnitC::CopyId(hero.UnitId, index)))
    ++index;

  const int firing = r.buff->firing;
  pending.insert(index);
  const Ref<HeroUnitC> copy = co_await BattleLevel::Instance().SpawnCopyHero(&hero, r.buff->buffDb, position, index);
  pending.erase(index);
  // The buff was reverted meanwhile, and could not dismiss it then.
  if (copy && r.buff->firing != firing) copy->Dismiss();
}

void DismissCopies(const HeroUnitC& hero, BuffType kind) {
  for (const Ref<HeroUnitC>& copy : hero.GetOwnedCopyHeroList(kind)) copy->Dismiss();
}

void Kill(HeroUnitC& copy) {
  copy.statusC->SetCurHp(0);
  copy.Dismiss();
}

// A copy at the mirror tower. M1 caps those of the whole side.
void MirrorHero(R r) {
  HeroUnitC* hero = RealHeroOf(r);
  if (!hero) return;
  FightHeroData& data = *hero->fightHeroData;
  if (!r.IsApply()) {
    if (data.curCopyMirrorHeroNum < 1) return;
    DismissCopies(*hero, BuffType::MirrorHero);
    data.curCopyMirrorHeroNum = 0;
    data.curCopyMirrorHeroFuhuoCd = 0;
    return;
  }
  const Ref<Node> spawnPoint = BattleLevel::Instance().GetMirrorTowerSpawnPoint();
  if (!spawnPoint || data.curCopyMirrorHeroNum >= data.copyMirrorMaxHeroNum || data.curCopyMirrorHeroFuhuoCd != 0)
    return;
  int copiesOfSide = 0;
  for (const Shared<FightHeroData>& member : LineUpOf(hero->Team())) copiesOfSide += member->curCopyMirrorHeroNum;
  if (copiesOfSide >= RoundToInt(r.M1)) return;
  ++data.curCopyMirrorHeroNum;
  SpawnCopy(*hero, r, spawnPoint->Position());
}

// Up to M1 copies beside the hero; one more replaces the first.
void MirrorHeroUnit(R r) {
  HeroUnitC* hero = RealHeroOf(r);
  if (!hero) return;
  FightHeroData& data = *hero->fightHeroData;
  if (!data.copyMaxHeroNumDict.contains(r.row.ID)) data.copyMaxHeroNumDict[r.row.ID] = RoundToInt(r.M1);
  int& count = data.curCopyHeroNumDict[r.row.ID];
  const std::vector<Ref<HeroUnitC>> copies = hero->GetOwnedCopyHeroList(BuffType::CallUnitWithSkill);

  if (!r.IsApply()) {
    if (std::exchange(count, 0) < 1) return;
    for (const Ref<HeroUnitC>& copy : copies) Kill(*copy);
    return;
  }
  if (count < data.copyMaxHeroNumDict.at(r.row.ID)) {
    ++count;
  } else if (copies.empty()) {
    return;
  } else {
    Kill(*std::ranges::min(copies, {}, [](const Ref<HeroUnitC>& copy) { return copy->CopyUnitId; }));
  }
  SpawnCopy(*hero, r, GetSelfRoundPosInNav(*hero));
}

// Up to M3 times: a heal and an ignored hit, which with M1 = 1 cost the hero its copies.
void MissDamageByBrokenMirror(R r) {
  if (!r.IsApply()) {
    r.attr.isMissDamageByBrokenMirror = false;
    return;
  }
  const auto* hero = dynamic_cast<HeroUnitC*>(&r.unit);
  if (!hero || (r.M3 > 0 && r.buff->tempNum >= r.M3)) return;
  if (r.M1 == 1) DismissCopies(*hero, BuffType::None);
  r.holder.Heal(r.Share(r.total.Hp), true);
  r.attr.isMissDamageByBrokenMirror = true;
  ++r.buff->tempNum;
}

// The count of the first buff of the row's Buffzy that has summoned: the two share a budget.
int* LinkedSummonCount(R r) {
  for (const int linkedId : IdsOf(r.row.Buffzy)) {
    for (auto& [key, count] : r.attr.callUnitsDict) {
      if (key.starts_with(std::to_string(linkedId) + "|")) return &count;
    }
  }
  return nullptr;
}

// Up to M2 soldiers M1, with M3 percent of the hero's stats.
Task<> CallHeroFollowUnit(StatusC& holder, Realization r, Vec3 callPos) {
  if (r.buff->buffEff) r.buff->buffEff->SetPosition(callPos);
  co_await WaitSeconds(r.row.Shyanchi);
  if (r.unit.IsDown() || !r.unit.IsRealHero()) co_return;

  const int soldierId = RoundToInt(r.M1);
  const std::string key = BaseSkillAttribute::SummonKey(r.row.ID, r.unit.UnitId, soldierId);
  int* linked = LinkedSummonCount(r);
  if (!r.attr.callUnitsDict.contains(key)) r.attr.callUnitsDict[key] = linked ? *linked : 0;
  int& count = r.attr.callUnitsDict.at(key);
  if (count >= RoundToInt(r.M2)) co_return;
  if (linked) ++*linked;
  ++count;
  BattleLevel::Instance().SkillCallUnit(soldierId, r.unit.UnitId, callPos, r.row.ID, r.M3 / 100, holder.myTeam);
}

// M1 hp for each of the holder's levels, to the soldiers that it has summoned.
void UpCallUnitProp(R r) {
  const int change = r.extra * RoundToInt(r.M1 * r.unit.UnitLevel);
  for (const std::vector<Ref<SoldierUnitC>>& squad : r.unit.Registry().spawnSoldierObjDict.Values()) {
    const Ref<SoldierUnitC> first = squad.empty() ? nullptr : squad.front();
    if (!first || first->ownHeroUnitId != r.unit.UnitId || first->callIndex != -1 || first->buffDbID <= 0) continue;
    for (const Ref<SoldierUnitC>& soldier : squad) {
      if (!soldier || soldier->IsDown()) continue;
      StatusC& status = *soldier->statusC;
      status.SetCurHp(std::max(status.curHp() + change, 1));
      status.buffManager->ChangeTotal(&BaseHData::Hp, change);
      BuffManager::RefreshStatusCHpShow(status);
    }
  }
}

}  // namespace

void AddSummonEffects(BuffCatalogue& catalogue) {
  using Kind = BuffType;
  catalogue.Add({Kind::MirrorHero}, MirrorHero);
  catalogue.Add({Kind::CallUnitWithSkill}, MirrorHeroUnit);
  catalogue.Add({Kind::MissDamageByBrokenMirror}, MissDamageByBrokenMirror);
  catalogue.Add({Kind::UpCallUnitProp}, UpCallUnitProp);
  catalogue.AddOneWay({Kind::CallUnitByKillTarget}, [](R r) { CallHeroFollowUnit(r.holder, r, r.buff->tempPos); });
  catalogue.AddOneWay({Kind::CallUnitByTriggerMainSkill, Kind::ContactCallUnitMax},
                      [](R r) { CallHeroFollowUnit(r.holder, r, GetSelfRoundPosInNav(r.unit)); });
}

}  // namespace gw
