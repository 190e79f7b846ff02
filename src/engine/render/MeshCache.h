#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Vertex;

namespace gw {

// Triangles kept, in SDL's terms, for as long as the numbers that they are made from come back in the next frame.
class MeshCache {
 public:
  explicit MeshCache(size_t budget);
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  // The kept triangles of a recipe, made by `build` unless kept, and the shift that moves them from the `origin` they
  // were built at to this one. They stay valid until the next frame begins.
  struct Use {
    const std::vector<SDL_Vertex>* vertices;
    Vec2 shift;
  };
  Use Find(std::span<const float> recipe, Vec2 origin, const std::function<std::vector<SDL_Vertex>()>& build);

  // Drops the triangles that the frame ending did not draw, then the longest unused while over the budget.
  void BeginFrame();
  // Kept triangles count their rows from the top, so they go when the size of the surface changes.
  void Clear();

  size_t Bytes() const { return keptBytes; }
  // How many times triangles were built.
  int Built() const { return built; }

 private:
  struct Mesh {
    std::vector<float> recipe;
    Vec2 origin;
    std::vector<SDL_Vertex> vertices;
    int64_t frame;  // when last drawn
  };

  static size_t Bytes(const Mesh& mesh);

  size_t budget;
  size_t keptBytes = 0;
  int built = 0;
  int64_t frame = 0;
  std::list<Mesh> meshes;  // the last used first
  std::unordered_multimap<size_t, std::list<Mesh>::iterator> byRecipe;
};

}  // namespace gw
