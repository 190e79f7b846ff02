/*
 * Opens and closes a wall's gate for friendly units and swaps it for a ruin when the wall dies.
 * The door component watches its own box and tells the wall when to play a clip; the wall picks
 * the clip by the side its gate faces.
 */
#include "battle/level/buildings/WallBuildC.h"

#include "battle/units/UnitC.h"
#include "config/ConfigManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

bool IsFriend(const Ref<Collider>& collider) {
  const Ref<UnitC> unit = collider->GetComponent<UnitC>();
  return unit && (unit->Type == UnitType::FriendHero || unit->Type == UnitType::FriendSoldier);
}

// Keeps a wall's gate open while a hero or a soldier is in its box.
class WallDoorC : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Ref<Collider> other) override {
    // Only the first friend to enter starts the opening clip. Those who follow find the flag
    // already set, so the clip doesn't restart.
    if (IsFriend(other) && !std::exchange(isInOpen_, true)) wallBuildC->PlayOpenOrCloseWallAnim(true);
  }

  Ref<WallBuildC> wallBuildC;
  GW_FIELDS(wallBuildC)

 private:
  void Update() override {
    if (!isInOpen_) return;
    const BoxCollider& box = *GetComponent<BoxCollider>();
    const auto inside = Physics::OverlapBox(box.Position() + box.center, box.size / 2.0f, GetNode().Rotation());
    // The box is searched again on each update while the gate is open, so it closes when the last
    // friend is gone and not when the first one leaves.
    isInOpen_ = std::ranges::any_of(inside, IsFriend);
    if (!isInOpen_) wallBuildC->PlayOpenOrCloseWallAnim(false);
  }

  bool isInOpen_ = false;
};
GW_COMPONENT(WallDoorC, .needs = "BoxCollider")

}  // namespace

GW_COMPONENT(WallBuildC, .needs = "AudioSource")

void WallBuildC::Start() {
  BuildC::Start();
  CreateData(Config().GetFightUpDbByLevelAndType(BuildType::Wall, 1), nullptr);
}

void WallBuildC::PlayOpenOrCloseWallAnim(bool isOpen) {
  Log::Error("城门是否要开启：{}", isOpen ? "True" : "False");
  // A broken wall ignores the door, or the gate clips would replace the ruin that OnDie put up.
  if (!isBroke) PlayGate(isOpen ? "open" : "close");
}

void WallBuildC::OnDie() {
  PlayGate("pohuai");
  GetComponent<BoxCollider>()->SetEnabled(false);
}

void WallBuildC::PlayGate(std::string_view motion) {
  // The order must match the enum, whose value is the index: ToLeft is 1, so opening plays
  // "men_zuo_open".
  constexpr std::array kSides{"you", "zuo", "shang", "xia"};  // by OpenDoorType
  wallSpine->Play(fmt::format("men_{}_{}", kSides.at(static_cast<size_t>(openDoorType)), motion), false);
}

}  // namespace gw
