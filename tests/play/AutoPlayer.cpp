/*
 * Plays a battle through the interface as a person would, with taps and drags, so that tests can
 * run whole levels. EnterLevel() sets up the battle and waits for its scene, and PlayToTheEnd() or
 * PlayUntil() then loops: pick an offered skill, take one turn, and step on for up to half a
 * second. The counter turn_ shares the turns out between calling troops, building and sending
 * heroes to the enemy. Taps let frames pass, so the battle may pause or end between two of them,
 * and many steps check for that again. If a battle does not end in time, DescribeBattle() puts its
 * state into the error.
 */
#include "tests/play/AutoPlayer.h"

#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/WaveSchedule.h"
#include "battle/level/buildings/BuildC.h"
#include "battle/level/buildings/BuildManager.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/WorldFollower.h"
#include "player/TempDataSave.h"

namespace gw {
namespace {

constexpr float kTurnSeconds = 0.5f;
// Enemies nearer to the city than this are met; a hero this near to them needs no order.
constexpr float kAlarmDistance = 16, kFightingDistance = 5;
// The part of the canvas that the HUD leaves free.
constexpr Rect kClearView{{-620, -280}, {700, 380}};

Vec2 CenterOfBox(Node& node) { return Box::Of(node).WorldRect().Center(); }

// A chest's guards keep to their post, and need not be fought.
Ref<UnitC> NearestEnemy(Vec3 to, bool isGuardLeftOut = false) {
  auto enemies = BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(BattleTeam::RedTeam).Units();
  if (isGuardLeftOut) {
    std::erase_if(enemies, [](const Ref<UnitC>& unit) {
      const Ref<MonsterUnitC> monster = unit.As<MonsterUnitC>();
      return monster && monster->challengePosC;
    });
  }
  const auto distance = [to](const Ref<UnitC>& unit) { return GroundDistance(unit->GetNode().Position(), to); };
  // The minimum of an empty range is undefined, so that case is answered first.
  return enemies.empty() ? Ref<UnitC>() : std::ranges::min(enemies, {}, distance);
}

std::string Describe(UnitC& unit) {
  const Vec3 at = unit.Position();
  std::string line = fmt::format("\n  {} {} at ({:.1f}, {:.1f}) hp {} state {} active {}", unit.UnitId,
                                 static_cast<int>(unit.Type), at.x, at.z, unit.statusC->curHp(),
                                 static_cast<int>(unit.unitState()), unit.GetNode().ActiveInHierarchy());
  if (unit.AttackTarget) {
    line += fmt::format(" target {} {:.1f} away", unit.AttackTarget->name,
                        GroundDistance(at, unit.AttackTarget->Position()));
  }
  if (unit.AttackBuild) {
    // A unit that stands further away than the reach shown here, its range plus the building's
    // radius, cannot hit yet.
    line += fmt::format(" building {} {:.1f} away, reach {:.1f}", unit.AttackBuild->GetNode().name,
                        GroundDistance(at, unit.AttackBuild->GetNode().Position()),
                        unit.AttackRange + unit.AttackBuild->Radius);
  }
  // Near zero means that the unit stands on the mesh. The words are missing if there is no
  // walkable ground within 10.
  if (const std::optional<Vec3> ground = Navigation::NearestWalkable(at, 10)) {
    line += fmt::format(" off the mesh by {:.2f}", GroundDistance(at, *ground));
  }
  line += fmt::format(" range {:.1f} warn {:.1f}", unit.AttackRange, unit.WarnRange);
  if (unit.navMeshAgent) {
    NavAgent& agent = *unit.navMeshAgent;
    const Vec3 goal = agent.Destination();
    line += fmt::format(" goal ({:.1f}, {:.1f}) speed {:.1f} on {}", goal.x, goal.z, agent.speed, agent.IsEnabled());
    if (agent.IsEnabled()) {
      const NavPath path = agent.CalculatePath(goal);
      line +=
          fmt::format(" path {} left {:.2f} search {} corners {} ends {:.2f} from goal",
                      static_cast<int>(agent.PathStatus()), agent.RemainingDistance(), static_cast<int>(path.status),
                      path.corners.size(), path.corners.empty() ? -1.0f : GroundDistance(path.corners.back(), goal));
    }
  }
  line += fmt::format(" anim {} {:.2f}/{:.2f} ready {}", unit.AnimName, unit.CurAnimPassTime, unit.CurAnimDuration,
                      unit.isCanNormal);
  if (const auto* monster = dynamic_cast<const MonsterUnitC*>(&unit)) {
    line += fmt::format(" wave {} path done {} guard {}", monster->OwnedFormWave, monster->IsMoveOverPath(),
                        static_cast<bool>(monster->challengePosC));
  }
  return line;
}

// What keeps a battle from ending, for the message of a test that waited in vain.
std::string DescribeBattle() {
  const BattleLevel* level = BattleLevel::IfExists();
  if (!level) return "There is no battle.";
  // The cast is not checked, so a level that is running must be a MiGongManager.
  const auto& manager = static_cast<const MiGongManager&>(*level);
  std::string text = fmt::format("Waves over {}, pending spawns {}, time scale {}, wave {}, city hp {}.",
                                 manager.waveSchedule->IsOver(), level->spawnPlayerC->PendingSpawns(), Time::Scale(),
                                 MiGongUI::Instance()->BattleMainUI->CurWave, manager.MainCity()->CurHp);
  text += "\nBuildings:";
  for (const Ref<BuildC>& building : BuildManager::Instance()->Buildings()) {
    const Vec3 at = building->GetNode().Position();
    // A defence of -1 marks a building that has no fightUp.
    text += fmt::format("\n  {} at ({:.1f}, {:.1f}) hp {}/{} defence {}", building->GetNode().name, at.x, at.z,
                        building->CurHp, building->HpMax, building->fightUp ? building->fightUp->DefBuild : -1);
  }
  for (const BattleTeam team : {BattleTeam::RedTeam, BattleTeam::BlueTeam}) {
    text += team == BattleTeam::RedTeam ? "\nEnemies:" : "\nOurs:";
    for (const Ref<UnitC>& unit : level->spawnPlayerC->GetSpawnUnit(team).Units()) text += Describe(*unit);
  }
  return text;
}

}  // namespace

BattleMainUI& AutoPlayer::Hud() { return *MiGongUI::Instance()->BattleMainUI; }
Ref<Node> AutoPlayer::MainCity() { return &BattleLevel::Instance().spawnPlayerC->mainCity->GetNode(); }
int AutoPlayer::Gold() { return TempDataSave::Instance().startMineralNum; }

// Asked in every frame, so it spares the search of the whole scene while the fight goes on.
bool AutoPlayer::IsOver() { return !BattleLevel::IsRunning() && (IsShown("WinUI") || IsShown("FailUI")); }

void AutoPlayer::EnterLevel(int levelId, bool isHard) {
  // The choice of level is carried over to the new scene by TempDataSave, so it is filled in
  // before the switch.
  TempDataSave& battle = TempDataSave::Instance();
  battle.PrepareBattle(levelId, Config().GetMigongDataById(levelId)->LevelType,
                       isHard ? FormationType::pveDiff : FormationType::Pve);
  if (isHard) {
    battle.pveNandu = battle.dungeonsType = 1;
    battle.isFirstPass = true;
  }
  Notify(UINotifEnum::CLOSE_DUNGEONS_PANEL);
  Notify(UINotifEnum::CLOSE_MAIN_PANEL);
  SwitchScene(kBattleScene);
  WaitForScene();
}

bool AutoPlayer::PlayToTheEnd(float maxSeconds) {
  // The condition is the end of the battle itself, so a false result means that the time ran out.
  // The return value tells a victory from a defeat.
  if (!PlayUntil([this] { return IsOver(); }, maxSeconds))
    throw std::runtime_error("The battle did not end. " + DescribeBattle());
  return IsShown("WinUI");
}

bool AutoPlayer::PlayUntil(const std::function<bool()>& condition, float maxSeconds) {
  // The deadline uses unscaled time, so a battle that stands still at scale 0 also runs into it.
  const double deadline = Time::UnscaledNow() + maxSeconds;
  // The condition is asked before the end of the battle is, so one that comes true together with
  // the end still counts as met.
  while (!condition()) {
    if (IsOver() || Time::UnscaledNow() > deadline) return false;
    PickSkills();
    // In a battle against another player no turns are taken, but skills are still picked.
    if (BattleLevel::IsRunning() && !TempDataSave::Instance().isInPvp) TakeTurn();
    StepUntil(condition, kTurnSeconds);
  }
  return true;
}

// A skill pick may open in any frame and take a tap meant for something else, so a turn is one small deed.
void AutoPlayer::TakeTurn() {
  // Of four turns, the fourth goes to the enemy. The other three try to call troops, and Develop()
  // gets a chance when there was nothing to call.
  if (++turn_ % 4 == 0) return MeetTheEnemy();
  if (!CallTroops()) Develop();
}

void AutoPlayer::PickSkills() {
  for (const std::string pick : {"SoldierSkillUpUI", "SkillUpUI"}) {
    if (CanTap(pick + "/Card1")) {
      Tap(pick + "/Card1");
    } else if (IsShown(pick + "/noOfferTip") && CanTap(pick + "/btnClose")) {
      Tap(pick + "/btnClose");
    }
  }
}

bool AutoPlayer::CallTroops() {
  // While time stands still nothing can be called. Saying true keeps TakeTurn() from going on to
  // build.
  if (Time::Scale() == 0) return true;
  const auto tapIfAffordable = [this](const Ref<Button>& button, const Ref<Text>& price) {
    // The price is read from the text on the button, as a player would see it.
    if (Gold() < ParseInt(price->GetText())) return false;
    TapAt(CenterOfBox(button->GetNode()));
    return true;
  };
  for (const Ref<HeroOptUIItem>& slot : Hud().heroOptUIItems) {
    if (!slot->GetNode().ActiveInHierarchy()) continue;
    // At most one tap is made in a call, for the first slot that can be paid for. Within a slot
    // the hero comes before the soldiers.
    const bool canCall = slot->heroBattleState == HeroBattleState::WaitActivate && !slot->lockObj->ActiveSelf();
    if (canCall && tapIfAffordable(slot->heroBg, slot->heroCost1)) return true;
    if (slot->heroCostIcon2->ActiveInHierarchy() && tapIfAffordable(slot->heroBg, slot->heroCost2)) return true;
    if (slot->soldierCostIcon1->ActiveInHierarchy() && tapIfAffordable(slot->soldierBg, slot->soldierCost1))
      return true;
  }
  return false;
}

// A miner first, then the city as far as there are heroes to call, then towers and upgrades.
void AutoPlayer::Develop() {
  constexpr int kWorthALook = 60;
  // Looking at prices costs taps and moves the view, so it is done in turns 1, 5, 9 and so on, and
  // not with less than 60 gold.
  if (Gold() < kWorthALook || turn_ % 4 != 1) return;
  const TempDataSave& battle = TempDataSave::Instance();
  // With three heroes and a city at level 2, one is still waiting.
  const bool hasHeroesWaiting = std::ssize(battle.tmpFightHeroList) > battle.mainCityLv;
  if (Buy(MainCity(), "togMainBuild_Farm")) return;
  // This returns even if the city could not be paid for, so that the gold is saved for it and not
  // spent on towers.
  if (hasHeroesWaiting) return void(Buy(MainCity(), "togUpdate"));
  const auto slots = MiGongManager::Instance().GetAllEmptyBuildCs();
  if (!slots.empty()) {
    // Since this runs in turns 1, 5, 9 and 13, turn_ / 4 counts 0, 1, 2, 3. With three sites it
    // tries 0, 1, 2 and then 0 again, so one that cannot be built on does not hold up the rest.
    const Ref<Node> site = &slots[turn_ / 4 % slots.size()]->GetNode();
    if (Buy(site, "togTower") || Buy(site, "togFactory")) return;
  }
  // The purchases above let frames pass, in which the battle may have ended.
  if (!BattleLevel::IsRunning()) return;
  const auto buildings = BattleLevel::Instance().GetAllBuildCs();
  if (buildings.empty()) return;
  const Ref<Building> building = buildings.at(turn_ / 4 % buildings.size());
  if (building->buildType == BuildType::JianTower) Buy(&building->GetNode(), "togTower");
}

bool AutoPlayer::Buy(const Ref<Node>& site, std::string_view option) {
  if (Time::Scale() == 0) return false;
  // Tapping the site opens the panel with its options.
  TapInWorld(site);
  if (!BattleLevel::IsRunning()) return false;
  const std::string path = fmt::format("BuildHUDUI/{}", option);
  bool isBought = false;
  // A price that is not a number counts as INT_MAX, which is more than the gold at hand, so the
  // option is left alone.
  if (CanTap(path) && TryParseInt(TextOf(path + "/priceText")).value_or(INT_MAX) <= Gold()) {
    Tap(path);
    // The first tap selects the option and brings up its button. The result tells whether that
    // button was tapped, not whether the gold went down.
    isBought = CanTap(path + "/BuyBtn");
    if (isBought) Tap(path + "/BuyBtn");
  }
  // The panel is closed by a tap beside it, far to the left, or it would cover what the next turn
  // wants to tap.
  if (IsShown("BuildHUDUI/closeBtn")) TapAt({-900, 0});
  return isBought;
}

// Once the last wave is out, those left are hunted down wherever they stand. Far from the city, a shooter may keep a
// squad dancing at the edge of its leash, and a boss may besiege the towers near its spawn, for as long as one waits.
void AutoPlayer::MeetTheEnemy() {
  const bool isMopUp = MiGongManager::Instance().waveSchedule->IsOver();
  for (const Ref<HeroOptUIItem>& slot : Hud().heroOptUIItems) {
    // The enemy is looked up again for each slot, because the drag for the last one took time and
    // its target may be dead.
    const Ref<UnitC> enemy = NearestEnemy(MainCity()->Position(), isMopUp);
    if (!enemy || Time::Scale() == 0) return;
    const Vec3 threat = enemy->GetNode().Position();
    // This is the enemy nearest to the city, so if it is too far away, all the others are too.
    if (!isMopUp && GroundDistance(threat, MainCity()->Position()) > kAlarmDistance) return;
    if (slot->heroBattleState != HeroBattleState::Normal || !slot->HeroUnitC) continue;
    const Vec3 hero = slot->HeroUnitC->GetNode().Position();
    // The search finds someone here, because the same filter has just found an enemy and no frame
    // has passed since.
    if (GroundDistance(NearestEnemy(hero, isMopUp)->GetNode().Position(), hero) < kFightingDistance) continue;
    // Dragging a hero's picture from the HUD onto the ground sends the hero there.
    DragBetween(CenterOfBox(slot->heroBg->GetNode()), BringIntoView(threat));
  }
}

Vec2 AutoPlayer::BringIntoView(Vec3 point) {
  for (int tries = 0; tries < 4; ++tries) {
    const Vec2 seen = WorldFollower::ToCanvas(point).value();
    if (kClearView.Contains(seen)) break;
    // The view is dragged against the point's offset from the centre, by at most 500 across and
    // 250 up or down. A point at (900, 100) gives a pull of (-500, -100), dragged from (250, 50)
    // to (-250, -50), which keeps both ends near the middle of the screen.
    const Vec2 pull = glm::clamp(-seen, Vec2(-500, -250), Vec2(500, 250));
    DragBetween(-pull / 2.0f, pull / 2.0f);
  }
  // The position is asked for again, since the last drag has moved it. After four tries it may
  // still lie outside the clear part.
  return WorldFollower::ToCanvas(point).value();
}

// A battle won during the drags shows its victory screen, where the tap would leave the battle.
void AutoPlayer::TapInWorld(const Ref<Node>& thing) {
  const Vec2 point = BringIntoView(thing->Position());
  if (BattleLevel::IsRunning()) TapAt(point);
}

void AutoPlayer::DismissPopups() {
  // The panels come up one after another once the battle is over, so they get a moment to appear.
  StepSeconds(1.2f);
  // A tap meant for the battle may have landed on a reward of the victory screen.
  if (CanTap("PropDescPanel/btnClose")) Tap("PropDescPanel/btnClose");
  // The gift panel may lie above the others or below them. Here it is closed if it can be reached,
  // and the last line closes it once those above it are gone. Tap() throws on a covered button, so
  // the order matters.
  if (IsShown("LimitGiftPanel") && CanTap("LimitGiftPanel/CloseBtn")) Tap("LimitGiftPanel/CloseBtn");
  if (IsShown("LevelUpPanel")) Tap("LevelUpPanel/close_Button");
  if (IsShown("GetAwardPanel")) TapAt({0, -500});
  if (IsShown("SupportGiftPanel")) Tap("SupportGiftPanel/CloseBtn");
  if (IsShown("LimitGiftPanel")) Tap("LimitGiftPanel/CloseBtn");
}

void AutoPlayer::FollowFinger() {
  if (!StepUntil([this] { return IsShown("Finger"); }, 5)) throw std::runtime_error("The tutorial shows no finger.");
  StepSeconds(0.3f);
  // The finger points at the thing to be tapped, so the tap goes to its position and lands on
  // whatever takes it there.
  TapAt(Box::Of(*NodeAt("Finger")).WorldPosition());
}

}  // namespace gw
