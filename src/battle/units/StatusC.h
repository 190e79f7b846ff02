#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_set>

#include "battle/effects/BuffType.h"
#include "battle/units/Popups.h"
#include "battle/units/StatBlocks.h"
#include "config/PropType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

namespace cfg {
struct Skills;
}
class AniToEvent;
class AudioSource;
class BuffManager;
class Building;
class BulletStatusC;
class NavAgent;
class StatusC;
class UnitC;

// Everything about a hit but its amount.
struct Blow {
  // Null for damage without a source. It may have been destroyed since.
  StatusC* Attacker() const { return atker.IsReadable() ? &*atker : nullptr; }

  Retained<StatusC> atker;
  Row<cfg::Skills> skills;
  Ref<Node> hitSelfObj;  // the bullet or effect that carried it
  bool isRealNormalAtk = false;
  bool isCheckBuff = true;  // fires buff triggers

  // Physical hits only.
  int aoePercent = 0;  // the share that a splash deals; 0 for a direct hit
  int realDamage = 0;  // added after defence; CalDamage works it out itself
  float hurtFactor = 1;

  // Magic hits only.
  Elementala magicSys = Elementala::Normal;
  bool isAoe = false;
  bool isFanDanDamage = false;  // reflected, and so not reflected again
};

struct DamageResult {
  int dealt = 0;
  bool isCrit = false;
};

// The combat record of a unit or a tower: stats, hp and shield, the damage it takes, and its timed statuses.
class StatusC : public Component {
 public:
  // None for a tower.
  const Ref<UnitC>& Unit() const { return unitC_; }

  // Also tags its node, and shows the mark of that side at its feet.
  void SetTeam(BattleTeam team);

  // Stats (StatusC.cpp).
  int curHp() const { return curHp_; }
  // Callers clamp.
  void SetCurHp(int hp);
  // Works the totals out again and keeps the share of hp. `isCalcEquip` rebuilds them from the base and buff blocks;
  // without it the percentages apply on top of the totals as they are. `calUp` forces the growth step.
  void CalculateStatus(bool calUp, bool isCalcEquip);

  // Damage (StatusCDamage.cpp, StatusCReduceHp.cpp); all are called on the target.
  // The whole road of a hit, with dodge, block, reflection and life steal. Gives whether it was a crit.
  bool CalDamage(int totalDamage, bool isApDamage, Blow blow);
  DamageResult OnDamage(int damage, const Blow& blow);
  // Gives whether it was a crit.
  bool OnMagicDamage(int amount, const Blow& blow);
  void ReduceHp(int amount, const Blow& blow, bool showBaoji, bool isApDamage);

  // Healing, the shield and death (StatusCHealth.cpp).
  void Heal(int hp, bool isNeedPop, Row<cfg::Skills> skills = {});
  void HealPercent(float hpPercent);
  // The shield, with its bonus.
  int HuDunHp() const;
  void GrantShield(int points);
  void TakeBackShield(int points);
  void ClearShield();
  void ShowHealthBar(float hpValue);
  void UpdateHpShow();

  // Attacks and casts (StatusCAttack.cpp).
  void AtkBaseNear(Ref<Node> followTarget, std::span<const Ref<Node>> fenlieTargetList, float hurtFactor,
                   bool isRealNormalAtk);
  void AtkBuild(Ref<Building> building, int damage, Ref<Node> beginTrans);
  // The attacker's chaos magic, on the unit that its bullet hit.
  Task<> HunDunGongJi(Ref<StatusC> attacker);
  bool CheckCanUseMagic() const;
  // Casts the slot that the skill window has chosen, on the animation's event.
  void DoSkillAni(Callback<> cdAtion);

  // Timed statuses (StatusCTimed.cpp). `statId` is a BuffType up to BuffHuDun; it starts once its effect has loaded.
  Task<> ApplyBuff(Ref<StatusC> magicer, int statId, float dur, int amount, int amount2, float dafashiUp);
  void ApplyShouGeZheBuff(Ref<StatusC> user);
  void OnDownMoveBuff(Ref<Node> effectTemplate, int amount, float dur);
  bool HasStatus(BuffType status) const;

