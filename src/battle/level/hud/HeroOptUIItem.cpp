/*
 * Runs one hero slot through its states: waiting for a first call, on the field, and reviving.
 * Clicks, timers, skills and research all end in CallHero or CallSoldier, which change the counts
 * and the gold and then spawn the unit. Alive and dead soldiers are counted in the shared
 * FightHeroData, while the queue holds a waiting time for each dead one, so the two must change
 * together. Show must bind the entry before anything else is used, since the drawing and the
 * prices read it.
 */
#include "battle/level/hud/HeroOptUIItem.h"

#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/level/buildings/FactoryBuildC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/SkillUpUI.h"
#include "battle/units/HeroDragC.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "ui/Notices.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

using enum HeroBattleState;

// Places run from 0 to 19.
constexpr int kSquadPlaces = 20;
constexpr float kNextLessonSeconds = 1;

const cfg::Fight& Rules() { return *Config().FightBaseDic; }
int Gold() { return TempDataSave::Instance().startMineralNum; }
float Research(SciAttType kind) { return BattleLevel::Instance().Research(kind); }
// Draws from 1 to 100, the upper bound being excluded: 30 percent wins on 1 to 30, 0 never wins
// and 100 always does.
bool Roll(float percent) { return percent >= static_cast<float>(Random::Range(1, 101)); }

// The rules hold milliseconds, so 10000 gives 10 seconds; the world boss has its own time.
float HeroRevivalSeconds() {
  return static_cast<float>(BattleLevel::Instance().IsWorldBoss() ? Rules().XheroRise : Rules().HeroRise) / 1000;
}

float SoldierRevivalSeconds() {
  // The research is taken off in seconds: 8000 in the rules and a research of 1.5 leave 6.5
  // seconds.
  return static_cast<float>(Rules().SoldierRise) / 1000 - Research(SciAttType::SciAttType_112);
}

int FactoryPlaces() {
  int places = 0;
  for (const auto& building : MiGongManager::Instance().GetAllBuildCs()) {
    const Ref<FactoryBuildC> factory = building->GetComponent<FactoryBuildC>();
    // A factory being destroyed no longer counts, so the cap drops when it is next worked out.
    if (factory && factory->fightUp && !factory->isInDestroy) places += factory->Effect().val1;
  }
  return places;
}

void CountCalledSoldier() {
  ++TempDataSave::Instance().callNormalSoldierNum;
  TempDataSave::Instance().CheckCurSoldierTask();
}

void PointAtEmptySlot() {
  const auto slots = MiGongManager::Instance().GetAllEmptyBuildCs();
  if (!slots.empty()) GuideCtrl::CheckGuide(GuideStep::EmptySlot, slots.front()->Guide);
}

}  // namespace

GW_COMPONENT(HeroOptUIItem)

void HeroOptUIItem::Awake() {
  heroBg->SetListener(this, &HeroOptUIItem::OnHeroClick);
  soldierBg->SetListener(this, &HeroOptUIItem::OnSoldierClick);
  const Ref<PointerListener> head = heroBg->GetComponent<PointerListener>();
  head->onDown.Add(this, [this](const PointerEvent&) { OnHeroBgPointerDown(); });
  head->onDrag.Add(this, [this](const PointerEvent&) {
    // The head can be dragged before the unit is placed or after it is gone.
    if (HeroUnitC) HeroUnitC->heroDragC->OnClickHeroHeadDrag();
  });
  head->onUp.Add(this, [this](const PointerEvent&) {
    if (HeroUnitC) HeroUnitC->heroDragC->OnClickHeroHeadDragUp();
    HideSelectIcon();
  });
}

void HeroOptUIItem::OnHeroBgPointerDown() {
  // Only a living hero on the field can be picked up by its head.
  if (heroBattleState != Normal || !HeroUnitC || HeroUnitC->isDead) return;
  HeroUnitC->heroDragC->OnClickHeroHeadDragDown();
  selectIcon->SetActive(true);
}

void HeroOptUIItem::HideSelectIcon() { selectIcon->SetActive(false); }

