// Setting a bullet up, and its hit.
#include "battle/effects/BulletStatusC.h"

#include "battle/effects/BulletShotC.h"
#include "battle/effects/EffectTools.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/DamageMath.h"
#include "battle/units/StatusC.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(BulletStatusC)

namespace {

constexpr int kChainFalloffPercent = 60;
constexpr Vec3 kMagicHitLift{0, 0.5f, 0};
constexpr PopupStyle kBuildingHit{1.2f, Popup::kRed, 0.2f};

}  // namespace

// Without an attacker the bullet is removed.
bool BulletStatusC::TakeShooter(Ref<StatusC> myStatus, Ref<Node> aim, Ref<Node> start) {
  // atker stays unset on this path, so a caller that reads it afterwards has to stop on false.
  // BuildSetting reads nothing more and can ignore the result.
  if (!myStatus) {
    GetNode().Destroy();
    return false;
  }
  shooterTag = TagInGame::Of(myStatus->myTeam);
  atker = std::move(myStatus);
  target = std::move(aim);
  beginTrans = std::move(start);
  return true;
}

void BulletStatusC::Setting(Ref<StatusC> myStatus, Ref<Node> aim, int ciyuanbo, Ref<Node> start, int bounces,
                            float factor, bool isNormalAtk) {
  if (!TakeShooter(std::move(myStatus), std::move(aim), std::move(start))) return;
  // A unit under isHeartControl shoots for the other side: with the opposing tag, IsHostile
  // accepts its own team.
  if (atker->isHeartControl) shooterTag = TagInGame::Of(Opponent(atker->myTeam));
  isRealNormalAtk = isNormalAtk;
  tanshegongji = bounces;
  hurtFactor = factor;

  const BaseHData& total = atker->totalHData;
  // Only a normal attack can turn magic, and only if Ap is strictly higher: Atk 100 and Ap 120
  // give 120 magic damage, while 100 and 100 stay physical. A ciyuanbo of 40 then makes 48 of the
  // 120.
  isApAtk = isNormalAtk && total.Atk < total.Ap;
  float damage = isApAtk ? total.Ap : total.Atk;
  if (ciyuanbo >= 1) {
    canThrough = isCiyuanbo = true;
    damage = damage * ciyuanbo / 100;
  }
  totalDamage = RoundToInt(damage);

  // Copied when the bullet is fired, so a strike that the attacker gains during the flight does
  // not count for this bullet. The other set-ups leave these fields alone.
  const BaseSkillAttribute& attr = atker->baseSkillAttr;
  shieldToNormalAtkWithAOE = attr.shieldToNormalAtkWithAOE;
  huoqiugongji = attr.huoqiugongji;
  longji = attr.longji;
  leiming = attr.leiming;
  shuangxiu = attr.shuangxiu;
  bingJingJi = attr.bingJingJi;
}

void BulletStatusC::BuildSetting(Ref<StatusC> myStatus, int damage, Ref<Node> aim, Ref<Node> start) {
  isApAtk = false;
  totalDamage = damage;
  TakeShooter(std::move(myStatus), std::move(aim), std::move(start));
}

void BulletStatusC::MagicSetting(int slot, Row<cfg::Skills> skillItem, Ref<StatusC> myStatus, Ref<Node> start,
                                 Ref<Node> aim, int chainCount, int chainPercent, std::optional<Vec3> lookAtPoint) {
  if (!TakeShooter(std::move(myStatus), std::move(aim), std::move(start))) return;
  shooterTag = atker->GetNode().tag;
  skillItems = skillItem;
  skillIndex = slot;
  lookAt = lookAtPoint;
  magicSys = static_cast<Elementala>(skillItem->MagicSys);
  // A skill that scales with no stat yields no value, and totalDamage and isApAtk keep what they
  // held.
  if (const std::optional<SkillValue> value = ValueOfSkill(*atker, skillItem->IsEffectByWisdom, skillItem->skillid)) {
    totalDamage = value->amount;
    isApAtk = value->isMagic;
  }
  liansuoshandian = chainCount;
  liansuoPercent = chainPercent;
  // With 200 damage, a chainPercent of 50 leaves this bullet 100 and sets liansuoPercent to 30,
  // the smaller share for the next link. Without a chain the damage stays whole.
  if (chainCount < 1) return;
  totalDamage = DamageMath::Scale(totalDamage, chainPercent);
  liansuoPercent = DamageMath::Scale(chainPercent, kChainFalloffPercent);
}

