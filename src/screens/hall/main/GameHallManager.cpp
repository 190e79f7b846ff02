/*
 * Fills the town hall's scene when it starts: buildings follow the finished hall steps, the
 * campaign line-up appears as drilling models, and a preference decides on ambient occlusion. Each
 * spawned model gets an AniToAtk, which asks the manager for a target, waits out a cooldown and
 * fires when its clip reports the swing. The manager's instance and target list must therefore be
 * in place before a model starts. LightControl works on its own and sets its light once.
 */
#include "screens/hall/main/GameHallManager.h"

#include "battle/effects/BulletShotC.h"
#include "battle/effects/BulletStatusC.h"
#include "battle/units/AniToEvent.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "player/NetworkPlayerManager.h"
#include "screens/hall/main/MainView.h"
#include "screens/hall/main/MissionLeader.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr float kFarAway = 1000;
// A troop of a higher quality is shown as one large model, not as three.
constexpr int kLargestInRanks = 5;

// Makes a model attack the hall's targets over and over, with bullets that hurt nobody.
class AniToAtk final : public Component {
 private:
  static constexpr float bulletVfxSize = 0.7f;

  void Start() override {
    myAni_ = GetComponent<ClipPlayer>();
    aniToEvent_ = GetComponent<AniToEvent>();
    myTarget_ = GameHallManager::Instance()->FindClosetTarget(GetNode().Position());
    // Turns the model round when its target lies on the smaller x side.
    if (myTarget_ && myTarget_->Position().x < GetNode().Position().x)
      GetNode().SetLocalRotation(EulerRotation({0, 180, 0}));
    myAni_->onEvent.Add(this, &AniToAtk::OnClipEvent);
    myAni_->Play("idle");
    ReSetAtkCd();
  }

  void Update() override {
    // Time is added up until it passes the cooldown, so even the first attack comes after a full
    // wait.
    if (atkTime_ <= atkCd_) {
      atkTime_ += Time::DeltaTime();
      return;
    }
    atkTime_ = 0;
    ReSetAtkCd();
    myAni_->Trigger("ToAtk");
    myAni_->Queue("idle");
  }

  // The battle's models call their swing's event "attack".
  void OnClipEvent(const std::string& name) {
    // The shot hangs on the clip's event and not on the timer, so the bullet leaves at the moment
    // of the swing.
    if (name == "AtkNear" || name == "attack") AtkNear();
    if (name == "ReSetAtkCd") ReSetAtkCd();
  }

  // Gives 1.17 to 1.43 seconds, drawn anew each time, so that models side by side do not strike in
  // step.
  void ReSetAtkCd() { atkCd_ = 1.3f * Random::Range(0.9f, 1.1f); }

  // A model without heads fires once at its nearest target. One with heads fires a laser from
  // each, every one at a target of its own drawing.
  void AtkNear() const {
    if (aniToEvent_->fiveHeadAtkPos.empty()) Fire(aniToEvent_->attackPoint, myTarget_, false);
    for (const Ref<Node>& head : aniToEvent_->fiveHeadAtkPos)
      Fire(head, GameHallManager::Instance()->RandTarget(), true);
  }

  void Fire(const Ref<Node>& from, const Ref<Node>& target, bool isLaser) const {
    const Ref<Node> bullet =
        aniToEvent_->attackPrefab->Clone({.position = from->Position(), .rotation = GetNode().Rotation()});
    bullet->GetComponent<BulletStatusC>()->AniDo(target, from, isLaser, bulletVfxSize);
    bullet->SetLocalScale(Vec3(bulletVfxSize));
    // Nothing in the hall stops a bullet, which would fly on through the town.
    const Ref<BulletShotC> mover = bullet->GetComponent<BulletShotC>();
    if (!mover || !target || isLaser) return;
    // Lives just as long as the flight takes: 6 units at speed 12 give half a second.
    bullet->DestroyAfter(glm::distance(from->Position(), target->Position()) / mover->Speed);
  }

  Ref<ClipPlayer> myAni_;
  Ref<AniToEvent> aniToEvent_;
  Ref<Node> myTarget_;
  float atkTime_ = 0, atkCd_ = 0;
};