void HeroOptUIItem::Show(Shared<FightHeroData> entry, HeroBattleState state) {
  fightHeroData = std::move(entry);
  heroBattleState = state;
  const pb::PlayerHeroData& hero = *fightHeroData->playerHeroData;
  heroIcon->SetSprite(AtlasController::GetSprite(AtlasType::HeroIcon, Config().GetCreature(hero.heroId)->Icon1));
  soldierIcon->SetSprite(AtlasController::GetSprite(AtlasType::SoldierIcon, Config().GetCreature(hero.solderId)->Icon));
  ShowHero();
  // This also draws the squad, so ShowSquad needs no call of its own here.
  RefreshSetHeroMax();
}

void HeroOptUIItem::ShowHero() {
  const TempDataSave& battle = TempDataSave::Instance();
  const int price = battle.GetCurActivateHero();
  const bool isWaiting = heroBattleState == WaitActivate, isReviving = heroBattleState == FuHuo;
  // Against the world boss a revival can't be bought; only the timer, research or a skill brings
  // the hero back.
  const bool canPayRevival = isReviving && !BattleLevel::Instance().IsWorldBoss();
  heroReAliveRoot->SetActive(isReviving);
  heroFirstAliveRoot->SetActive(isWaiting);
  heroCostBg->SetActive(isWaiting || canPayRevival);
  heroCostIcon1->SetActive(isWaiting && price > 0);
  heroCostIcon2->SetActive(canPayRevival);
  heroCostIcon3->SetActive(isWaiting && price == 0);
  heroCost1->SetText(price);
  // The base's level caps the heroes called: at level 3, with three called, the slots still
  // waiting are locked.
  lockObj->SetActive(isWaiting && battle.curActivateHeroNum >= battle.mainCityLv);
  sliderEnergy->SetActive(heroBattleState == Normal);
  // On the field the health comes through SetHp, so the bars are not reset here.
  if (heroBattleState == Normal) return;

  HideSelectIcon();
  sliderHp->SetFill(0);
  // A waiting hero previews the energy share given by the rules. The casts keep the division from
  // being cut to 0.
  sliderEnergy->SetFill(isWaiting ? static_cast<float>(Rules().Mana) / static_cast<float>(Rules().ManaMax) : 0);
  if (isReviving) ShowHeroRevival();
}

void HeroOptUIItem::ShowHeroRevival() {
  const float left = HeroRevivalSeconds() - heroFuhuoPassTime_;
  // Rounded up, so 0.2 seconds left still reads 1s.
  lbHeroReAliveCD->SetText(fmt::format("{}s", static_cast<int>(std::ceil(left))));
  ImgHeroReAliveCD->SetFill(left / HeroRevivalSeconds());
  heroCost2->SetText(HeroFuHuoCost());
}

void HeroOptUIItem::ShowSquad() {
  const bool isOut = heroBattleState == Normal;
  const int dead = fightHeroData->curDeadSoldierNum;
  curSoldierNum->SetText(fmt::format("{}/{}", fightHeroData->curAliveSoldierNum, curHeroSoldierNumMax));
  soldierReAliveNum->SetText(dead);
  soldierCost1->SetText(SoldierPrice());
  soldierFirstAliveRoot->SetActive(!isOut);
  curSoldierNumBg->SetActive(isOut);
  soldierReAliveNumBg->SetActive(isOut && !soldierFuhuoPassTimeList_.empty());
  soldierReAliveRoot->SetActive(isOut && !soldierFuhuoPassTimeList_.empty());
  soldierCostIcon1->SetActive(HasRoomInSquad());
  // Buying comes before reviving: the revival price shows only when the living and the dead fill
  // the cap.
  soldierCostIcon2->SetActive(!HasRoomInSquad() && dead > 0);
  soldierCostBg->SetActive(isOut && (HasRoomInSquad() || dead > 0));
}

void HeroOptUIItem::RefreshSetHeroMax() {
  // The cap is the hero's own maximum plus the research and the places of the standing factories,
  // for example 4 + 1 + 2 = 7.
  curHeroSoldierNumMax = TempDataSave::GetPVPHeroSoldierNumMax(*fightHeroData) +
                         RoundToInt(Research(SciAttType::SciAttType_120)) + FactoryPlaces();
  ShowSquad();
}

