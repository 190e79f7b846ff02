/*
 * Works out a combatant's stat totals and keeps its hp in proportion, and also handles its team
 * marks, model anchors and sounds. CalculateStatus is the centre: it notes the share of hp, may
 * rebuild totalHData from the base, buff and equipment values, adds growth, restores the share and
 * applies the factor passives last. For heroes the rebuild reads a stat map that is fetched once
 * and then kept.
 */
#include "battle/units/StatusC.h"

#include "battle/effects/BuffManager.h"
#include "battle/units/AniToEvent.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/UnitC.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "player/PropUtil.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(StatusC)

namespace {

constexpr Vec3 kHitPointOffset{0, 0, 1.5f};
// With the offset, numbers start just above the health bar, which would cover them.
constexpr Vec3 kHitPointFromBar{0, -0.6f, 0};

}  // namespace

void StatusC::Awake() {
  unitC_ = GetComponent<UnitC>();
  buffManager = GetComponent<BuffManager>();
  myAgent = GetComponent<NavAgent>();
  mySource = GetComponent<AudioSource>();
}

void StatusC::SetTeam(BattleTeam team) {
  myTeam = team;
  GetNode().tag = TagInGame::Of(team);
  for (const auto& [mark, side] : {std::pair{ChooseGreen, BattleTeam::BlueTeam}, {ChooseRed, BattleTeam::RedTeam}}) {
    if (!mark) continue;
    mark->tag = GetNode().tag;
    mark->SetActive(side == team);
  }
}

void StatusC::SetCurHp(int hp) {
  curHp_ = hp;
  if (unitC_ && unitC_->Type == UnitType::EnermyBoss && BattleLevel::Instance().IsWorldBoss()) {
    // curHp_ itself may go below zero, but the value kept for the world boss does not.
    TempDataSave::Instance().CirculateBossCurHp = std::max(hp, 0);
  }
}

void StatusC::CalculateStatus(bool calUp, bool isCalcEquip) {
  BaseHData& total = totalHData;
  // Must be taken before the totals change. 300 of 400 hp is 0.75, so a new maximum of 600 gives
  // 450. With a maximum below 1 the previous share stays, which is 1 at the start and also avoids
  // a division by zero.
  if (total.Hp >= 1) hpFactor_ = Fraction(curHp_, total.Hp);
  if (isCalcEquip) {
    CalcaulateEquipAdd();
    // The rebuild has just overwritten the totals, so the buff manager's part has to follow it.
    if (buffManager) buffManager->RestoreTotals();
  }
  // Reads Ap before upApFactor raises it below. An Ap of 200 with zhanfa at 30 adds 60 attack.
  if (zhanfa >= 1) total.Atk += RoundToInt(total.Ap * zhanfa / 100);

  const TroopAddAttribute& troop = troopAddAttri;
  if (calUp || levelUpPower > 0 || troop.GetAddPower() + troop.farAtkUp + troop.shouzujiahu + troop.nearHpAdd > 0) {
    AddGrowth();
  }
  // Comes after growth, which can still raise the maximum.
  SetCurHp(std::min(RoundToInt(hpFactor_ * total.Hp), total.Hp));

  const BaseSkillAttribute& bag = baseSkillAttr;
  // The factors come after growth and so multiply it too. Fractions are dropped: a Def of 101 with
  // a factor of 0.5 gives 151.
  if (bag.fashibihu > 0) total.Def = Truncate((1 + bag.fashibihu) * total.Def);
  if (bag.upApFactor > 0) total.Ap = Truncate((1 + bag.upApFactor) * total.Ap);
  if (bag.xuruoDebuff > 0) total.Atk = Truncate((1 - bag.xuruoDebuff) * total.Atk);
  if (unitC_) unitC_->SetAgentSpeed(unitC_->MoveSpeed);
}

void StatusC::AddGrowth() {
  const TroopAddAttribute& troop = troopAddAttri;
  const BaseHData& base = baseHData;
  BaseHData& total = totalHData;
  // Growth is a share of the base block, not of the totals, so percentages add up and do not
  // compound. A levelUpPower of 20, troop growth of 10 and farAtkUp of 5 on a base Atk of 100 add
  // 35. ApDef and Dex do not grow.
  const float upFactor = (levelUpPower + troop.GetAddPower()) * 0.01f;
  total.Ap = RoundToInt(total.Ap + upFactor * base.Ap);
  total.Hp = RoundToInt((upFactor + (troop.nearHpAdd + troop.shouzujiahu) * 0.01f) * base.Hp + total.Hp);
  total.Atk = RoundToInt(total.Atk + base.Atk * (upFactor + troop.farAtkUp * 0.01f));
  total.Def = RoundToInt(upFactor * base.Def + total.Def);
}

