/*
 * Asks the physics for overlaps, ray hits, trigger meetings and pointer presses on small scenes
 * built from XML. Colliders have one-letter names, so a result reads as a short string that shows
 * both who was met and in which order. Overlaps and rays are asked directly, without a step;
 * meetings and pointer events are gathered by listening components while frames are stepped.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

using Colliders = EngineTest;

std::string Names(const std::vector<Ref<Collider>>& colliders) {
  std::string names;
  for (const auto& collider : colliders) names += collider->GetNode().name;
  return names;
}

struct Flyer : Component, TriggerListener {
  void Update() override { GetNode().SetPosition(GetNode().Position() + stride); }
  void OnTriggerEnter(Ref<Collider> other) override {
    met += other->GetNode().name;
    if (isSpentByAHit) GetNode().Destroy();
    // Copied out because the flyer may be gone by the time the test looks.
    if (report) *report = met;
  }

  Vec3 stride;
  bool isSpentByAHit = false;
  std::string met;
  std::string* report = nullptr;
};

TEST_F(Colliders, OverlapsMeetVolumesInOrderOfAgeAndSeeMovesAtOnce) {
  const auto scene = Build(R"(<Node>
    <BoxCollider name="b" size="8 1 1" rotation="0 45 0"/>
    <CapsuleCollider name="c" position="10 0 0" center="0 1 0" scale="-2 2 2"/>
    <SphereCollider name="s" position="192 0 0" isTrigger="true"/>
  </Node>)");
  // Box b is 8 long and turned by 45 degrees, so it runs through (2, 0, -2). From (2, 0, 2) its
  // axis is 2.83 away and its side 2.33, out of reach of radius 2. Capsule c is doubled, and its
  // negative scale counts by size: its top is at 4 and its side at x = 11. So 4.4 - 0.5 touches it
  // and 11.6 - 0.5 does not.
  const std::tuple<Vec3, float, std::string> cases[] = {{{2, 0, -2}, 0, "b"},       {{2, 0, 2}, 2, ""},
                                                        {{10, 4.4f, 0}, 0.5f, "c"}, {{11.6f, 2, 0}, 0.5f, ""},
                                                        {{0, 0, 0}, 1, "b"},        {{0, 0, 0}, 20000, "bcs"}};
  for (const auto& [center, radius, names] : cases) EXPECT_EQ(Names(Physics::OverlapSphere(center, radius)), names);
  // Sizes are half extents. Turned like b, the box lies beside it; turned the other way, it
  // crosses it.
  EXPECT_EQ(Names(Physics::OverlapBox({2, 0, 2}, {4, 1, 0.5f}, EulerRotation({0, 45, 0}))), "");
  EXPECT_EQ(Names(Physics::OverlapBox({2, 0, 2}, {4, 1, 0.5f}, EulerRotation({0, -45, 0}))), "b");
  EXPECT_EQ(Names(Physics::OverlapBox({8, 3, 0}, {1.1f, 0.1f, 0.1f}, EulerRotation({}))), "c");

  scene->SetPosition({0, 0, 50});
  // No step since the move, and none after the two removals below: queries see the scene as it is
  // now.
  EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 50}, 6)), "bc");
  scene->Find("b")->SetActive(false);
  scene->Find("c")->Destroy();
  EXPECT_EQ(Names(Physics::OverlapSphere({}, 20000)), "s");
}

TEST_F(Colliders, AFastBulletMeetsEverythingOnItsWayOnceAndInOrder) {
  Build(R"(<Node>
    <BoxCollider name="w" position="7 0 0" size="0.05 2 2"/>
    <CapsuleCollider name="c" position="5 0 0"/>
    <SphereCollider name="s"/>
    <SphereCollider name="m" position="9 0 1"/>
    <BoxCollider name="l" position="30 0 0" size="20 2 2"/>
  </Node>)");
  const auto shoot = [&](std::string_view isTrigger) {
    const auto node = Build(fmt::format(R"(<SphereCollider name="" radius="0.1" isTrigger="{}"/>)", isTrigger));
    const auto flyer = node->AddComponent<Flyer>();
    // Four units a frame carry it from 4 to 8, past c at 5 and the thin wall at 7. Looking only at
    // where it lands would miss both.
    flyer->stride = {4, 0, 0};
    return flyer;
  };
  const auto bullet = shoot("true");
  const auto second = bullet->GetNode().AddComponent<Flyer>();
  Step(12);
  // m is 1 away sideways, more than the radii 0.5 + 0.1. The long box holds the bullet for several
  // frames and is still met once.
  EXPECT_EQ(bullet->met, "scwl");
  EXPECT_EQ(second->met, "scwl");

  const auto solid = shoot("false");
  Step(12);
  EXPECT_EQ(solid->met, "");

  std::string met;
  const auto spent = shoot("true");
  // Placed by hand before the first step, it does not meet s at the origin. Its first move passes
  // both c and w, but the first hit spends it.
  spent->GetNode().SetPosition({4, 0, 0});
  spent->isSpentByAHit = true;
  spent->report = &met;
  Step(2);
  EXPECT_EQ(met, "c");
}

TEST_F(Colliders, ARayHitsTheNearestOnItsLayers) {
  Build(R"(<Node>
    <BoxCollider name="g" layer="8" size="200 1 200" center="0 -0.5 0"/>
    <CapsuleCollider name="h" center="0 1 0"/>
  </Node>)");
  EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 1000).value().point.y, 2, 0.01f);
  // This is 0.64 from the axis, outside the capsule's radius of 0.5 though inside the square
  // around it.
  EXPECT_EQ(Physics::Raycast({0.45f, 10, 0.45f}, {0, -1, 0}, 1000).value().collider->GetNode().name, "g");
  // The ray passes through the middle of h at y = 1, which the mask leaves out, and falls 11 while
  // going 11 forward: from z = -10 to 1.
  const Vec3 point = Physics::Raycast({0, 11, -10}, {0, -1, 1}, 1000, MaskOf(groundLayer)).value().point;
  EXPECT_LT(glm::distance(point, Vec3(0, 0, 1)), 0.001f);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 5));
}

struct Handle : Component, ColliderPointerListener {
  void OnPointerPress() override { heard += "press "; }
  void OnPointerDrag() override { heard += "drag "; }
  void OnPointerTap() override { heard += "tap "; }
  void OnPointerRelease() override { heard += "release"; }

  std::string heard;
};

TEST_F(Colliders, ThePressedColliderKeepsThePointerAndDeafOnesLetItThrough) {
  Build(R"(<Node><Camera/><SphereCollider radius="6"/></Node>)");
  const auto handle = Build(R"(<SphereCollider position="2 0 1"/>)")->AddComponent<Handle>();
  // A slow frame may bring the press together with the first moves of a drag.
  const auto stroke = [&](Vec3 from, Vec3 to, bool isSlow = false) {
    RenderSystem::Instance().Post({DisplayEvent::Kind::PointerDown, Camera::Main()->WorldToScreen(from)});
    if (isSlow) RenderSystem::Instance().Post({DisplayEvent::Kind::PointerMove, Camera::Main()->WorldToScreen(to)});
    Step(2);
    RenderSystem::Instance().Post({DisplayEvent::Kind::PointerUp, Camera::Main()->WorldToScreen(to)});
    Step(2);
    // Hands over what was heard and empties it, so the next stroke starts afresh.
    return std::exchange(handle->heard, "");
  };
  // A pointer held still is also reported as a drag. Let go elsewhere, the pressed one still hears
  // the release, but no tap.
  EXPECT_EQ(stroke({2, 0, 1}, {2, 0, 1}), "press drag tap release");
  EXPECT_EQ(stroke({2, 0, 1}, {9, 0, 1}), "press drag release");
  EXPECT_EQ(stroke({9, 0, 1}, {2, 0, 1}), "");
  EXPECT_EQ(stroke({2, 0, 1}, {9, 0, 1}, true), "press drag release");
  EXPECT_EQ(stroke({9, 0, 1}, {2, 0, 1}, true), "");

  // A small listener in front of or inside a larger one takes the press: a hero before its castle.
  const auto castle = Build(R"(<BoxCollider position="20 0 0" size="10 10 10"/>)")->AddComponent<Handle>();
  const auto hero = Build(R"(<SphereCollider position="20 0 4"/>)")->AddComponent<Handle>();
  const auto press = [&](Vec3 at) {
    // Down and up arrive in one frame, which leaves no time for a drag.
    RenderSystem::Instance().Post({DisplayEvent::Kind::PointerDown, Camera::Main()->WorldToScreen(at)});
    RenderSystem::Instance().Post({DisplayEvent::Kind::PointerUp, Camera::Main()->WorldToScreen(at)});
    Step(2);
    return std::exchange(castle->heard, "") + "|" + std::exchange(hero->heard, "");
  };
  // The hero at z = 4 lies inside the castle, which reaches to z = 5, and still wins.
  EXPECT_EQ(press({20, 0, 4}), "|press tap release");
  EXPECT_EQ(press({23, 3, 4}), "press tap release|");
}

}  // namespace
}  // namespace gw