void HeroOptUIItem::SetHp(int curHp, int maxHp) {
  // The cast keeps the fraction; maxHp must not be 0.
  sliderHp->SetFill(static_cast<float>(curHp) / static_cast<float>(maxHp));
}

void HeroOptUIItem::OnHeroClick() {
  if (GuideCtrl::SaveGuide(GuideStep::CallHero)) {
    const auto nextLesson = [this] { GuideCtrl::CheckGuide(GuideStep::CallSoldier, &soldierBg->GetNode()); };
    TimeHelper::Invoke({this, nextLesson}, kNextLessonSeconds);
  }
  if (!BattleLevel::IsRunning()) return;
  if (heroBattleState == FuHuo && !BattleLevel::Instance().IsWorldBoss()) {
    if (Gold() < HeroFuHuoCost()) return ShowTip("复活所需金币不足");
    CallHero(HeroFuHuoCost(), Call::Revival);
  } else if (heroBattleState == WaitActivate) {
    const int price = TempDataSave::Instance().GetCurActivateHero();
    // The lock is judged by the icon as ShowHero last drew it, and it is reported before a lack of
    // gold.
    if (lockObj->ActiveSelf()) return ShowTip("升级基地可出战更多英雄");
    if (Gold() < price) return ShowTip("金币不足");
    CallHero(price, Call::First);
  }
}

void HeroOptUIItem::OnSoldierClick() {
  if (GuideCtrl::SaveGuide(GuideStep::CallSoldier)) TimeHelper::Invoke({this, PointAtEmptySlot}, kNextLessonSeconds);
  if (!BattleLevel::IsRunning() || heroBattleState != Normal) return;
  if (fightHeroData->curAliveSoldierNum >= curHeroSoldierNumMax) return ShowTip("该英雄召唤士兵已达上限");
  // With a cap of 6, 3 alive and 2 dead, a new soldier is bought; with 3 dead there is no room,
  // and the click revives instead.
  if (HasRoomInSquad()) {
    if (Gold() < SoldierPrice()) return ShowTip("购买士兵所需金币不足");
    return CallSoldier(SoldierPrice(), Call::First);
  }
  // Counted once before the loop, because each call spends gold and shortens the queue. With 50
  // gold, a cost of 20 and three dead, two revive and 10 gold is left.
  const int count = AffordableRevivals();
  if (count == 0) return ShowTip("复活士兵所需金币不足");
  for (int i = 0; i < count; ++i) {
    soldierFuhuoPassTimeList_.pop_front();
    CallSoldier(Rules().SoldierRiseCost, Call::Revival);
  }
}

void HeroOptUIItem::CallHero(int cost, Call call) {
  TempDataSave& battle = TempDataSave::Instance();
  MiGongManager& level = MiGongManager::Instance();
  // Read before the counter rises, since it picks the idle point: the first hero called gets point
  // 0.
  const size_t calledBefore = battle.curActivateHeroNum;
  // The state changes before the spawn, so that free soldiers called from its callback are drawn
  // as those of a hero on the field.
  heroBattleState = Normal;
  heroFuhuoPassTime_ = 0;
  if (call == Call::First) ++battle.curActivateHeroNum;
  fightHeroData->callIndex = battle.curActivateHeroNum;

  const auto callFreeSoldiers = [this, call] {
    if (call != Call::First) return;
    for (int i = RoundToInt(Research(SciAttType::SciAttType_125)); i > 0; --i) CallSoldier(0, Call::First);
  };
  // Past the end of the list the first point serves, so the list needs at least one entry.
  const Ref<Node> idlePoint = level.playerIdleObjs.at(calledBefore < level.playerIdleObjs.size() ? calledBefore : 0);
  level.SpawnHero(fightHeroData->heroId, level.playerBornTrans->Position(), idlePoint->Position(), BattleTeam::BlueTeam,
                  call == Call::SkillRevival, {this, callFreeSoldiers});
  BattleHud().ChangeMineralNum(-cost);
  BattleHud().InitHeroShow(true);
}

