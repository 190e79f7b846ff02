/*
 * Keeps lists of triangles from one frame to the next, so that a shape drawn again from the same
 * numbers costs a lookup instead of a build. The list holds the meshes in order of use, and the
 * map leads from the hash of a recipe to its place in the list. Find moves what it uses to the
 * front, and BeginFrame removes from the back.
 */
#include "engine/render/MeshCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace gw {
namespace {

size_t RecipeHash(std::span<const float> recipe) {
  return std::hash<std::string_view>{}({reinterpret_cast<const char*>(recipe.data()), recipe.size_bytes()});
}

// Bytes are compared, as bytes are hashed, so 0 and -0 make different recipes.
bool IsSameRecipe(std::span<const float> one, std::span<const float> other) {
  return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

}  // namespace

MeshCache::MeshCache(size_t budget) : budget(budget) {}

// Defined here, where SDL_Vertex is a complete type.
MeshCache::~MeshCache() = default;

size_t MeshCache::Bytes(const Mesh& mesh) {
  return mesh.recipe.size() * sizeof(float) + mesh.vertices.size() * sizeof(SDL_Vertex);
}

MeshCache::Use MeshCache::Find(std::span<const float> recipe, Vec2 origin,
                               const std::function<std::vector<SDL_Vertex>()>& build) {
  const size_t hash = RecipeHash(recipe);
  const auto [first, last] = byRecipe.equal_range(hash);
  const auto found =
      std::find_if(first, last, [&](const auto& entry) { return IsSameRecipe(entry.second->recipe, recipe); });
  if (found == last) {
    ++built;
    meshes.push_front({{recipe.begin(), recipe.end()}, origin, build(), frame});
    keptBytes += Bytes(meshes.front());
    byRecipe.emplace(hash, meshes.begin());
  } else {
    // Splicing moves the entry without copying it, and the iterators in the map stay valid.
    meshes.splice(meshes.begin(), meshes, found->second);
  }
  Mesh& mesh = meshes.front();
  mesh.frame = frame;
  // The kept triangles count their rows from the top.
  return {&mesh.vertices, {origin.x - mesh.origin.x, mesh.origin.y - origin.y}};
}

void MeshCache::BeginFrame() {
  // Triangles not drawn in the last frame are seldom drawn again unchanged.
  ++frame;
  // The back is the longest unused, so the loop can stop at the first mesh that may stay. One
  // drawn in frame 7 outlasts the start of frame 8 and goes at the start of frame 9.
  for (; !meshes.empty() && (keptBytes > budget || meshes.back().frame + 1 < frame); meshes.pop_back()) {
    keptBytes -= Bytes(meshes.back());
    const auto [first, last] = byRecipe.equal_range(RecipeHash(meshes.back().recipe));
    for (auto entry = first; entry != last; ++entry) {
      // Other recipes may share the hash, so the entry is told by its address, and it must go
      // before the mesh it points to.
      if (&*entry->second == &meshes.back()) {
        byRecipe.erase(entry);
        break;
      }
    }
  }
}

void MeshCache::Clear() {
  meshes.clear();
  byRecipe.clear();
  keptBytes = 0;
}

}  // namespace gw
