#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace gw {

// Sprites that fly from the node and move with it. Each particle's place follows from its number and the time, so an
// effect that is not drawn costs nothing. A pair of numbers is a range to draw from.
class Particles : public Renderer {
 public:
  Particles() : Renderer(SortingLayer::Effects) {}

  // From the start.
  void Play();
  // Emits no more; what is in the air lives out.
  void Stop();
  bool IsPlaying() const;

  void Draw(Painter& painter, const Appearance& appearance) const override;

  Sprite sprite;
  bool playOnEnable = true;
  bool unscaledTime = false;

  // `burst` at the start of each pass of `duration` seconds, and `rate` a second during it.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  Vec2 lifetime{0.6f, 0.6f};

  // They start within a circle, lying or upright; with `onEdge` a burst is spread evenly round its edge.
  float radius = 0;
  bool onEdge = false;
  bool onGround = false;
  // Away from the middle, and upward, in units a second.
  Vec2 speed{0, 0};
  Vec2 rise{0, 0};
  float gravity = 0;

  float size = 0.5f;
  std::optional<float> endSize;
  // Multiplies the colour by the end of a life. Particles also fade in and out.
  Color endColor;
  Vec2 spin{0, 0};  // degrees a second
  bool additive = false;

  GW_FIELDS_AFTER(Renderer, sprite, playOnEnable, unscaledTime, burst, rate, duration, loop, lifetime, radius, onEdge,
                  onGround, speed, rise, gravity, size, endSize, endColor, spin, additive)

 private:
  struct Birth {
    uint64_t number;
    double age;
    std::optional<float> turn;  // its share of the way round the edge
  };

  void OnEnable() override;
  double Now() const;
  void DrawOne(Painter& painter, const Appearance& appearance, const Affine& plane, const Birth& birth) const;

  // Seconds; emission ends `emitsFor_` after the start.
  std::optional<double> start_;
  double emitsFor_ = 0;
};

}  // namespace gw
