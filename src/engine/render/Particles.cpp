/*
 * Draws bursts and streams of sprites without storing a particle. Play fixes a start time and Stop
 * shortens the emission; from these, Draw works out which births may still be alive and hands each
 * to DrawOne. DrawOne seeds a random source with the node's id and the birth's number, so every
 * frame finds the same particle again, only older.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

// Shares of a life.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.4f;
constexpr float kShortestPass = 0.01f;

}  // namespace

GW_COMPONENT(Particles)

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

// Start and age have to come from one clock, so `unscaledTime` should not change while the effect
// plays.
double Particles::Now() const { return unscaledTime ? Time::UnscaledNow() : Time::Now(); }

void Particles::Play() {
  start_ = Now();
  emitsFor_ = loop ? INFINITY : duration;
}

void Particles::Stop() {
  // The minimum keeps a later Stop from prolonging emission that has already ended. The start
  // stays, as the ages of flying particles count from it.
  if (start_) emitsFor_ = std::min(emitsFor_, Now() - *start_);
}

bool Particles::IsPlaying() const { return start_ && Now() - *start_ < emitsFor_ + lifetime.y; }

void Particles::Draw(Painter& painter, const Appearance& appearance) const {
  if (!sprite || !IsPlaying()) return;
  const Affine plane = appearance.Plane(Facing::Upright);
  const double time = Now() - *start_;
  // Calls `born` for each multiple of `interval` whose particles may still live.
  const auto forEachBeat = [&](double interval, const auto& born) {
    // With time 5.3, longest life 0.6 and interval 0.25, this starts at ceil(18.8) = 19 and visits
    // beats 19, 20 and 21, aged 0.55, 0.3 and 0.05. The lower bound of 0 matters because a
    // negative number cannot be converted to an unsigned one.
    uint64_t beat = std::max(0.0, std::ceil((time - lifetime.y) / interval));
    for (; beat * interval <= time && beat * interval < emitsFor_; ++beat) born(beat, time - beat * interval);
  };
  forEachBeat(std::max(duration, kShortestPass), [&](uint64_t pass, double age) {
    for (int i = 0; i < burst; ++i) {
      const auto turn = onEdge ? std::optional(static_cast<float>(i) / burst) : std::nullopt;
      // Burst particles take even numbers and the stream takes odd ones, so the two never share a
      // seed.
      DrawOne(painter, appearance, plane, {2 * (pass * burst + i), age, turn});
    }
  });
  if (rate > 0) {
    forEachBeat(1.0 / rate,
                [&](uint64_t beat, double age) { DrawOne(painter, appearance, plane, {2 * beat + 1, age}); });
  }
}

void Particles::DrawOne(Painter& painter, const Appearance& appearance, const Affine& plane, const Birth& birth) const {
  RandomSource random(static_cast<uint64_t>(InstanceId()) << 32 | birth.number);
  const auto within = [&](Vec2 range) { return glm::mix(range.x, range.y, random.Range(0.f, 1.f)); };
  const float age = birth.age;
  const float progress = age / within(lifetime);
  // Written as a negation so that not-a-number, from age 0 over life 0, is dropped too.
  if (!(progress < 1)) return;

  const float angle = glm::radians(360 * birth.turn.value_or(within({0, 1})));
  // The square root spreads births evenly over the area; without it they would crowd in the
  // middle.
  const float distance = radius * (onEdge ? 1 : std::sqrt(within({0, 1}))) + within(speed) * age;
  Vec2 position = distance * Vec2{std::cos(angle), std::sin(angle)};
  if (onGround) position.y *= appearance.projection->groundSquash;
  position.y += (within(rise) - gravity * age / 2) * age;
  const float turn = spin == Vec2(0) ? 0 : within({0, 360}) + within(spin) * age;

  const auto aged = [&](float end) { return glm::mix(1.f, end, progress); };
  // At progress 0.04 the fade in gives 0.5; at 0.8 the fade out gives 0.2 / 0.4 = 0.5.
  const float fade = std::min({1.f, progress / kFadeIn, (1 - progress) / kFadeOut});
  const Color tint{aged(endColor.r), aged(endColor.g), aged(endColor.b), aged(endColor.a) * fade};
  const Vec2 half = sprite.Size() / sprite.Size().x * glm::mix(size, endSize.value_or(size), progress) / 2.f;
  painter.transform = plane * Affine::From(position, Vec2(1), turn);
  painter.DrawSprite(sprite, {-half, half},
                     {.tint = appearance.shade.tint * tint, .grey = appearance.shade.grey, .additive = additive});
}

}  // namespace gw
