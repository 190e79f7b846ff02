#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/Sprite.h"

namespace gw {

class Surface;
class TextLayout;

enum class SpriteMode {
  Stretch,  // fills the rectangle; as nine slices when the sprite has slice borders
  Fit,      // as large as fits, keeping its shape, centred
  Tile,     // repeats at `tileSize`
};

// The side from which a partly filled sprite grows. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

struct SpritePaint {
  Color tint{1, 1, 1, 1};
  SpriteMode mode = SpriteMode::Stretch;
  bool grey = false;
  // From 0 to 1: how far the colours are replaced by white.
  float flash = 0;
  // Adds light instead of covering.
  bool additive = false;
  // Whether the tint stays the same over many frames, so that a texture with the tint applied is worth keeping.
  bool isTintSteady = false;
  // Clamped to 0..1; not-a-number counts as 0.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  // 0 means the sprite's own size.
  Vec2 tileSize{0, 0};
};

struct TextPaint {
  // Its alpha also fades tagged colours, emoji and the outline.
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 1};
  float outline = 0;
  bool grey = false;
};

// Draws one frame. Y points up. Everything is given in local units, which `transform` takes to pixels counted from
// the bottom left corner; so turning and mirroring are done with the transform. Pictures and characters are rasterised
// at the size at which they appear, and kept.
class Painter {
 public:
  // Puts back the transform, the opacity and the clip when it ends.
  class Scope {
   public:
    explicit Scope(Painter& painter);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    Painter& painter;
    Affine transform;
    float opacity;
    Vec2 clipMin;
    Vec2 clipMax;
  };

  // Begins a frame on the surface.
  explicit Painter(Surface& surface);

  Affine transform;
  // Multiplies every alpha.
  float opacity = 1;
  // How many sizes a sprite is rasterised at between one size and its double: fewer for what zooms, more for sharpness.
  int sizeSteps = 8;

  // In pixels.
  Vec2 Size() const;

  // Narrows the clip to the rectangle (to its bounds, when it is turned) until the enclosing Scope ends.
  void Clip(const Rect& rect);
  // False when nothing of the rectangle could be seen.
  bool IsVisible(const Rect& rect) const;

  void DrawSprite(Sprite sprite, const Rect& rect, const SpritePaint& paint = {});
  // `corner` is the bottom left corner of the box that the text was set in.
  void DrawText(const TextLayout& text, Vec2 corner, const TextPaint& paint = {});
  void FillRect(const Rect& rect, Color color);
  // Any outline that does not cross itself, with smooth edges.
  void FillPolygon(std::span<const Vec2> points, Color color);
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);
  void DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);

  // Around what stays the same while the view holds still, covering the whole surface: see Surface::BeginStill.
  void BeginStill();
  void EndStill();

 private:
  struct Box;
  struct Picture;

  Box Bounds(const Box& local) const;
  bool Touches(const Box& pixels) const;
  void SetClip(Vec2 min, Vec2 max);
  Picture Rasterised(Sprite sprite, Vec2 size, const Box& visible, const SpritePaint& paint);
  void DrawSliced(Sprite sprite, const Box& box, const Box& visible, const SpritePaint& paint);
  void DrawTiled(Sprite sprite, const Box& box, const Box& visible, const SpritePaint& paint);
  void DrawRadial(const Picture& picture, const Box& box, float turns);
  void DrawPart(const Picture& picture, const Box& part, const Box& box);
  void DrawGlyph(const std::string& character, Vec2 centre, float size, float spread, Color color);
  void DrawEmoji(const std::string& emoji, Vec2 centre, float size, bool grey, float alpha);
  Color Faded(Color color) const;

  Surface& surface;
  Vec2 clipMin;
  Vec2 clipMax;
};

}  // namespace gw
