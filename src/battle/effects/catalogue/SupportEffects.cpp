// Buffs that help friends, cleanse, or shorten cooldowns.
#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillWindowC.h"
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "engine/core/Random.h"

namespace gw {

namespace {

using R = const Realization&;
using Loans = std::unordered_map<int, float>;

constexpr float kWholeField = 2000;
// The keys under which a unit notes what it has been lent.
constexpr int kAtk = 1, kDef = 2, kAp = 3;

std::vector<Ref<StatusC>> FriendsWithin(R r, float radius) {
  std::vector<Ref<StatusC>> friends = UnitsWithin(r.Position(), radius);
  std::erase_if(friends, [&](const Ref<StatusC>& unit) { return unit->myTeam != r.holder.myTeam; });
  return friends;
}

// A loan reaches the whole side only with M1 = -1; otherwise just those who stand on the holder's spot.
std::vector<Ref<StatusC>> Borrowers(R r) { return FriendsWithin(r, r.M1 + r.extra > 0 ? 0 : kWholeField); }

bool IsRealHero(const Ref<StatusC>& unit) { return unit->Unit()->IsRealHero(); }

void AtkHealFriend(R r, bool onlyHeroes) {
  std::vector<Ref<StatusC>> friends = FriendsWithin(r, kWholeField);
  if (onlyHeroes) std::erase_if(friends, std::not_fn(IsRealHero));
  if (!friends.empty()) friends[Random::Range(0, Count(friends))]->Heal(r.Share(r.total.Ap), true);
}

// Lends a unit M2 percent of a total, unless it has such a loan; the revert takes it back, whoever gave it.
template <class Number>
void Lend(R r, StatusC& unit, Number BaseHData::* stat, Loans& loans, int key) {
  if (loans.contains(key) == r.IsApply()) return;
  if (r.IsApply()) loans[key] = unit.totalHData.*stat * r.M2 / 100;
  const Number amount = std::is_integral_v<Number> ? RoundToInt(loans[key]) : loans[key];
  if (!r.IsApply()) loans.erase(key);
  unit.buffManager->ChangeTotal(stat, r.extra * amount);
  unit.CalculateStatus(false, false);
}

// The first real hero gets it, or else anyone.
void AtkAddRandomFriendPropPercent(R r) {
  std::vector<Ref<StatusC>> friends = Borrowers(r);
  if (r.IsApply() && !friends.empty()) {
    const auto hero = std::ranges::find_if(friends, IsRealHero);
    friends = {hero != friends.end() ? *hero : friends[Random::Range(0, Count(friends))]};
  }
  for (const Ref<StatusC>& unit : friends) Lend(r, *unit, &BaseHData::Ap, unit->baseSkillAttr.tempAddOnePropDict, kAp);
}

template <class Number>
void AtkAddAllFriendPropPercent(R r, Number BaseHData::* stat, int key) {
  for (const Ref<StatusC>& unit : Borrowers(r)) {
    if (unit->Unit()->Type == UnitType::FriendSoldier)
      Lend(r, *unit, stat, unit->baseSkillAttr.soldierTempAddPropDict, key);
  }
}

void RandomRemoveOneDebuff(R r) {
  std::vector<HeldBuff> debuffs = r.manager.myOwnBuffDict.Values();
  std::erase_if(debuffs, [](const HeldBuff& buff) { return buff->buffDb->Debuff != 1; });
  if (!debuffs.empty()) r.manager.SetBuff(debuffs[Random::Range(0, Count(debuffs))]->buffId, true);
}

// The cooldown of the first slot whose `field` is `value`, or null.
float* CooldownOf(const UnitC& unit, int SkillSetting::* field, int value) {
  SkillWindowC& window = *unit.allySkillWindow;
  const auto slot = std::ranges::find(window.skill, value, field);
  return slot == window.skill.end() ? nullptr : &window.skillCdList[slot - window.skill.begin()];
}

// A second off the named skill of whoever marked the holder, or off all its skills when it lacks that one.
void MinusSkillCDByKillBuffTarget(R r) {
  const Ref<UnitC> placer = r.buff->hitByStatusC ? r.buff->hitByStatusC->Unit() : nullptr;
  if (!placer) return;
  if (float* cooldown = CooldownOf(*placer, &SkillSetting::skillId, r.row.Skillid)) {
    --*cooldown;
  } else if (r.row.Skillid >= 1) {
    for (float& any : placer->allySkillWindow->skillCdList) --any;
  }
}

}  // namespace

void AddSupportEffects(BuffCatalogue& catalogue) {
  using Kind = BuffType;
  catalogue.AddOneWay({Kind::AtkAddRandomHeroCurHpByAp}, [](R r) { AtkHealFriend(r, true); });
  catalogue.AddOneWay({Kind::AtkAddRandomFriendCurHpByAp}, [](R r) { AtkHealFriend(r, false); });
  catalogue.Add({Kind::AtkAddRandomFriendApPercent}, AtkAddRandomFriendPropPercent);
  catalogue.Add({Kind::AtkAddRandomSoldierAtkPercent},
                [](R r) { AtkAddAllFriendPropPercent(r, &BaseHData::Atk, kAtk); });
  catalogue.Add({Kind::AtkAddRandomSoldierDefPercent},
                [](R r) { AtkAddAllFriendPropPercent(r, &BaseHData::Def, kDef); });
  catalogue.AddOneWay({Kind::RandomRemoveOneDebuff}, RandomRemoveOneDebuff);

  catalogue.AddOneWay({Kind::MinusSkillCDByKillBuffTarget}, MinusSkillCDByKillBuffTarget);
  catalogue.AddOneWay({Kind::MinusSkillCD}, [](R r) {
    float* cooldown = CooldownOf(r.unit, &SkillSetting::skillGroupId, r.row.Skillid);
    if (cooldown && r.row.Skillid > 0) *cooldown -= r.M1 * r.Strength();
  });
  catalogue.AddOneWay({Kind::ResetCurSkillCd}, [](R r) {
    if (float* cooldown = CooldownOf(r.unit, &SkillSetting::skillId, r.row.Skillid)) *cooldown = 0;
  });
  catalogue.AddOneWay({Kind::ResetAllSkillCd}, [](R r) { r.unit.allySkillWindow->skillCdList.fill(0); });
}

}  // namespace gw
