// The timed statuses: control effects, stat raises and cuts, the size-up and the shield.
#include "battle/units/DamageMath.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "engine/core/Enums.h"
#include "engine/core/Wait.h"
#include "engine/navigation/NavAgent.h"

namespace gw {

using enum BuffType;

// One application of a status, with duration and amounts already adjusted by Shape. RunStatus
// takes it by value, as it goes on using it after ApplyBuff has finished.
struct StatusC::TimedStatus {
  BuffType type;
  Ref<StatusC> caster;
  float dur = 0;
  int amount = 0, amount2 = 0;
  Ref<Node> effectTemplate;
};

namespace {

// Clocks count steps of this length, not the time that has really passed.
constexpr float kStep = 0.1f;
constexpr int kWillpower = 100;  // the magic defence that wards off control
// Charm and fear bring a faster unit down to this speed and leave a slower one as it is.
constexpr float kControlledSpeed = 2;
constexpr float kFlightDistance = 4;
constexpr float kHarvesterSeconds = 2;
constexpr float kGrownScale = 1.2f;
constexpr int kGrownSplash = 50;

// Tenacity shortens what hinders; the caster's magicAddTime, or half of it, lengthens what helps.
enum class Length { Shortened, Lengthened, HalfLengthened };
// Head hangs the effect on uiPos, Feet and Chest on EffectRoot, with Chest raised, and Root on the
// unit's own node.
enum class Anchor { Head, Feet, Chest, Root };

struct Rule {
  BuffType type;
  Length length;
  bool isScaled = false;           // the amount grows with the caster's skill power
  // When null, the isActive flag of the status's clock serves instead; MarkOf makes that choice.
  bool StatusC::* mark = nullptr;  // where others read that it is active
  Anchor anchor = Anchor::Head;
};

// A kind needs a row here to be applied at all, as ApplyBuff drops the others. BuffDownMove has
// one for its length and anchor, although it runs through OnDownMove.
constexpr Rule kRules[] = {
    {.type = BuffWuDi, .length = Length::HalfLengthened, .mark = &StatusC::wudi},
    {.type = BuffStun, .length = Length::Shortened, .mark = &StatusC::stun},
    {.type = BuffAddAtkDef, .length = Length::HalfLengthened, .isScaled = true},
    {.type = BuffSilence, .length = Length::Shortened, .mark = &StatusC::silence},
    {.type = BuffUpDef, .length = Length::Lengthened, .isScaled = true},
    {.type = BuffDownMove, .length = Length::Shortened},
    {.type = BuffUpAp, .length = Length::Lengthened, .isScaled = true},
    {.type = BuffUpMove, .length = Length::Lengthened},
    {.type = BuffUpAtk, .length = Length::Lengthened, .isScaled = true},
    {.type = BuffDownAtkRange, .length = Length::Shortened},
    {.type = BuffUpHeroApAtk, .length = Length::Lengthened, .isScaled = true},
    {.type = BuffDownAtk, .length = Length::Shortened},
    {.type = BuffChanrao, .length = Length::Shortened, .anchor = Anchor::Root},
    {.type = BuffDownDef, .length = Length::Shortened, .isScaled = true},
    {.type = BuffUpKuangRe, .length = Length::Lengthened},
    {.type = BuffKongJu, .length = Length::Shortened, .mark = &StatusC::isKongju},
    {.type = BuffMeiHuo, .length = Length::Shortened, .mark = &StatusC::isMeihuo},
    {.type = BuffMaBi, .length = Length::Shortened, .mark = &StatusC::mabi, .anchor = Anchor::Feet},
    {.type = BuffUpJiXianGongSu, .length = Length::Lengthened},
    {.type = BuffUpHpAtk, .length = Length::Lengthened, .isScaled = true},
    {.type = BuffDownAtkCd, .length = Length::Lengthened},
    {.type = BuffDownAtkPer, .length = Length::Lengthened},
    {.type = BuffBig, .length = Length::Lengthened, .isScaled = true, .anchor = Anchor::Chest},
    {.type = BuffXinLinZhiHuo, .length = Length::Lengthened, .anchor = Anchor::Chest},
    {.type = BuffHeartControl, .length = Length::Shortened, .mark = &StatusC::isHeartControl},
    {.type = BuffHuDun, .length = Length::Lengthened, .anchor = Anchor::Chest},
};

// Null for a kind that is no timed status.
const Rule* RuleOf(BuffType type) {
  const Rule* rule = std::ranges::find(kRules, type, &Rule::type);
  return rule == std::end(kRules) ? nullptr : rule;
}

// What a status adds while it lasts. It is worked out once, so that its end takes back exactly that.
struct StatChange {
  // Called with +1 at the start and -1 at the end. The totals are recalculated both times, since
  // the changes go into buffHData and the skill attributes.
  void Apply(StatusC& unit, int sign) const {
    unit.buffHData.Atk += sign * atk;
    unit.buffHData.Def += sign * def;
    unit.buffHData.Ap += sign * ap;
    unit.buffHData.Move += sign * move;
    unit.buffHData.AtkRange += sign * range;
    unit.baseSkillAttr.xuruoDebuff += sign * weakness;
    if (passive) unit.baseSkillAttr.*passive += sign * points;
    unit.CalculateStatus(false, true);
  }

