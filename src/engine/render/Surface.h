#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TurnCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Window;

namespace gw {

class StillGround;

// What a Painter draws on, with the textures made for it. Positions are pixels from the bottom left corner.
class Surface {
 public:
  using Key = TextureKey;
  using Texture = gw::Texture;
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv{0, 0};
  };

  static constexpr size_t kDefaultBudget = 96 << 20;
  // The part of the budget that kept triangles may take, besides the textures.
  static constexpr size_t kMeshShare = 12;
  // The part of the budget that turned copies may take, besides the others.
  static constexpr size_t kTurnedShare = 4;

  // In memory, drawn by the processor. `budget` bounds the bytes of the kept textures, a twelfth of it those of the
  // kept triangles and a quarter those of the turned copies.
  explicit Surface(glm::ivec2 size, size_t budget = kDefaultBudget);
  explicit Surface(SDL_Window* window);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  glm::ivec2 Size() const { return size; }

  // While false, SDL turns every copy itself and no turn is kept anew; those kept stay, as if drawn.
  bool keepsTurns = true;

  // Clears to black, and ages what is kept: see each cache.
  void BeginFrame();
  void Present();
  Bitmap Read();
  void SavePng(const std::filesystem::path& file);

  // Both stay valid until the next frame begins.
  const Texture* Find(const Key& key) { return textures.Find(key); }
  // A fleeting texture, made for a look that seldom comes back once it changes, goes when a frame passes without it.
  const Texture& Keep(const Key& key, const Bitmap& image, bool isFleeting = false) {
    return textures.Keep(renderer, key, image, isFleeting);
  }
  size_t KeptBytes() const { return textures.Bytes(); }
  // Lets the texture go, unless this frame has found or kept it.
  void Drop(const Key& key);
  // True when the key was given this value in the last frame too, and no other since.
  bool IsSteady(const Key& key, int64_t value) { return textures.IsSteady(key, value); }

  void SetClip(Vec2 min, Vec2 max);
  // Draws the part of the texture between two corners (0 to 1, y up) where `quad` puts the unit square. In memory, a
  // turned copy that comes again, in the same frame or the next, with the same texture, part, size, angle and
  // mirroring is turned once into a texture of its own, then copied unturned, to the same pixels.
  void Copy(const Texture& texture, Vec2 from, Vec2 to, const Affine& quad, Color color, bool additive = false);
  // Three vertices a triangle.
  void Triangles(std::span<const Vertex> vertices, const Texture* texture = nullptr);
  // Draws what `build` makes, kept for as long as the same `recipe` comes back in the next frame: the numbers that
  // the triangles are made from, apart from a move by `origin`, which shifts the kept triangles instead. They go when
  // the size changes.
  void KeptTriangles(std::span<const float> recipe, Vec2 origin, const std::function<std::vector<Vertex>()>& build);
  size_t KeptMeshBytes() const { return meshes.Bytes(); }
  // How many times triangles were built for KeptTriangles.
  int MeshesBuilt() const { return meshes.Built(); }
  size_t TurnedBytes() const { return turns.Bytes(); }
  // How many times a copy was turned into a texture of its own.
  int TurnsKept() const { return turns.Kept(); }
  void Fill(Vec2 min, Vec2 max, Color color);

  // What is drawn between these, which must cover the whole surface, is held back until the end. What came the same
  // as in the last frame, with the same size and clip, is drawn once into an opaque texture the size of the surface,
  // and copied from there while no other draws change. Those are drawn again in every frame, within rectangles
  // around them that hold still while they stay inside: each rectangle starts from what lay there before the first
  // change in it, kept in a texture of its own, and takes every later draw that reaches into it, clipped to it, so
  // that no pixel differs from drawing them all in order. Drawn by the processor only; elsewhere, and when the
  // rectangles would cover much of the surface, it is drawn as it comes.
  void BeginStill();
  void EndStill();
  // How many times the still part was drawn into its texture.
  int StillsDrawn() const;
  // Off, everything is drawn as it comes and the still part is left as it was.
  bool keepsStill = true;

 private:
  std::unique_ptr<StillGround> NewStillGround();
  bool IsHolding() const;
  SDL_Surface* ReadSurface();
  std::vector<SDL_Vertex> Converted(std::span<const Vertex> vertices) const;
  void Draw(std::span<const SDL_Vertex> vertices, const Texture* texture);
  // Triangles moved by `shift`, pixels from the top, blended as triangles are whatever copy of the texture came last.
  void DrawTriangles(std::span<const SDL_Vertex> vertices, Vec2 shift, const Texture* texture);
  // Sets the surface's own clip on the renderer.
  void ApplyClip();

  SDL_Surface* memory = nullptr;
  SDL_Renderer* renderer = nullptr;
  glm::ivec2 size{0, 0};
  TextureCache textures;
  MeshCache meshes;
  TurnCache turns;
  std::unique_ptr<StillGround> still;
  std::vector<SDL_Vertex> moved;
  Vec2 clipMin{0, 0};
  Vec2 clipMax{0, 0};
  bool isClipped = false;
};

}  // namespace gw
