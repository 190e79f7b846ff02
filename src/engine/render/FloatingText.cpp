/*
 * Keeps a short queue of texts and works out their place, size and opacity from their age whenever
 * they are drawn, so nothing needs updating between frames. Show adds an entry; its first Draw
 * lays the text out and lifts it clear of the others. Finished texts are skipped, not removed, and
 * stay until newer ones push them out of the full queue.
 */
#include "engine/render/FloatingText.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace gw {
namespace {

// More could not be read anyway.
constexpr size_t kMostAtOnce = 96;
constexpr float kLifetime = 0.8f;
constexpr float kFontSize = 0.8f;  // world units, as are the next two
constexpr float kOutline = 0.08f;
constexpr float kRise = 1.6f;
constexpr float kPopSeconds = 0.12f;
constexpr float kPopScale = 0.5f;
constexpr float kFadeShare = 0.3f;
constexpr Color kOutlineColor{0.13f, 0.08f, 0.1f, 1};
// Successive texts drift apart, so that a volley of hits can be read.
constexpr float kSways[] = {0, -0.8f, 0.8f, -0.4f, 0.4f};
// A text that would cover one already shown starts a line higher, at most this many lines.
constexpr int kMostLifts = 4;

struct Current : Singleton<Current> {
  Ref<FloatingText> texts;
};

}  // namespace

FloatingText& FloatingText::OfScene() {
  Ref<FloatingText>& texts = Current::Instance().texts;
  // Once the node has gone with its scene the reference is empty, and the next call makes a new
  // one.
  if (!texts) texts = Node::Create("FloatingTexts")->AddComponent<FloatingText>();
  return *texts;
}

void FloatingText::Show(std::string text, Vec3 position, float size, Color color, float extraSeconds) {
  FloatingText& self = OfScene();
  if (self.entries_.size() == kMostAtOnce) self.entries_.pop_front();
  const float sway = kSways[self.shownCount_++ % std::size(kSways)];
  self.entries_.push_back({std::move(text), position, size, color, kLifetime + extraSeconds, Time::Now(), sway});
}

const std::deque<FloatingText::Entry>& FloatingText::Recent() { return OfScene().entries_; }

// Needs the layout to be set. The rise slows down as it goes: at half the lifetime 1 - 0.5 * 0.5 =
// 0.75 of it is done, 1.2 of the 1.6 units. The pop starts at 1.5 times the size and is over after
// 0.12 seconds.
Rect FloatingText::Cover(const Entry& entry, const Projection& projection) {
  const float age = Time::Now() - entry.start;
  const float left = 1 - age / entry.lifetime;
  const Vec2 place =
      projection.Flatten(entry.position) + Vec2(0, entry.lift) + Vec2{entry.sway, kRise} * (1 - left * left);
  const float scale = entry.size * (1 + kPopScale * std::max(0.f, 1 - age / kPopSeconds));
  return {place, place + entry.layout->Size() * scale};
}

void FloatingText::Lift(const Entry& newcomer, const Projection& projection) const {
  const float line = newcomer.layout->Size().y * newcomer.size;
  // Stops at the first clear place; after four lifts the text stays there, clear or not. Only
  // texts that are laid out and not yet over are in the way.
  for (int lifts = 0; lifts < kMostLifts; ++lifts, newcomer.lift += line) {
    const Rect cover = Cover(newcomer, projection);
    const bool clear = std::ranges::none_of(entries_, [&](const Entry& shown) {
      return &shown != &newcomer && shown.layout && Time::Now() - shown.start < shown.lifetime &&
             cover.Overlaps(Cover(shown, projection));
    });
    if (clear) break;
  }
}

void FloatingText::Draw(Painter& painter, const Appearance& appearance) const {
  for (const Entry& entry : entries_) {
    const float age = Time::Now() - entry.start;
    const float left = 1 - age / entry.lifetime;
    // Written this way round so that a NaN, from an age and lifetime of 0, is skipped too.
    if (!(left > 0)) continue;
    if (!entry.layout) {
      entry.layout.emplace(entry.text, TextFormat{.size = kFontSize, .bold = true});
      Lift(entry, *appearance.projection);
    }
    const Rect cover = Cover(entry, *appearance.projection);
    const float scale = entry.size * (1 + kPopScale * std::max(0.f, 1 - age / kPopSeconds));
    // Full until 30% of the lifetime is left, then fading evenly: with 15% left it is at half.
    const float alpha = entry.color.a * std::min(1.f, left / kFadeShare);
    painter.transform = appearance.projection->toPixels * Affine::From(cover.min, Vec2(scale));
    painter.DrawText(*entry.layout, Vec2(0), {entry.color.WithAlpha(alpha), kOutlineColor, kOutline});
  }
}

}  // namespace gw