void HeroOptUIItem::CallSoldier(int cost, Call call) {
  if (call != Call::First) --fightHeroData->curDeadSoldierNum;
  // Counted as alive before the unit has loaded, so that quick clicks can't exceed the cap.
  ++fightHeroData->curAliveSoldierNum;
  BattleHud().ChangeMineralNum(-cost);
  ShowSquad();
  SpawnSoldier(call == Call::SkillRevival);
  // Only new soldiers count towards the task; revived ones do not.
  if (call == Call::First) CountCalledSoldier();
}

Task<> HeroOptUIItem::SpawnSoldier(bool isSkillFuHuo) {
  MiGongManager& level = MiGongManager::Instance();
  const int place = FreeSquadPlace();
  // A loading soldier is not yet among the spawned units. Its place is reserved until the wait
  // ends, or two soldiers called in one frame would get the same one.
  placesOnTheWay_.push_back(place);
  co_await level.SpawnSoldier(level.playerBornTrans->Position(), fightHeroData->playerHeroData->solderId,
                              fightHeroData->heroId, place, BattleTeam::BlueTeam, isSkillFuHuo);
  std::erase(placesOnTheWay_, place);
}

// Gives the lowest free place: with 0 and 2 on the field and 1 still loading it is 3. It gives -1
// when all are taken.
int HeroOptUIItem::FreeSquadPlace() const {
  std::vector<int> taken = placesOnTheWay_;
  for (const auto& soldier : BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(BattleTeam::BlueTeam).Soldiers()) {
    if (soldier && soldier->ownHeroUnitId == fightHeroData->heroId) taken.push_back(soldier->callIndex);
  }
  for (int place = 0; place < kSquadPlaces; ++place) {
    if (std::ranges::find(taken, place) == taken.end()) return place;
  }
  return -1;
}

bool HeroOptUIItem::HasRoomInSquad() const {
  // The dead keep their room, so a new soldier can't take the place of one who is still to revive.
  return fightHeroData->curAliveSoldierNum + fightHeroData->curDeadSoldierNum < curHeroSoldierNumMax;
}

int HeroOptUIItem::SoldierPrice() const {
  return Config().GetCreature(fightHeroData->playerHeroData->solderId)->Cost -
         RoundToInt(Research(SciAttType::SciAttType_111));
}

int HeroOptUIItem::HeroFuHuoCost() const {
  // Each second begun costs RiseCost: with 6.6 seconds left and a cost of 5 it is 7 * 5 = 35, and
  // it falls as the hero waits.
  return static_cast<int>(std::ceil(HeroRevivalSeconds() - heroFuhuoPassTime_)) * Rules().RiseCost;
}

int HeroOptUIItem::AffordableRevivals() const {
  const int dead = static_cast<int>(soldierFuhuoPassTimeList_.size());
  // A cost of 0 revives them all and must not reach the division.
  return Rules().SoldierRiseCost > 0 ? std::min(dead, Gold() / Rules().SoldierRiseCost) : dead;
}

// The squad falls with its hero.
void HeroOptUIItem::HeroDie() {
  heroBattleState = FuHuo;
  heroFuhuoPassTime_ = 0;
  // The living join the dead: 4 alive and 2 dead become 0 and 6.
  fightHeroData->curDeadSoldierNum += std::exchange(fightHeroData->curAliveSoldierNum, 0);
  // The queue is built anew, one entry for each dead soldier, so time already waited is lost. The
  // max keeps a negative count out of assign.
  soldierFuhuoPassTimeList_.assign(std::max(fightHeroData->curDeadSoldierNum, 0), 0);
  soldierCallByBuildNum_ = 0;
  ShowHero();
  ShowSquad();
}

void HeroOptUIItem::SoldierDie() {
  // HeroDie has already counted the whole squad as dead; a soldier falling after it must not be
  // counted twice.
  if (heroBattleState == FuHuo) return;
  // Lowered first, so that the fallen soldier's own room is free when QueueRevival checks the cap.
  --fightHeroData->curAliveSoldierNum;
  QueueRevival(0);
}

