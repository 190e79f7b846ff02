// Components that only templates use, to animate a widget or give it a sound without any screen code.

#include "app/SoundSystem.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"

namespace gw {
namespace {

// Glides to a place, or grows to a size, at a steady speed.
struct MoveImage final : Component {
  void Update() override {
    Box& box = Box::Of(GetNode());
    if (onMoving) box.SetOffset(MoveTowards({box.Offset(), 0}, destinationPosition, speed * Time::DeltaTime()));
    if (onScaling) box.SetSize(MoveTowards({box.Size(), 0}, {size, 0}, scalingSpeed * Time::DeltaTime()));
  }

  bool onMoving = false, onScaling = false;
  Vec3 destinationPosition;
  Vec2 size{100, 100};
  float speed = 5, scalingSpeed = 5;
  GW_FIELDS(onMoving, onScaling, destinationPosition, size, speed, scalingSpeed)
};
GW_COMPONENT(MoveImage)

// Pulses in real time, so that all pulse in step.
struct UI_AnimateScale final : Component {
  void Awake() override { defaultScale = GetNode().LocalScale(); }
  void Update() override {
    const auto wave = static_cast<float>(std::sin(Time::Realtime() * 10));
    GetNode().SetLocalScale(defaultScale + magnitude * (wave * 0.5f + 0.5f));
  }

  float magnitude = 0.5f;
  Vec3 defaultScale;
  GW_FIELDS(magnitude)
};
GW_COMPONENT(UI_AnimateScale)

// Spins by `magnitude` degrees a frame; `shunshizhen` reverses it.
struct UI_Animatexuanzhuan final : Component {
  void Awake() override { defaultRotation = GetNode().LocalRotation(); }
  void Update() override {
    if (std::abs(value) > 360) value = 0;
    value += shunshizhen ? magnitude : -magnitude;
    GetNode().SetLocalRotation(defaultRotation * EulerRotation({0, 0, value}));
  }

  bool shunshizhen = false;
  float magnitude = 15, value = 0;
  Quat defaultRotation;
  GW_FIELDS(shunshizhen, magnitude)
};
GW_COMPONENT(UI_Animatexuanzhuan)

// Fades from `max` towards `min`, one whole step a second, and jumps back `frequency` times a second.
struct UI_Flashing final : Component {
  void Update() override {
    counter = std::fmod(counter + Time::DeltaTime(), 1 / frequency);
    const float from = inverse ? min : max, to = inverse ? max : min;
    Box::Of(GetNode()).opacity = from + Clamp01(counter) * (to - from);
  }

  bool inverse = false;
  float min = 0, max = 1, frequency = 1, counter = 0;
  GW_FIELDS(inverse, min, max, frequency)
};
GW_COMPONENT(UI_Flashing)

// Plays a sound when the control on its node is tapped.
struct SignClickSound final : Widget {
  void OnClick() const { PlaySound(soundName, SoundLayer::Game); }
  void OnTap(const PointerEvent&) override { OnClick(); }
  bool TakesPointer() const override { return true; }

  std::string soundName = "yisell";
  GW_FIELDS(soundName)
};
GW_COMPONENT(SignClickSound)

}  // namespace
}  // namespace gw