  // Looks and sounds.
  Vec3 GetHitPos() const;
  // Where its bullets start.
  Ref<Node> attackPoint() const;
  void Pop(std::string text, const PopupStyle& style) const;
  // Plays one of the clips, picked at random.
  void PlayOneOf(const std::vector<AudioClip>& clips) const;
  void PlaySpawnAudio() const { PlayOneOf(spawnClips); }
  // Takes over a model's anchors, bullet and sounds.
  void UseModel(const AniToEvent& model);

  std::string UnitName;       // of its model
  std::string characterName;  // shown to the player
  int characterId = 0;
  int troopLeaderLv = 0;  // a monster's rank; from 7 it is an elite
  int onlyId = -1;        // heroes only
  BattleTeam myTeam = BattleTeam::BlueTeam;
  CampTeam myCamp = CampTeam::Nature;
  // Its hp are gone. A unit can also be in the state Dead without this, when its hero's death dismissed it.
  bool isDead = false;
  int lastCurHp = 100;  // before the latest damage
  int m_huDunHp = 0;    // the shield before its bonus; change it through the shield operations

  // The unit's own values, the changes by timed statuses, and what the formulas read.
  BaseHData baseHData, buffHData, totalHData;
  BaseSkillAttribute baseSkillAttr;
  TroopAddAttribute troopAddAttri, leaderAddTroopAttri;
  std::optional<PropDic> myEquipAddDict;  // heroes only
  std::optional<PropDic> heroPropDict;    // fetched once
  OrderedMap<int, BuffInfo> myBuffDict;   // by BuffType

  // Marks of timed statuses. The buff engine's routines set the first two as well.
  bool wudi = false, stun = false, mabi = false, silence = false;
  bool isMeihuo = false, isKongju = false, isHeartControl = false;
  bool daxingdanwei = false;

  // Traits that come with the template.
  bool isfly = false, isBoss = false, isBuild = false, isOutGameUnit = false;
  SummonType summonType = SummonType::normalTroops;
  std::vector<int> magicUpList = std::vector<int>(7);  // percent, by Elementala
  int levelUpPower = 0;                                // percent of growth
  int guangsujian = 0;                                 // percent of attack speed
  int shuaixin = 0;                                    // chance that a cooldown resets
  int zhanfa = 0;                                      // percent of Ap added to Atk
  int yilingkexing = 0;                                // percent less damage from summons
  int yiruoshengqiang = 0;                             // percent less damage below that percent of hp
  int shougezhe = 0;                                   // chance of a random control effect
  int cikexintiao = 0;                                 // ignores dodge, block, resistance and reflection
  int xingzhe = 0;                                     // cannot be slowed or entangled
  int tanshegongji = 0;                                // bounces of its bullets
  int diYuZhiLu = 0;                                   // a Skills row that its bullets carry
  bool tulongzhe = false;                              // ignores magic defence and immunities
  bool wanglingdanwei = false, bingxuedanwei = false, diyudanwei = false;  // undead, of ice, of hell
  bool jingshenmainyi = false, feishenwu = false;                          // strong-willed, lifeless
  bool freeze = false, isSheep = false, isUseHuiDaoGuoQu = false, backMiss = false, flinch = false;
  bool cancelAttack = false;

  Ref<BuffManager> buffManager;  // may be absent
  Ref<NavAgent> myAgent;
  Ref<AudioSource> mySource;
  OptionalRef<Node> attackPrefab;  // the template of its bullet
  OptionalRef<Node> HitTrans, EffectRoot, uiPos;
  OptionalRef<Node> ChooseRed, ChooseGreen;
  Ref<Node> missEffectObj;
  std::vector<Ref<Node>> fiveHeadAtkPos;
  std::vector<AudioClip> atkClips, dieClips, spawnClips, clickHeroClips, dragHeroClips;