// Picks day or night for the light on its node, and whether an effect shows, by two tosses of a coin.
struct LightControl final : Component {
  void Start() override {
    // The upper bound is left out, so 0 to 4 out of 0 to 9 is an even chance. The effect and the
    // light are tossed separately, and all four combinations occur.
    const auto toss = [] { return Random::Range(0, 10) < 5; };
    UIToolsHelper::SetGoActive<Node>(VfxObj, toss());
    const bool isDay = toss();
    const Ref<SceneLight> directLight = GetComponent<SceneLight>();
    directLight->color = isDay ? day : night;
    directLight->intensity = isDay ? dayPower : nightPower;
  }

  OptionalRef<Node> VfxObj;
  Color day, night;
  float dayPower = 1, nightPower = 1;
  GW_FIELDS(VfxObj, day, night, dayPower, nightPower)
};
GW_COMPONENT(LightControl, .needs = "SceneLight")

}  // namespace

GW_COMPONENT(GameHallManager)

void GameHallManager::Start() {
  for (const auto step :
       {&GameHallManager::UpdateJianzhu, &GameHallManager::ShowXunLian, &GameHallManager::SetLightShadow}) {
    // Each step is wrapped by itself and not the loop as a whole.
    Guarded([&] { (this->*step)(); });
  }
}

void GameHallManager::UpdateJianzhu() {
  const auto show = [](int step, const Ref<Node>& building, const Ref<Node>& site) {
    // A building and its site take turns: the finished step shows the one and hides the other.
    UIToolsHelper::SetOpenOneAndCloseOneObj(building, IsHallStepDone(step), {site});
  };
  show(BuildingStep::kMercenaryCamp, guyongbingying, fx_guyongbingying);
  show(BuildingStep::kSmithy, tiejiangpu, fx_tiejiangpu);
  show(BuildingStep::kTrainingGround, Xunlianchang, fx_Xunlianchang);
}

// The campaign line-up's first hero drills with the soldiers of its first two heroes.
void GameHallManager::ShowXunLian() {
  const std::vector<int> heroIds = Mirror().GetPlayerFormationDataByType(FormationType::Pve);
  if (heroIds.empty()) return;
  SpawnTroop(Config().GetCreature(heroIds[0])->Icon, 0, 0.8f);
  std::vector<int> troopIds;
  for (const int heroId : heroIds) {
    // Heroes without a soldier are skipped, so soldiers 0, 12 and 15 give troops 12 and 15.
    if (const int soldierId = Mirror().GetPlayerHeroDataByID(heroId)->solderId) troopIds.push_back(soldierId);
  }
  // Point 0 belongs to the hero, 1 to 3 to the first troop and 4 to 6 to the second; a large model
  // takes point 2 or 4 instead.
  if (!troopIds.empty()) ShowTroop(troopIds[0], 1, 2);
  if (troopIds.size() > 1) ShowTroop(troopIds[1], 4, 4);
}

void GameHallManager::ShowTroop(int troopId, int firstPoint, int pointOfLargeOne) {
  const int level = Mirror().GeBuduiDataById(troopId)->buduiLevel;
  const auto troop = Config().GetCreature(ConfigManager::GetTrueTroopidByBaseID(troopId, level));
  if (troop->Quality > kLargestInRanks) {
    // Each quality step above 5 adds 0.03, so quality 7 is shown at 0.66.
    return SpawnTroop(troop->Icon, pointOfLargeOne, 0.6f + 0.03f * (troop->Quality - kLargestInRanks));
  }
  for (int i = 0; i < 3; ++i) SpawnTroop(troop->Icon, firstPoint + i, 0.5f);
}

void GameHallManager::SpawnTroop(const std::string& icon, int point, float size) {
  // Needs a template named after the icon with "_3d" added, and a point that exists in the list.
  const Ref<Node> model = Templates::Instance().Get(icon + "_3d")->Clone({armyTranList.at(point)});
  model->SetLocalScale(Vec3(size));
  model->AddComponent<AniToAtk>();
}

void GameHallManager::SetLightShadow() { post->ambientOcclusion = Preferences::GetInt("shadow_on", 1) == 1; }

// Gives null if no target is nearer than 1000. On a tie the earlier one in the list stays.
Ref<Node> GameHallManager::FindClosetTarget(Vec3 point) const {
  Ref<Node> nearest;
  float best = kFarAway;
  for (const Ref<Node>& target : targetTranList) {
    const float distance = glm::distance(point, target->Position());
    if (distance >= best) continue;
    best = distance;
    nearest = target;
  }
  return nearest;
}

// Needs at least one target, since `at` throws on an empty list.
Ref<Node> GameHallManager::RandTarget() const { return targetTranList.at(Random::Range(0, Count(targetTranList))); }

}  // namespace gw
