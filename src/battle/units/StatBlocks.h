#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "battle/effects/HitProcs.h"
#include "battle/units/UnitKinds.h"
#include "config/Row.h"
#include "engine/core/OrderedMap.h"

namespace gw {

namespace cfg {
struct Buff;
}
struct BuffData;

// A block of stats.
struct BaseHData {
  float Atk = 0;
  int Def = 0;
  float Ap = 0;
  int ApDef = 0;
  int Hp = 0;  // the maximum
  float Move = 0;
  float AtkRange = 0;
  float WarnRange = 0;
  float AtkCd = 1;     // seconds
  int AtkSpeed_P = 0;  // percent; read from the base block only
  int Dex = 0;

  bool operator==(const BaseHData&) const = default;
};

// Troop and camp bonuses, in percent.
struct TroopAddAttribute {
  int GetAddPower() const { return troopIdAdd + campAdd + qiDaoAdd + tuanzhanlaojiang + jingyingzhanshu; }

  int troopIdAdd = 0, campAdd = 0, qiDaoAdd = 0, tuanzhanlaojiang = 0, jingyingzhanshu = 0;  // growth
  int nearHpAdd = 0, shouzujiahu = 0;                                                        // more hp
  int farAtkUp = 0;
  int farDamageDown = 0, nearDamageDown = 0, magicDamageDown = 0;
  int moji = 0;                         // a bullet's bonus
  int renzujiahuP = 0, renzujiahu = 0;  // crit chance and damage
  int bingxuejiahu = 0;                 // attack speed
  int senlinjiahu = 0, emobudui = 0;    // life steal
  int kezhijingying = 0;                // more damage to elites
  int jianshefanghu = 0;                // less splash damage
  int allHpUp = 0, allAtkUp = 0, allDefUp = 0;
  int hpRecover = 0;  // hp a second
};

// Further casts of a skill, and the percent of its damage that every cast deals.
struct SkillRepeat {
  int count = 0;
  float damagePercent = 100;

  bool operator==(const SkillRepeat&) const = default;
};

// A chance to be missed, in percent, and the address of the effect shown then.
struct MissChance {
  int chance = 0;
  std::string effect;

  bool operator==(const MissChance&) const = default;
};

// The passive values of a unit. Chances and amounts are in percent unless a comment says otherwise.
struct BaseSkillAttribute {
  // The key of beSkillMiaoshaPercent.
  static std::string InstantKillKey(int attackerUnitId, int skillId);
  // The key of callUnitsDict.
  static std::string SummonKey(int buffId, int heroId, int soldierId);

  // When it attacks.
  int critAtkPercent = 10, critAtkHurt = 150;
  int huixinPercent = 0, huixinHurt = 0;  // heart strike, a second crit
  int apCritPercent = 10, apCritAtkHurt = 150;
  int mingzhong = 0;                  // taken off the target's dodge
  int chuanTou = 0, chuanTouVal = 0;  // penetration, and the same flat
  int mochuan = 0, mochuanVal = 0;    // the same for magic
  int damageUp = 0, magicDamageUp = 0;
  int gongchengshu = 0;              // more against buildings
  int chuanci = 0;                   // more against flyers
  int yongzhe = 0;                   // tenths, against bosses
  int wujuqiangzhe = 0, nvwang = 0;  // tenths, against elites and against all others
  int xianfachaodu = 0;              // against sheep
  int shenggongji = 0;               // a multiplier against summons and the undead
  int shengzhehuigui = 0;            // more against all but risen undead
  int fenlie = 0, fenlieCount = 0;   // split attack: damage of each bullet, and their number
  int wutoulongAtk = 0;              // five-head attack: damage of each head
  float linghundaji = 0;             // soul strike, of the target's max hp
  int linghundajiP = 0;
  int zhenshang = 0;             // flat true damage
  float jianTowerDamagePer = 0;  // true damage, of the target's hp
  int jianTowerDamageVal = 0;    // and flat
  int feifanyiji = 0;            // a multiplier of the first hit on each target
  int diejiagongji = 0;          // flat, for each repeated hit
  float normalAtkWithLoseHpPerHurt = 0;
  float atkDamagejianshaoPer = 0, apDamagejianshaoPer = 0;  // less dealt
  float atkDamageAddPer = 0, apDamageAddPer = 0;            // more dealt
  int xixue = 0, fashuxixue = 0;                            // physical and magic life steal
  float compareSpeedMoreDamage = 0;                         // a factor, against slower targets
  int killTagetToAddMineral = 0;                            // gold for a kill
  std::shared_ptr<BuffData> damageTargetToGetMineral;
  std::unordered_map<int, SkillRepeat> repeatSkill;          // by skill row
  std::unordered_map<int, float> addToJobDamagePercentDict;  // factors by the target's career
  std::unordered_map<int, float> extraDamageToWithBuffDic;   // factors by a buff that the target holds
  int ciYuanBo = 0;                                          // the wave that a normal attack sends
  int hundunmofa = 0;                                        // chaos magic
  int aoeAtkPercent = 0;                                     // splash
  int heizhishu = 0;
  std::optional<effectBuff> shuangxiu, leiming, bingJingJi, huoqiugongji, longji;

  // When it is hit.
  int dodge = 0;
  int gedang = 0;       // block
  int yuzhiweilai = 0;  // miss
  MissChance gailvMiss;
  int wukang = 0;                                           // physical resistance
  int longjiashu = 0;                                       // the same against ranged attackers
  float atkHitjianshaoPer = 0, apHitjianshaoPer = 0;        // less taken
  float atkFarHitjianshaoPer = 0, apFarHitjianshaoPer = 0;  // less taken from afar
  float atkHitAddPer = 0, apHitAddPer = 0;                  // more taken
  int fanshang = 0, fanshangVal = 0;                        // reflection, and the same flat
  Row<cfg::Buff> fanDanMDamageByMagicDamage;
  std::unordered_map<std::string, float> beSkillMiaoshaPercent;  // chances to be killed outright
  bool isMissDamageByBrokenMirror = false;                       // ignores the next hit
  int renxing = 0;                                               // shortens control effects
  int chongshengNew = 0;                                         // chance to be revived at once

  // Heals and shields.
  float healAndHuDunUpPercent = 0;  // a factor
  int hpRecover = 0;                // hp a second
  Row<cfg::Buff> brokenShieldDefDamage;
  std::shared_ptr<BuffData> shieldToAddDef;
  Row<cfg::Buff> shieldToChiXuAddHp;
  Row<cfg::Buff> shieldToNormalAtkWithAOE;

  // Stats.
  float fashibihu = 0, upApFactor = 0, xuruoDebuff = 0;                       // factors: more Def, more Ap, less Atk
  int gongsutisheng = 0, kuangreBuff = 0, jixiangongsuBuff = 0;               // attack speed
  int canfeiDebuff = 0;                                                       // less attack speed
  int stopSelfMove = 0;                                                       // a count; above 0 it stands still
  std::unordered_map<int, float> soldierTempAddPropDict, tempAddOnePropDict;  // what others have lent it

  // Skills.
  int magicAddTime = 0;              // seconds added to the statuses it grants
  int shengqianghua = 0;             // added to the attack and defence it grants
  int mofachilun = 0, zhihuiyu = 0;  // cooldown reductions
  float allMainSkillCd = 0, allMainSkillCdPercent = 0;
  int dafashi = 0, nvlei = 0;                           // stronger skill effects
  std::unordered_map<int, float> skillAoeRangeAddDict;  // by skill group
  OrderedMap<std::string, int> callUnitsDict;           // summoned followers
};

}  // namespace gw