// atker is left unset, which is what makes OnContact and LaserDamage do nothing. canThrough lets a
// flying bullet go straight on, since BulletShotC drops the target once it has aimed.
void BulletStatusC::AniDo(Ref<Node> aim, Ref<Node> start, bool asLaser, float vfxSize) {
  isLaser = asLaser;
  canThrough = true;
  hitScale = vfxSize;
  target = std::move(aim);
  beginTrans = std::move(start);
  if (const auto sound = GetNode().GetComponentInChildren<AudioSource>()) sound->SetEnabled(false);
  // Hit effects are shared templates, so it drops them where it would have to silence them.
  hitEffect = baojiHitEffect = nullptr;
  if (const auto mover = GetComponent<BulletShotC>()) mover->hitEffect = nullptr;
}

void BulletStatusC::OnContact(Node& other) {
  if (isLaser || !atker.IsReadable()) return;
  if (!canThrough) {
    if (target != &other) return;
    ToDoDamage(other);
    if (isCanHurt && GetComponent<BulletShotC>()) GetNode().Destroy();
  } else if (other.tag != "Ground" || isCiyuanbo) {
    skillItems && skillItems->Icon == "Yunshitianjiang" ? ToDoMagicDamage(other) : ToDoDamage(other);
  }
}

void BulletStatusC::LaserDamage() {
  if (target && atker.IsReadable()) ToDoDamage(*target);
}

bool BulletStatusC::IsHostile(const Node& other) const {
  const auto isSide = [](const std::string& tag) { return tag.find("Team") != std::string::npos; };
  // For a shooterTag of "BlueTeam", another "BlueTeam" fails the first test and "Ground" the
  // second.
  return other.tag != shooterTag && isSide(other.tag) && isSide(shooterTag);
}

Blow BulletStatusC::MakeBlow() { return {.atker = atker, .hitSelfObj = &GetNode()}; }

Quat BulletStatusC::HitRotation() const { return useZeroRotation ? EulerRotation({}) : GetNode().Rotation(); }

void BulletStatusC::ToDoDamage(Node& other) {
  isCanHurt = IsHostile(other);
  if (!isCanHurt) return;
  if (const Ref<Building> building = other.GetComponent<Building>()) return HitBuilding(*building);
  const Ref<StatusC> unit = other.GetComponent<StatusC>();
  if (!unit) return;

  Blow blow = MakeBlow();
  blow.skills = skillItems;
  blow.isRealNormalAtk = isRealNormalAtk;
  blow.hurtFactor = hurtFactor;
  const bool isCrit = unit->CalDamage(totalDamage, isApAtk, blow);
  unit->HunDunGongJi(atker.Weak());
  InflictStatuses(*unit);
  ShowFor(HitEffectFor(isCrit), {.position = GetNode().Position(), .rotation = HitRotation()}, hitEffectTime);

  // A magic hit goes on only as chain lightning; splash, special strikes and bounces follow
  // physical hits.
  if (isApAtk) return LianSuoShanDian();
  AOEDamage(*unit);
  SpecialStrikes(*unit);
  TanSheAtk(*unit);
}

void BulletStatusC::HitBuilding(Building& building) {
  // hurtFactor and critical hits play no part against a building: the popup and the health bar
  // both get the bare totalDamage.
  Popup::Show(building.GetNode().Position(), "-" + std::to_string(totalDamage), kBuildingHit);
  building.ShowHealthBar(totalDamage);
  ShowFor(hitEffect, {.position = GetNode().Position(), .rotation = HitRotation()}, hitEffectTime);
}

// It bursts on whatever it touches, and brings no procs.
void BulletStatusC::ToDoMagicDamage(Node& other) {
  isCanHurt = IsHostile(other);
  const Ref<StatusC> unit = other.GetComponent<StatusC>();
  Blow blow = MakeBlow();
  blow.magicSys = magicSys;
  // A friend, or an object without a StatusC, takes no damage, but the burst below still appears,
  // in its non-critical form.
  const bool isCrit = isCanHurt && unit && unit->OnMagicDamage(totalDamage, blow);

  const Vec3 position = (useZeroRotation ? other : GetNode()).Position() + kMagicHitLift;
  const Ref<Node> burst =
      ShowFor(HitEffectFor(isCrit), {.position = position, .rotation = HitRotation()}, hitEffectTime);
  if (burst) burst->SetLocalScale(Vec3(hitScale));
}

}  // namespace gw
