#pragma once

#include "engine/render/Painter.h"
#include "engine/widgets/Widget.h"

namespace gw {

// A sprite that fills its box. A template adds one to any node that has a `sprite`.
class Image final : public Widget {
 public:
  // Fit shows all of the sprite and Cover fills all of the box; both keep its shape.
  enum class Mode { Stretch, Fit, Cover, Tile };

  Sprite GetSprite() const { return sprite_; }
  // An empty sprite shows nothing.
  void SetSprite(Sprite sprite) { sprite_ = sprite; }
  // By "Atlas[name]".
  void SetSprite(std::string_view address) { sprite_ = Sprite::Find(address); }
  void SetSprite(std::string_view atlas, std::string_view name) { sprite_ = Sprite::Find(atlas, name); }
  // Gives the box the sprite's own size.
  void SetNativeSize();

  float Fill() const;
  // Clamped to 0..1; not-a-number counts as 0.
  void SetFill(float fill) { fill_ = fill; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetGrey(bool grey) { grey_ = grey; }

  std::optional<float> ContentSize(Axis axis) override;
  void Draw(Painter& painter, const Look& look) override;

  // Multiplies the sprite.
  Color color;
  Mode mode = Mode::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  // Lies behind the sprite whatever the fill: the track of a bar.
  Sprite track;
  // A plain rectangle of the colour, in place of a sprite.
  bool solid = false;
  bool additive = false;

  GW_FIELDS(sprite_, color, mode, fill_, fillFrom, grey_, track, solid, additive)

 private:
  Sprite sprite_;
  float fill_ = 1;
  bool grey_ = false;
};

}  // namespace gw
