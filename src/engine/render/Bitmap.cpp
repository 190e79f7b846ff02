/*
 * Makes and edits images whose colors are stored premultiplied by alpha, so that Shrunk, Sample
 * and Draw can average and blend pixels without clear ones tinting the result. Take brings in an
 * SDL surface, and Outline lays an image over its own grown silhouette. Recolor and Straight
 * divide the alpha out again where plain colors are needed.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>

namespace gw {
namespace {

constexpr float kFull = 255;
// Fainter pixels, such as soft shadows, are no part of a silhouette.
constexpr int kSolid = 80;
constexpr glm::ivec2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The cast drops the fraction, so the added half rounds to the nearest: 127.6 becomes 128.
Bitmap::Pixel ToPixel(glm::vec4 value) { return Bitmap::Pixel(glm::clamp(value + 0.5f, 0.f, kFull)); }
Bitmap::Pixel Premultiplied(glm::vec4 color) { return ToPixel(glm::vec4(glm::vec3(color) * color.a, color.a) * kFull); }
// Alpha is the divisor, so callers must skip clear pixels. Red 64 at alpha 128 gives a plain red
// of 0.5.
glm::vec4 Plain(Bitmap::Pixel pixel) { return {glm::vec3(pixel) / static_cast<float>(pixel.a), pixel.a / kFull}; }

}  // namespace

Bitmap::Bitmap(glm::ivec2 size) : size(size), pixels(Index(0, size.y), Pixel(0)) {}

// Takes ownership: the surface is freed even when the conversion fails. A null surface or a failed
// conversion gives an empty image.
Bitmap Bitmap::Take(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap image({rgba->w, rgba->h});
  // SDL premultiplies only ARGB8888. Alpha is in the same byte there, and the order of the colours does not matter.
  SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_ARGB8888,
                       image.pixels.data(), rgba->w * sizeof(Pixel));
  SDL_FreeSurface(rgba);
  return image;
}

Bitmap Bitmap::Shrunk(glm::ivec2 target) const {
  // Never enlarges, and keeps at least one pixel on each side of an image that has any.
  target = glm::min(glm::max(target, 1), size);
  if (target == size) return *this;
  Bitmap result(target);
  const Vec2 step = Vec2(size) / Vec2(target);
  const auto overlap = [](int pixel, float from, float to) {
    return std::min(pixel + 1.f, to) - std::max<float>(pixel, from);
  };
  for (int y = 0; y < target.y; ++y) {
    for (int x = 0; x < target.x; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      const Vec2 to = from + step;
      glm::vec4 sum(0);
      for (int v = from.y; v < to.y; ++v) {
        for (int u = from.x; u < to.x; ++u) {
          // Weighs each source pixel by the part of it that falls in the target pixel. From 3
          // pixels to 2 the step is 1.5, so the first takes all of pixel 0 and half of pixel 1.
          sum += AtOrClear(u, v) * overlap(u, from.x, to.x) * overlap(v, from.y, to.y);
        }
      }
      result.pixels[result.Index(x, y)] = ToPixel(sum / (step.x * step.y));
    }
  }
  return result;
}

Bitmap Bitmap::Padded(int margin) const {
  Bitmap result(size + 2 * margin);
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(pixels.begin() + Index(0, y), size.x, result.pixels.begin() + result.Index(margin, y + margin));
  }
  return result;
}

// The result keeps the image's size, so growth past the border is cut off unless there is a
// margin, such as Padded adds.
Bitmap Bitmap::Grown(float radius, Color color) const {
  std::vector<float> cover(pixels.size());
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a < kSolid) continue;
      const bool inside =
          std::ranges::all_of(kNeighbours, [&](glm::ivec2 d) { return AtOrClear(x + d.x, y + d.y).a == kFull; });
      // Among opaque neighbours a pixel only has to cover itself, since those nearer the edge
      // reach further out. This spares the inner loops for most of a filled area.
      const int reach = inside ? 0 : static_cast<int>(std::ceil(radius));
      // A partly covered pixel tells where the true edge lies.
      const float extent = radius + At(x, y).a / kFull;
      for (int v = std::max(0, y - reach); v <= std::min(size.y - 1, y + reach); ++v) {
        for (int u = std::max(0, x - reach); u <= std::min(size.x - 1, x + reach); ++u) {
          // Cover fades by one per pixel of distance. With radius 2 an opaque pixel has extent 3:
          // a pixel 2 away gets 1, and one at (2, 2) about 0.17.
          cover[Index(u, v)] = std::max(cover[Index(u, v)], extent - glm::length(Vec2(u - x, v - y)));
        }
      }
    }
  }
  Bitmap result(size);
  for (size_t i = 0; i < cover.size(); ++i) {
    if (cover[i] > 0) result.pixels[i] = Premultiplied({color.r, color.g, color.b, color.a * std::min(cover[i], 1.f)});
  }
  return result;
}

glm::vec4 Bitmap::Sample(Vec2 point) const {
  if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y) return glm::vec4(0);
  // Pixel centers lie at halves, so point 0.5 is exactly pixel 0. The clamp extends the outermost
  // pixels over the last half pixel to the border.
  point = glm::clamp(point - 0.5f, Vec2(0), Vec2(size - 1));
  const glm::ivec2 cell(point);
  const Vec2 part = point - Vec2(cell);
  // Exactly on a center no mixing is needed.
  if (part == Vec2(0)) return At(cell.x, cell.y);
  const auto row = [&](int y) { return glm::mix(AtOrClear(cell.x, y), AtOrClear(cell.x + 1, y), part.x); };
  return glm::mix(row(cell.y), row(cell.y + 1), part.y);
}

void Bitmap::Draw(const Bitmap& other, const Affine& placement) {
  // A placement that flattens the image covers no area and has no inverse.
  if (other.Empty() || placement.Determinant() == 0) return;
  const Vec2 half = Vec2(other.size) / 2.f;
  const Vec2 reach = glm::abs(placement.x) * half.x + glm::abs(placement.y) * half.y;
  // Only the placed image's bounding rectangle is visited, cut to this bitmap so that the indices
  // stay valid.
  const glm::ivec2 from(glm::clamp(placement * half - reach, Vec2(0), Vec2(size)));
  const glm::ivec2 to(glm::clamp(placement * half + reach + 1.f, Vec2(0), Vec2(size)));
  const Affine inverse = placement.Inverse();
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      // Goes backwards from each target pixel's center to the source, which leaves no holes when
      // the image is enlarged or turned.
      const glm::vec4 top = other.Sample(inverse * Vec2(x + 0.5f, y + 0.5f));
      Pixel& pixel = pixels[Index(x, y)];
      // Both colors are premultiplied, so the top is added whole: at alpha 51 it leaves 0.8 of
      // what lies below.
      if (top.a > 0) pixel = ToPixel(top + glm::vec4(pixel) * (1 - top.a / kFull));
    }
  }
}

void Bitmap::Outline(float radius, Color color) {
  // The silhouette must be taken first and the image drawn over it, so that the color shows only
  // around and through the image.
  Bitmap border = Grown(radius, color);
  border.Draw(*this);
  *this = std::move(border);
}

void Bitmap::Recolor(const std::function<glm::vec4(glm::vec4)>& change) {
  for (Pixel& pixel : pixels) {
    // Clear pixels have no color to recover. The change sees plain values from 0 to 1, and what it
    // returns is clamped to that range.
    if (pixel.a > 0) pixel = Premultiplied(glm::clamp(change(Plain(pixel)), 0.f, 1.f));
  }
}

std::vector<Bitmap::Pixel> Bitmap::Straight() const {
  std::vector<Pixel> result = pixels;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a == 0) continue;
      // An opaque pixel is the same in both forms, so it skips the division and its rounding.
      const Pixel plain = At(x, y).a == kFull ? At(x, y) : ToPixel(Plain(At(x, y)) * kFull);
      result[Index(x, y)] = plain;
      for (const glm::ivec2& d : kNeighbours) {
        // Clear neighbours take on the color but stay clear, so that later filtering of straight
        // colors does not blend in black at the edges. The test reads the source, not `result`, so
        // the color spreads by one pixel only.
        if (Contains(x + d.x, y + d.y) && At(x + d.x, y + d.y).a == 0) {
          result[Index(x + d.x, y + d.y)] = {plain.r, plain.g, plain.b, 0};
        }
      }
    }
  }
  return result;
}

}  // namespace gw
