// The model, its animations, the health bar and the disposal of the body.
#include "battle/units/BattleLevel.h"
#include "battle/units/HealthBar.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Wait.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Templates.h"
#include "player/TempDataSave.h"
#include "ui/AnimationRelays.h"

namespace gw {

namespace {

// Added to the length of the death clip before the node goes: a 1.2-second clip leaves the body
// for 1.7 seconds.
constexpr float kCorpseSeconds = 0.5f;
constexpr Vec3 kSmallBarScale{0.8f, 1, 1};

// These lock the unit while they play.
bool IsOneShot(std::string_view name) {
  constexpr std::string_view names[] = {"attack", "attack1", "attack2", "attack3", "attack4", "skill", "dead", "hurt"};
  return std::ranges::count(names, name);
}

// In PvP a real hero of RedTeam gets RedHeroHealthBar, elsewhere HeroHealthBar; monsters are
// settled first, whatever their team.
std::string BarAddress(const UnitC& unit) {
  if (unit.IsMonster()) return unit.Type == UnitType::EnermyBoss ? "BossHealthBar" : "MonsterHealthBar";
  const bool isOpponent = TempDataSave::Instance().isInPvp && unit.Team() == BattleTeam::RedTeam;
  return fmt::format("{}{}HealthBar", isOpponent ? "Red" : "", unit.IsRealHero() ? "Hero" : "Soldier");
}

}  // namespace

// The components are looked up once and kept, so a new model must come in through here, and never
// as null.
void UnitC::SetModel(Ref<Node> model) {
  modelObj = std::move(model);
  clipPlayer_ = modelObj->GetComponentInChildren<ClipPlayer>();
  spineEventHandler_ = modelObj->GetComponent<SpineEventHandler>();
  spriteRendererEventHandle_ = modelObj->GetComponentInChildren<SpriteAnimator>();
}

// Only x decides the side, and a point at the unit's own x leaves the facing alone. Turning flips
// x and z together, a half turn about the vertical axis: with modelScale 2, a point to the left
// gives (-2, 2, -2).
void UnitC::CheckFaceDirToPoint(Vec3 point) {
  if (CurAnimDuration > 0 || !modelObj || point.x == Position().x) return;
  const float mirrored = point.x > Position().x ? modelScale : -modelScale;
  const Vec3 scale{mirrored, modelScale, mirrored};
  // Comes before the early return below, so the effect is aligned even when the model already
  // faces the right way.
  if (cavalryMoveEff && cavalryMoveEff->LocalScale() != scale) cavalryMoveEff->SetLocalScale(scale);

  const Vec3 before = modelObj->LocalScale();
  if (before == scale) return;
  modelObj->SetLocalScale(scale);
  // A one-shot animation that has lost its lock must not strike a second time.
  if ((before.x > 0) != (scale.x > 0) && clipPlayer_ && clipPlayer_->IsLooping()) clipPlayer_->Restart();
}

std::string_view UnitC::AnimNameOf(UnitState state) const {
  switch (state) {
    case UnitState::Idle: return "idle";
    case UnitState::SkillAttack: return Type == UnitType::FriendHero ? "skill" : "attack";
    case UnitState::NormalAttack: return "attack";
    case UnitState::Move: return "move";
    case UnitState::Hit: return "hurt";
    case UnitState::Dead: return "dead";
  }
  return {};
}

// The result tells whether the clip for this state carries the event, without which the action
// would never fire.
bool UnitC::SetAttackEventHandle(Callback<> action, UnitState state) {
  if (spineEventHandler_) {
    spineEventHandler_->SetEventHandle([action](const std::string& event) {
      if (event == "attack") action();
    });
    return clipPlayer_->HasEvent(AnimNameOf(state), "attack");
  }
  if (!spriteRendererEventHandle_) return false;
  spriteRendererEventHandle_->attckAction = std::move(action);
  return clipPlayer_->HasEvent(AnimNameOf(state), "AttackEvent");
}

void UnitC::SetStateAndAnim(UnitState state) {
  SetUnitState(state);
  PlayAnim(state);
}

// While a one-shot runs, calls are dropped, a death included; isDead then stays false, so a later
// call can still start it. Once isDead is set, nothing else plays.
void UnitC::PlayAnim(UnitState state, std::string_view toAnimName) {
  if (CurAnimDuration > 0 || isDead) return;
  isDead = state == UnitState::Dead;
  if (!modelObj) {
    // Without a model no clip will end and lead to the disposal, so the node goes at once.
    if (isDead) GetNode().Destroy();
    return;
  }
  const bool isNamed = !toAnimName.empty() && toAnimName != "0";
  const bool isLoop = state == UnitState::Idle || state == UnitState::Move;
  // Only a loop is left to run on: a swing that did not start over would never reach its event.
  if (isNamed || !isLoop || AnimName != AnimNameOf(state)) StartAnim(isNamed ? toAnimName : AnimNameOf(state), state);
}

void UnitC::StartAnim(std::string_view name, UnitState state) {
  // Noted even when the clip turns out to be missing, so PlayAnim does not ask for an absent loop
  // again on each call.
  AnimName = name;
  const bool isLoop = state == UnitState::Idle || state == UnitState::Move;
  const bool exists = !clipPlayer_ || clipPlayer_->Play(name, isLoop);
  if (state == UnitState::Dead) statusC->PlayOneOf(statusC->dieClips);
  if (state == UnitState::NormalAttack) statusC->PlayOneOf(statusC->atkClips);
  if (!IsOneShot(name)) return;

  if (!exists) {
    // A frame-animated model may do without a swing clip, but never without its death.
    if (spineEventHandler_) return Log::Error("模型 {} 不存在一次性动画 {}", modelObj->name, name);
    if (name == "dead") Log::Error("模型 {} 不存在动画 {}", modelObj->name, name);
    return;
  }
  // While this is positive the unit neither turns nor starts another animation through PlayAnim.
  // Without a clip player it is 0, which locks nothing but still lets a death go on to the
  // disposal.
  CurAnimDuration = clipPlayer_ ? clipPlayer_->Duration(name) : 0;
  if (name != "dead") return;
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
  HideHealthBar();
  SetDeadDispose(CurAnimDuration);
}

Task<> UnitC::SetDeadDispose(float seconds) {
  co_await WaitSeconds(seconds);
  co_await WaitSeconds(kCorpseSeconds);
  GetNode().Destroy();
  if (!TempDataSave::Instance().isInPvp) RollRevival();
}

Task<> UnitC::InitUnitHealthBar() {
  const Ref<Node> original = co_await LoadTemplate(BarAddress(*this));
  if (!original) co_return;
  const Ref<Node> bar = original->Clone({BattleLevel::Instance().UIPlaceObj});
  bar->SetLocalScale(IsRealHero() ? Vec3(1) : kSmallBarScale);
  // Hidden until ShowHealthBar decides. If the template fails to load, myProgress stays empty,
  // which the bar's methods check for.
  bar->SetActive(false);
  myProgress = bar->GetComponent<HealthBar>();
  myProgress->Follow(statusC->uiPos ? statusC->uiPos.Get() : &GetNode());
  InitUnitHealthBarAfter();
}

// hpPercent is a fraction, with 1 for full health. A soldier at 1 shows no bar, at 0.6 a bar
// filled to 0.6, and at 0 none again.
void UnitC::ShowHealthBar(float hpPercent) {
  if (IsDown()) return HideHealthBar();
  if (myProgress) {
    // A real hero's bar always shows, and the hero fills it itself.
    myProgress->SetActive(hpPercent > 0 && (hpPercent != 1 || IsRealHero()));
    if (!IsRealHero()) myProgress->SetFill(hpPercent);
  }
  BattleLevel& level = BattleLevel::Instance();
  if (Type == UnitType::EnermyBoss && level.IsWorldBoss()) level.ShowBossHealthBar(hpPercent, statusC->characterName);
}

void UnitC::HideHealthBar() {
  if (myProgress) myProgress->SetActive(false);
}

}  // namespace gw