  GW_FIELDS(isfly, isBoss, isBuild, isOutGameUnit, summonType, magicUpList, levelUpPower, guangsujian, shuaixin, zhanfa,
            yilingkexing, yiruoshengqiang, shougezhe, cikexintiao, xingzhe, tanshegongji, diYuZhiLu, tulongzhe,
            wanglingdanwei, bingxuedanwei, diyudanwei, jingshenmainyi, feishenwu, freeze, isSheep, isUseHuiDaoGuoQu,
            backMiss, flinch, cancelAttack, attackPrefab, attackPoint_, HitTrans, EffectRoot, uiPos, ChooseRed,
            ChooseGreen)

 protected:
  void Awake() override;

 private:
  struct TimedStatus;
  struct StatusClock {
    bool isActive = false;
    float seconds = 0;  // elapsed; for the slow, remaining
  };

  void Update() override;

  void CalcaulateEquipAdd();
  const PropDic& HeroStats();
  void AddGrowth();

  bool Evades(const StatusC& attacker);
  bool RollMissEffect();
  bool RollMiss();
  int TrueDamageFrom(const StatusC& attacker) const;
  int UpBothDamage(int damage, const StatusC& attacker) const;
  int UpPhysicalDamage(int damage, const StatusC& attacker) const;
  int UpMagicDamage(int damage, Elementala magicSys) const;
  int ReduceBothDamage(int damage, const StatusC* attacker) const;
  int AfterDefence(int damage, const Blow& blow);
  int AfterMagicDefence(int damage, const Blow& blow) const;
  DamageResult RollCrits(int damage, const StatusC& attacker) const;
  int AddHitBonuses(int damage, const Blow& blow);
  void Reflect(StatusC& attacker, int dealt);
  void FanShangDamage(StatusC& reflector, int fandamage);
  void XiXueHp(int totalDamage);
  void FaShuXiXueHp(int doDamage);

  int AdjustForAttacker(int amount, const Blow& blow) const;
  int AbsorbWithShield(int amount);
  void TakeExtraDamage(float factor, int amount, Color color);
  bool IsSlowerThan(const StatusC& attacker) const;
  float HeldBuffFactor(const StatusC& attacker) const;
  void RollGoldForHit(const StatusC& attacker);
  Task<> ShowGoldEffect(std::shared_ptr<BuffData> buff);
  void PayForKill(const StatusC& attacker);
  void FireHitTriggers(const Blow& blow);

  void RaiseHp(int amount);
  void SetShield(int points, int remainder);
  void HealWhileShielded();
  void Regenerate();
  void Death(StatusC* attacker, Ref<Node> hitSelfObj);

  Ref<BulletStatusC> Shoot(Ref<Node> bulletTemplate, Vec3 from) const;
  Task<> SendWave(Ref<Node> followTarget);

  Task<> RunStatus(TimedStatus status);
  Task<> OnDownMove(Ref<Node> effectTemplate, int amount);
  Task<> ShrinkBack();
  TimedStatus Shape(BuffType type, StatusC& caster, float dur, int amount, int amount2, float dafashiUp) const;
  void BeginStatus(const TimedStatus& status);
  bool IsImmuneTo(BuffType status, const StatusC& caster) const;
  bool& MarkOf(BuffType status);
  Ref<Node> ShowStatusEffect(BuffType status, Ref<Node> effectTemplate);

  Ref<UnitC> unitC_;
  OptionalRef<Node> attackPoint_;
  int curHp_ = 0;
  float hpFactor_ = 1;
  int shieldRemainder_ = 0;  // what rounding has kept out of m_huDunHp

  // By the attacker's onlyId: who has landed a first hit, and the stacks of repeated hits.
  std::unordered_set<int> feifanAtkList_;
  std::unordered_map<int, int> diejiaDict_;

  float oneTimeIndex_ = 0;
  float shieldToChiXuAddHpPassTime_ = 0;
  std::array<StatusClock, static_cast<size_t>(BuffType::BuffHuDun) + 1> statuses_;
};

}  // namespace gw