  float atk = 0;
  int def = 0;
  float ap = 0, move = 0, range = 0, weakness = 0;
  // Points to the skill attribute that `points` is added to; null when the status touches none.
  int BaseSkillAttribute::* passive = nullptr;
  int points = 0;
};

// None for a status that only sets its mark.
std::optional<StatChange> ChangeOf(BuffType type, const StatusC& unit, const StatusC& caster, int amount, int amount2) {
  using Bag = BaseSkillAttribute;
  // Used where the bonus must be a whole number: 20 percent of 133 Ap is 26.6 and counts as 27.
  // BuffUpAtk, by contrast, keeps its fraction.
  const auto whole = [](float value) { return static_cast<float>(RoundToInt(value)); };
  const BaseHData& base = unit.baseHData;
  const auto a = static_cast<float>(amount);
  switch (type) {
    case BuffAddAtkDef: return StatChange{.atk = a, .def = amount};
    case BuffUpDef: return StatChange{.def = amount};
    case BuffUpAp: return StatChange{.ap = whole(base.Ap * a / 100)};
    case BuffUpMove: return StatChange{.move = a};
    case BuffUpAtk: return StatChange{.atk = base.Atk * a / 100};
    case BuffDownAtkRange: return StatChange{.range = -a};
    // Takes the caster's total Ap, not the unit's own, and turns a share of it into the unit's
    // attack.
    case BuffUpHeroApAtk: return StatChange{.atk = whole(caster.totalHData.Ap * a / 100)};
    case BuffDownAtk: return StatChange{.atk = -(base.Atk * a / 100)};
    case BuffDownDef: return StatChange{.def = -DamageMath::Scale(base.Def, amount)};
    case BuffUpKuangRe: return StatChange{.passive = &Bag::kuangreBuff, .points = amount};
    case BuffKongJu:
    // Worked out from the speed at the start: 5 gives -3 and so leaves 2, while 1.5 gives 0 and
    // stays 1.5.
    case BuffMeiHuo: return StatChange{.move = -std::max(unit.totalHData.Move - kControlledSpeed, 0.0f)};
    case BuffUpJiXianGongSu: return StatChange{.passive = &Bag::jixiangongsuBuff, .points = amount};
    // The fraction is cut off: 3 percent of 1250 hp is 37.5 and adds 37 attack.
    case BuffUpHpAtk: return StatChange{.atk = std::trunc(unit.totalHData.Hp * 0.01f * a)};
    case BuffDownAtkCd: return StatChange{.passive = &Bag::canfeiDebuff, .points = amount};
    case BuffDownAtkPer: return StatChange{.weakness = a * 0.01f};
    case BuffBig: return StatChange{.atk = a, .passive = &Bag::aoeAtkPercent, .points = kGrownSplash};
    // The first amount is a percentage of base attack, the second a flat defence.
    case BuffXinLinZhiHuo: return StatChange{.atk = base.Atk * a / 100, .def = amount2};
    // An empty change is not the same as none: Apply still recalculates the totals when the shield
    // comes and goes.
    case BuffHuDun: return StatChange{};
    default: return std::nullopt;
  }
}

// Silence, BuffMaBi and BuffHeartControl are refused without a popup.
void ShowImmunity(const StatusC& unit, BuffType type) {
  if (type == BuffStun || type == BuffMeiHuo || type == BuffKongJu) unit.Pop("免疫", Popup::kNoEffect);
  if (type == BuffChanrao || type == BuffDownMove) unit.Pop("免疫", {1.2f, Popup::kGrey});
}

}  // namespace

// An absent effect is no obstacle: the status then runs without a visual. The caster and the kind
// are checked after the load, because Shape dereferences both the caster and the rule.
Task<> StatusC::ApplyBuff(Ref<StatusC> magicer, int statId, float dur, int amount, int amount2, float dafashiUp) {
  if (isDead) co_return;
  const auto type = static_cast<BuffType>(statId);
  const Ref<Node> effectTemplate = co_await SpawnPlayerC::GetSkillPerfab(EnumName(type));
  if (!magicer || !RuleOf(type)) co_return;

  TimedStatus status = Shape(type, *magicer, dur, amount, amount2, dafashiUp);
  status.effectTemplate = effectTemplate;
  if (type == BuffDownMove) {
    OnDownMoveBuff(effectTemplate, status.amount, status.dur);
  } else {
    RunStatus(status);
  }
}

void StatusC::ApplyShouGeZheBuff(Ref<StatusC> user) {
  constexpr std::array kinds{BuffStun, BuffMeiHuo, BuffKongJu, BuffChanrao};
  if (isDead) return;
  // The draw runs from 1 to 4 and is shifted to an index from 0 to 3. All four kinds are shortened
  // by tenacity, so with a renxing of 25 the two seconds become 1.5.
  const BuffType kind = kinds[Random::Range(1, Count(kinds) + 1) - 1];
  ApplyBuff(std::move(user), static_cast<int>(kind), kHarvesterSeconds, 0, 0, 1);
}

// Needs a kind that has a rule. Tenacity is read from this unit, and everything that strengthens
// the status from the caster.
StatusC::TimedStatus StatusC::Shape(BuffType type, StatusC& caster, float dur, int amount, int amount2,
                                    float dafashiUp) const {
  const Rule& rule = *RuleOf(type);
  const BaseSkillAttribute& bag = caster.baseSkillAttr;
  switch (rule.length) {
    case Length::Shortened: dur = dur * (100 - baseSkillAttr.renxing) / 100; break;
    case Length::Lengthened: dur += bag.magicAddTime; break;
    case Length::HalfLengthened: dur += bag.magicAddTime / 2; break;
  }

  // Added before the scaling and so scaled along with the rest: 20 plus 5 at a factor of 1.5 gives
  // 37.5, cut to 37.
  if (type == BuffAddAtkDef) amount += bag.shengqianghua;
  if (rule.isScaled) amount = Truncate(dafashiUp * amount);
  if (type == BuffHuDun) {
    const double water = 1 + caster.magicUpList.at(static_cast<size_t>(Elementala::Water)) / 100.0;
    // The shield's rule is not scaled, so dafashiUp enters only here. With 200 Ap, amount2 50,
    // amount 100, a water bonus of 50 and a factor of 1, the shield is (100 + 100) * 1.5 = 300.
    amount = Truncate((static_cast<double>(caster.totalHData.Ap * amount2) * 0.01 + amount) * water * dafashiUp);
  }
  return {type, &caster, dur, amount, amount2};
}

// Applying an active status again only restarts its clock: the first duration and amount stay.
Task<> StatusC::RunStatus(TimedStatus status) {
  const BuffType type = status.type;
  if (IsImmuneTo(type, *status.caster)) co_return ShowImmunity(*this, type);
  // A reference to the unit's own clock, not a copy: setting it to 0 here also rewinds the loop of
  // the run that is already under way.
  float& elapsed = statuses_[static_cast<size_t>(type)].seconds;
  elapsed = 0;
  // The old value tells whether another run is active. If so this one must stop below, or the stat
  // change would be added a second time.
  const bool wasActive = std::exchange(MarkOf(type), true);
  // Stands before the early return, so a renewed shield is granted again although its status is
  // not started anew.
  if (type == BuffHuDun) GrantShield(status.amount);
  if (wasActive) co_return;

  const Ref<Node> effect = ShowStatusEffect(type, status.effectTemplate);
  const std::optional<StatChange> change = ChangeOf(type, *this, *status.caster, status.amount, status.amount2);
  if (change) change->Apply(*this, +1);
  BeginStatus(status);

  // The test includes equality, so even a duration of 0 lasts one step. Death ends the status at
  // the next step, and so does a used-up shield, and the change is still taken back.
  while (elapsed <= status.dur && !isDead && (type != BuffHuDun || HuDunHp() > 0)) {
    co_await WaitSeconds(kStep);
    elapsed += kStep;
    // The growth compounds: from scale 1 the first step gives 1.1 and the second 1.1 * 1.2 = 1.32,
    // which is past the limit and stops it.
    if (type == BuffBig && GetNode().LocalScale().x < kGrownScale)
      GetNode().SetLocalScale(GetNode().LocalScale() * (1 + elapsed));
  }

  if (type == BuffHuDun) ClearShield();
  if (change) change->Apply(*this, -1);
  MarkOf(type) = false;
  if (effect) effect->Destroy();
  if (type == BuffBig) ShrinkBack();
}

// Walking orders are given once, at the start. UnitC::IsInControl then keeps a charmed or
// frightened unit in its Move state without giving it another goal.
void StatusC::BeginStatus(const TimedStatus& status) {
  const bool canWalk = myAgent && myAgent->IsEnabled();
  switch (status.type) {
    case BuffAddAtkDef: Pop(fmt::format("+{}", status.amount), {1.2f, Popup::kYellow}); break;
    case BuffHuDun: Pop(fmt::format("护盾{}", status.amount), Popup::kHeal); break;
    case BuffMeiHuo:
      // The caster's position at this moment; the goal does not follow a caster who moves on.
      if (canWalk) myAgent->SetDestination(status.caster->GetNode().Position());
      break;
    case BuffKongJu:
      // Flight leads backward from the unit's own facing, wherever the caster stands.
      if (canWalk && !isDead) myAgent->SetDestination(GetNode().Position() - kFlightDistance * GetNode().Forward());
      break;
    default: break;
  }
}

// Brings the size down by 0.1 per step: from 1.32 over 1.22, 1.12 and 1.02 to exactly 1, which the
// last line sets.
Task<> StatusC::ShrinkBack() {
  for (float scale = GetNode().LocalScale().x; scale > 1; scale -= kStep) {
    GetNode().SetLocalScale(Vec3(scale));
    co_await WaitSeconds(kStep);
  }
  GetNode().SetLocalScale(Vec3(1));
}

// Unlike the other statuses, a slow takes the duration of its latest application.
void StatusC::OnDownMoveBuff(Ref<Node> effectTemplate, int amount, float dur) {
  if (xingzhe != 0) return ShowImmunity(*this, BuffDownMove);
  // This clock counts down, whereas RunStatus counts up. A renewal overwrites what is left, even
  // with a shorter time, and the running loop reads the new value.
  statuses_[static_cast<size_t>(BuffDownMove)].seconds = dur;
  // While a slow is active its first amount stays in force, and only the time is renewed.
  if (!HasStatus(BuffDownMove)) OnDownMove(std::move(effectTemplate), amount);
}

Task<> StatusC::OnDownMove(Ref<Node> effectTemplate, int amount) {
  StatusClock& clock = statuses_[static_cast<size_t>(BuffDownMove)];
  const Ref<Node> effect = ShowStatusEffect(BuffDownMove, effectTemplate);
  const StatChange change{.move = -static_cast<float>(amount)};
  // Set before the first wait, so that an application arriving meanwhile finds the slow active and
  // does not start another loop.
  clock.isActive = true;
  change.Apply(*this, +1);
  while (clock.seconds > 0 && !isDead) {
    co_await WaitSeconds(kStep);
    clock.seconds -= kStep;
  }
  change.Apply(*this, -1);
  clock.isActive = false;
  if (effect) effect->Destroy();
}

// A caster with tulongzhe breaks through the resistance to the control effects, but not through
// the refusals of BuffSilence and BuffChanrao.
bool StatusC::IsImmuneTo(BuffType status, const StatusC& caster) const {
  // The caster's mochuan is deducted first: a magic defence of 130 against 40 leaves 90, which
  // does not resist.
  const bool resists = jingshenmainyi || feishenwu || isBuild || wanglingdanwei ||
                       totalHData.ApDef - caster.baseSkillAttr.mochuan >= kWillpower;
  switch (status) {
    case BuffStun:
    case BuffMaBi: return !caster.tulongzhe && resists;
    // Charm and fear exclude each other: whichever came first blocks the other, as both steer the
    // same agent.
    case BuffMeiHuo: return !caster.tulongzhe && (resists || isKongju);
    case BuffKongJu: return !caster.tulongzhe && (resists || isMeihuo);
    case BuffHeartControl: return !caster.tulongzhe && (resists || isBoss || isKongju);
    case BuffSilence: return isBuild;
    case BuffChanrao: return xingzhe > 0 || isBuild || feishenwu;
    default: return false;
  }
}

// Needs a kind with a rule. It returns a reference because RunStatus both reads and sets the mark
// through it.
bool& StatusC::MarkOf(BuffType status) {
  const auto mark = RuleOf(status)->mark;
  return mark ? this->*mark : statuses_[static_cast<size_t>(status)].isActive;
}

// The rule is tested first because MarkOf dereferences it; a kind without one counts as not
// active. The cast only serves to read the flag.
bool StatusC::HasStatus(BuffType status) const { return RuleOf(status) && const_cast<StatusC*>(this)->MarkOf(status); }

Ref<Node> StatusC::ShowStatusEffect(BuffType status, Ref<Node> effectTemplate) {
  if (!effectTemplate) return {};
  const Anchor anchor = RuleOf(status)->anchor;
  const Ref<Node> holder = anchor == Anchor::Head ? uiPos : EffectRoot;
  // Falls back to the unit's own node when the chosen holder is absent. The caller keeps the clone
  // and destroys it when the status ends.
  const Ref<Node> effect = effectTemplate->Clone({holder && anchor != Anchor::Root ? holder : &GetNode()});
  effect->SetLocalPosition({0, anchor == Anchor::Chest ? 1.25f : 0, 0});
  return effect;
}

}  // namespace gw