void StatusC::CalcaulateEquipAdd() {
  // A hero's stat map holds its whole stats, so it stands in for most of the base block.
  BaseHData own = baseHData;
  float equipMove = 0, equipRange = 0, equipSpeed = 0;
  if (myEquipAddDict) {
    const PropDic& stats = HeroStats();
    own.Atk = RoundToInt(stats[PropType::Atk]);
    own.Def = RoundToInt(stats[PropType::Def]);
    own.Hp = RoundToInt(stats[PropType::Hp]);
    own.Ap = RoundToInt(stats[PropType::Ap]);
    own.ApDef = RoundToInt(stats[PropType::MDef]);
    own.Dex = RoundToInt(stats[PropType::Dex]);
    equipMove = (*myEquipAddDict)[PropType::Move] * 0.01f;
    equipRange = (*myEquipAddDict)[PropType::AtkRange] * 0.01f;
    equipSpeed = (*myEquipAddDict)[PropType::AtkCd] * 0.01f;
  }

  BaseHData& total = totalHData;
  // Assigned, not added: growth and factors from an earlier pass are discarded here, and
  // CalculateStatus applies them afresh.
  total.Atk = own.Atk + buffHData.Atk;
  total.Def = own.Def + buffHData.Def;
  total.Hp = own.Hp + buffHData.Hp;
  total.Ap = own.Ap + buffHData.Ap;
  total.ApDef = own.ApDef + buffHData.ApDef;
  total.Dex = own.Dex + buffHData.Dex;
  total.Move = own.Move + buffHData.Move + equipMove;
  total.AtkRange = own.AtkRange + buffHData.AtkRange + equipRange;

  const BaseSkillAttribute& bag = baseSkillAttr;
  const int haste = bag.gongsutisheng + bag.kuangreBuff + bag.jixiangongsuBuff + own.AtkSpeed_P + guangsujian +
                    troopAddAttri.bingxuejiahu;
  // Haste divides the cooldown: 1.5 seconds with 50 percent haste and nothing else become 1.0. The
  // result never falls below kMinAttackCD.
  total.AtkCd = std::max(own.AtkCd / (equipSpeed + 1 + haste * 0.01f - bag.canfeiDebuff * 0.01f), UnitC::kMinAttackCD);
}

const PropDic& StatusC::HeroStats() {
  if (!heroPropDict) {
    // Fetched on the first call only; later changes at the source are not seen while the map is
    // held.
    const int heroId = unitC_->UnitId;
    const bool isOpponent = unitC_->IsInPVP && myTeam == BattleTeam::RedTeam;
    heroPropDict = isOpponent
                       ? PropUtil::GetPVPHeroProp(*TempDataSave::Instance().GetHeroData(heroId, myTeam)->playerHeroData)
                       : PropUtil::GetHeroProp(heroId);
  } else if (PropDic& stats = *heroPropDict; stats[PropType::Hp] == 0) {
    // Zero hp marks a map without stats, so the base block fills it. The values are written into
    // the kept map, and later calls then find hp there.
    stats[PropType::Atk] = baseHData.Atk;
    stats[PropType::Def] = baseHData.Def;
    stats[PropType::Hp] = baseHData.Hp;
    stats[PropType::Ap] = baseHData.Ap;
    stats[PropType::MDef] = baseHData.ApDef;
    stats[PropType::Dex] = baseHData.Dex;
  }
  return *heroPropDict;
}

Vec3 StatusC::GetHitPos() const { return (HitTrans ? *HitTrans : GetNode()).Position() + kHitPointOffset; }

// Falls back to the unit's own node, so a model without an attack point can still shoot.
Ref<Node> StatusC::attackPoint() const { return attackPoint_ ? attackPoint_.Get() : &GetNode(); }

void StatusC::Pop(std::string text, const PopupStyle& style) const { Popup::Show(GetHitPos(), std::move(text), style); }

void StatusC::PlayOneOf(const std::vector<AudioClip>& clips) const {
  // A source of its own, so that sounds do not change the course of a battle.
  static RandomSource picks;
  if (!mySource || clips.empty()) return;
  mySource->loop = false;
  mySource->Play(clips[picks.Range(0, Count(clips))]);
}

void StatusC::UseModel(const AniToEvent& model) {
  if (model.uiPos) uiPos = model.uiPos;
  // The parent is set first because the offset is local to it. Without a uiPos in the model, the
  // hit point stays where the template put it.
  if (model.uiPos && HitTrans) {
    HitTrans->SetParent(uiPos);
    HitTrans->SetLocalPosition(kHitPointFromBar);
  }
  // Unlike uiPos, these are replaced outright: a model without a bullet or clips leaves the unit
  // with none.
  attackPrefab = model.attackPrefab;
  attackPoint_ = model.attackPoint;
  fiveHeadAtkPos = model.fiveHeadAtkPos;
  atkClips = model.atkClips;
  dieClips = model.dieClips;
  spawnClips = model.spawnClips;
  clickHeroClips = model.clickHeroClips;
  dragHeroClips = model.dragHeroClips;
}

}  // namespace gw
