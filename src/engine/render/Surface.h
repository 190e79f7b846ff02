#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/Affine.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace gw {

// What a Painter draws on, with the textures made for it. Positions are pixels from the bottom left corner.
class Surface {
 public:
  // Names a texture. The meaning of the three numbers is the caller's.
  struct Key {
    uint64_t subject;
    int size;
    int64_t variant;
    bool operator==(const Key&) const = default;
  };
  struct Texture {
    Key key;
    SDL_Texture* handle;
    glm::ivec2 size;
  };
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv{0, 0};
  };

  static constexpr size_t kDefaultBudget = 96 << 20;
  // The part of the budget that kept triangles may take, besides the textures.
  static constexpr size_t kMeshShare = 12;

  // In memory, drawn by the processor. `budget` bounds the bytes of the kept textures, and a twelfth of it
  // those of the kept triangles.
  explicit Surface(glm::ivec2 size, size_t budget = kDefaultBudget);
  explicit Surface(SDL_Window* window);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  glm::ivec2 Size() const { return size; }

  // Clears to black, and drops the textures that have gone unused longest while over the budget.
  void BeginFrame();
  void Present();
  Bitmap Read();
  void SavePng(const std::filesystem::path& file);

  // Both stay valid until the next frame begins.
  const Texture* Find(const Key& key);
  const Texture& Keep(const Key& key, const Bitmap& image);
  size_t KeptBytes() const { return keptBytes; }
  // Lets the texture go when the next frame begins.
  void Drop(const Key& key);
  // True when the key was given this value in the last frame too, and no other since.
  bool IsSteady(const Key& key, int64_t value);

  void SetClip(Vec2 min, Vec2 max);
  // Draws the part of the texture between two corners (0 to 1, y up) where `quad` puts the unit square.
  void Copy(const Texture& texture, Vec2 from, Vec2 to, const Affine& quad, Color color, bool additive = false);
  // Three vertices a triangle.
  void Triangles(std::span<const Vertex> vertices, const Texture* texture = nullptr);
  // Draws what `build` makes, kept for as long as the same `recipe` comes back in the next frame: the numbers that
  // the triangles are made from, apart from a move by `origin`, which shifts the kept triangles instead. They go when
  // the size changes.
  void KeptTriangles(std::span<const float> recipe, Vec2 origin, const std::function<std::vector<Vertex>()>& build);
  size_t KeptMeshBytes() const { return keptMeshBytes; }
  // How many times triangles were built for KeptTriangles.
  int MeshesBuilt() const { return meshesBuilt; }
  void Fill(Vec2 min, Vec2 max, Color color);

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const { return (key.subject * 8191 + key.size) * 127 + key.variant; }
  };

  struct Mesh {
    std::vector<float> recipe;
    Vec2 origin;
    std::vector<SDL_Vertex> vertices;
    int64_t frame;  // when last drawn
  };

  static size_t MeshBytes(const Mesh& mesh);

  SDL_Surface* ReadSurface();
  std::vector<SDL_Vertex> Converted(std::span<const Vertex> vertices) const;
  void Draw(std::span<const SDL_Vertex> vertices, const Texture* texture);

  SDL_Surface* memory = nullptr;
  SDL_Renderer* renderer = nullptr;
  glm::ivec2 size{0, 0};
  size_t budget = kDefaultBudget;
  size_t keptBytes = 0;
  std::list<Texture> textures;  // the last used first
  std::unordered_map<Key, std::list<Texture>::iterator, KeyHash> byKey;
  // The values given to IsSteady in this frame and the last; one that differs within a frame is `kUnsteady`.
  static constexpr int64_t kUnsteady = INT64_MIN;
  std::unordered_map<Key, int64_t, KeyHash> valuesNow;
  std::unordered_map<Key, int64_t, KeyHash> valuesBefore;
  std::vector<Key> dropped;
  int64_t frame = 0;
  size_t keptMeshBytes = 0;
  int meshesBuilt = 0;
  std::list<Mesh> meshes;  // the last used first
  std::unordered_multimap<size_t, std::list<Mesh>::iterator> meshesByRecipe;
  std::vector<SDL_Vertex> moved;
};

}  // namespace gw