void HeroOptUIItem::SoldierJiaDie() {
  // The entry starts with its full time passed, so it revives as soon as it reaches the front of
  // the queue. The cap must already include the new place, or nothing is queued.
  if (heroBattleState != FuHuo && QueueRevival(SoldierRevivalSeconds())) ++soldierCallByBuildNum_;
}

bool HeroOptUIItem::QueueRevival(float secondsPassed) {
  // If the cap has shrunk below the squad, the fallen soldier is not queued and can't be revived.
  const bool hasRoom = HasRoomInSquad();
  if (hasRoom) {
    ++fightHeroData->curDeadSoldierNum;
    soldierFuhuoPassTimeList_.push_back(secondsPassed);
  }
  ShowSquad();
  return hasRoom;
}

void HeroOptUIItem::Update() {
  if (!BattleLevel::IsRunning() || TempDataSave::Instance().isInPvp) return;
  if (heroBattleState == FuHuo) StepHeroRevival();
  if (heroBattleState == Normal && !soldierFuhuoPassTimeList_.empty()) StepSoldierRevival();
}

void HeroOptUIItem::StepHeroRevival() {
  const BattleType mode = BattleLevel::Instance().battleWanfa;
  // In these modes the timer stands still, so the price of a revival does not fall either.
  if (mode == BattleType::Exp || mode == BattleType::Equip) return;
  heroFuhuoPassTime_ += Time::DeltaTime();
  heroFuhuoPassTime_ >= HeroRevivalSeconds() ? CallHero(0, Call::Revival) : ShowHeroRevival();
}

// Soldiers revive one after another.
void HeroOptUIItem::StepSoldierRevival() {
  const float total = SoldierRevivalSeconds();
  // Only the front entry gains time: with 6.5 seconds each, three fresh dead take 19.5 seconds in
  // all.
  const float passed = soldierFuhuoPassTimeList_.front() += Time::DeltaTime();
  ImgSoldierReAliveCD->SetFill((total - passed) / total);
  if (passed >= total) {
    // Taken off before the call, because ShowSquad reads the queue.
    soldierFuhuoPassTimeList_.pop_front();
    CallSoldier(0, Call::Revival);
    // A factory's soldier comes as a revival, which CallSoldier does not count for the task, so it
    // is counted here.
    if (soldierCallByBuildNum_ > 0) {
      --soldierCallByBuildNum_;
      CountCalledSoldier();
    }
  }
  // Worked out on each step, since the gold at hand changes how many can be paid for.
  soldierCost2->SetText(AffordableRevivals() * Rules().SoldierRiseCost);
}

bool HeroOptUIItem::PercentFuHuoHero() {
  // The research is a fraction: 0.3 becomes 30 percent. The state is checked before the roll.
  if (heroBattleState != FuHuo || !Roll(Research(SciAttType::SciAttType_130) * 100)) return false;
  CallHero(0, Call::Revival);
  return true;
}

void HeroOptUIItem::SkillPercentFuHuo(StatusC& fallen) {
  const int chance = fallen.baseSkillAttr.chongshengNew;
  if (chance <= 0 || !Roll(static_cast<float>(chance))) return;
  if (fallen.Unit()->Type == UnitType::FriendHero) {
    // The time is above 0 only while a fallen hero's timer has begun to run; both HeroDie and
    // CallHero reset it.
    if (heroFuhuoPassTime_ > 0) CallHero(0, Call::SkillRevival);
  } else if (heroBattleState == Normal && !soldierFuhuoPassTimeList_.empty()) {
    // The newest entry goes, so the front one keeps the time it has waited.
    soldierFuhuoPassTimeList_.pop_back();
    CallSoldier(0, Call::SkillRevival);
  }
}

void HeroOptUIItem::RefreshUpdateLvTimes(int offset, bool isShowUI) {
  CanUpdateLvTimes += offset;
  // Using up a pick passes a negative offset: from 2 pending, -1 leaves 1 and queues the screen
  // again. An offset of 0 queues nothing.
  if (offset != 0 && CanUpdateLvTimes > 0) MiGongUI::Instance()->SkillUpUI->QueueShow(fightHeroData->heroId, isShowUI);
}

}  // namespace gw
