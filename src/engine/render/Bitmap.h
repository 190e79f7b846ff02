#pragma once

#include <functional>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"

struct SDL_Surface;

namespace gw {

// Pixels in memory, top row first, with the colours multiplied by alpha.
class Bitmap {
 public:
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size);
  // Frees the surface. None gives an empty image.
  static Bitmap Take(SDL_Surface* surface);

  glm::ivec2 Size() const { return size; }
  bool Empty() const { return pixels.empty(); }
  Pixel At(int x, int y) const { return pixels[Index(x, y)]; }

  // Averages the pixels down. A larger size changes nothing.
  Bitmap Shrunk(glm::ivec2 target) const;
  Bitmap Padded(int margin) const;
  // The silhouette in one colour, grown by `radius` pixels.
  Bitmap Grown(float radius, Color color) const;

  // `placement` takes the other image's pixels to this one's.
  void Draw(const Bitmap& other, const Affine& placement = {});
  // Puts a border of `radius` pixels behind what is there.
  void Outline(float radius, Color color);
  // `change` gets and returns plain colours, from 0 to 1.
  void Recolor(const std::function<glm::vec4(glm::vec4)>& change);

  // Plain colours for a texture. Clear pixels take a neighbour's colour, so that filtering leaves no dark fringe.
  std::vector<Pixel> Straight() const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * size.x + x; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
  glm::vec4 AtOrClear(int x, int y) const { return Contains(x, y) ? glm::vec4(At(x, y)) : glm::vec4(0); }
  glm::vec4 Sample(Vec2 point) const;

  glm::ivec2 size{0, 0};
  std::vector<Pixel> pixels;
};

// How bright a colour looks, from 0 to 1.
inline float Luminance(glm::vec3 color) { return glm::dot(color, glm::vec3{0.299f, 0.587f, 0.114f}); }

}  // namespace gw
