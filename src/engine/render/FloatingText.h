#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/Visual.h"

namespace gw {

// Numbers and short words that pop up in the world, drift up and fade, in game time. They end with the scene.
class FloatingText : public Renderer {
 public:
  struct Entry {
    std::string text;
    Vec3 position;
    float size;
    Color color;
    float lifetime;
    double start;
    float sway;
    mutable std::optional<TextLayout> layout;
    // Set when first drawn: how far it starts above its position, clear of the texts shown then.
    mutable float lift = 0;
  };

  FloatingText() : Renderer(SortingLayer::Texts) {}

  // `size` is a factor. The text stays `extraSeconds` longer than usual.
  static void Show(std::string text, Vec3 position, float size = 1, Color color = {}, float extraSeconds = 0);
  // Made when it is first needed. Hiding its node hides the texts.
  static FloatingText& OfScene();
  // The latest texts, the oldest first.
  static const std::deque<Entry>& Recent();

  void Draw(Painter& painter, const Appearance& appearance) const override;

 private:
  // The box that the text covers now, in flattened world units.
  static Rect Cover(const Entry& entry, const Projection& projection);
  void Lift(const Entry& newcomer, const Projection& projection) const;

  std::deque<Entry> entries_;
  int shownCount_ = 0;
};

}  // namespace gw
