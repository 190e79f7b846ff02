#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Bitmap.h"

struct SDL_Color;
struct SDL_FRect;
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

  // Clears to black, and drops the textures that have gone unused longest while over the budget.
  void BeginFrame();
  void Present();
  Bitmap Read();
  void SavePng(const std::filesystem::path& file);

  // Both stay valid until the next frame begins.
  const Texture* Find(const Key& key);
  // A fleeting texture, made for a look that seldom comes back once it changes, goes when a frame passes without it.
  const Texture& Keep(const Key& key, const Bitmap& image, bool isFleeting = false);
  size_t KeptBytes() const { return keptBytes; }
  // Lets the texture go, unless this frame has found or kept it.
  void Drop(const Key& key);
  // True when the key was given this value in the last frame too, and no other since.
  bool IsSteady(const Key& key, int64_t value);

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
  size_t KeptMeshBytes() const { return keptMeshBytes; }
  // How many times triangles were built for KeptTriangles.
  int MeshesBuilt() const { return meshesBuilt; }
  size_t TurnedBytes() const { return turnedBytes; }
  // How many times a copy was turned into a texture of its own.
  int TurnsKept() const { return turnsKept; }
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
  int StillsDrawn() const { return stillsDrawn; }
  // Off, everything is drawn as it comes and the still part is left as it was.
  bool keepsStill = true;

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

  // What decides the pixels of a turned copy, apart from where it goes.
  struct Turn {
    SDL_Texture* source;
    glm::ivec4 part;
    Vec2 extent;
    double angle;
    int flip;
    bool operator==(const Turn&) const = default;
  };
  struct TurnHash {
    size_t operator()(const Turn& turn) const;
  };
  struct Turned {
    Turn turn;
    SDL_Texture* handle;
    glm::ivec2 size;
    int64_t frame;  // when last drawn
  };

  struct KeptTexture {
    Texture texture;
    int64_t frame;  // when last found or kept
  };

  static size_t MeshBytes(const Mesh& mesh);

  // Adds the values to what the still part is made of.
  template <class... Values>
  void Note(const Values&... values) {
    (NoteBytes(&values, sizeof(values)), ...);
  }
  void NoteBytes(const void* data, size_t bytes);

  // Copies a turn that was kept, or keeps it now since it came before in this frame or the last; false for one to
  // copy as usual.
  bool CopyTurned(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, double angle, int flip,
                  SDL_Color color, int blending);
  void ForgetTurned(std::list<Turned>::iterator turned);
  void ForgetTexture(std::list<KeptTexture>::iterator texture);
  // Forgets the turns of the textures forgotten since the last time, as a new texture may come at the same address.
  void ForgetTurnsOfGone();

  SDL_Surface* ReadSurface();
  std::vector<SDL_Vertex> Converted(std::span<const Vertex> vertices) const;
  void Draw(std::span<const SDL_Vertex> vertices, const Texture* texture);

  SDL_Surface* memory = nullptr;
  SDL_Renderer* renderer = nullptr;
  glm::ivec2 size{0, 0};
  size_t budget = kDefaultBudget;
  size_t keptBytes = 0;
  std::list<KeptTexture> textures;  // the last used first
  std::unordered_map<Key, std::list<KeptTexture>::iterator, KeyHash> byKey;
  std::unordered_set<SDL_Texture*> gone;
  std::vector<Key> fleeting;
  // The values given to IsSteady in this frame and the last; one that differs within a frame is `kUnsteady`.
  static constexpr int64_t kUnsteady = INT64_MIN;
  std::unordered_map<Key, int64_t, KeyHash> valuesNow;
  std::unordered_map<Key, int64_t, KeyHash> valuesBefore;
  int64_t frame = 0;
  size_t keptMeshBytes = 0;
  int meshesBuilt = 0;
  std::list<Mesh> meshes;  // the last used first
  std::unordered_multimap<size_t, std::list<Mesh>::iterator> meshesByRecipe;
  std::vector<SDL_Vertex> moved;
  size_t turnedBytes = 0;
  int turnsKept = 0;
  std::list<Turned> turned;  // the last drawn first
  std::unordered_map<Turn, std::list<Turned>::iterator, TurnHash> turnedByTurn;
  // The turns copied in this frame and the last, not kept.
  std::unordered_set<Turn, TurnHash> turnsNow;
  std::unordered_set<Turn, TurnHash> turnsBefore;
  // Pixels counted from the top, as SDL counts them.
  struct Bounds {
    Vec2 min;
    Vec2 max;
  };
  // A draw held back in the still part, the end of what it is made of in `stillNow`, and the pixels that it may touch:
  // within `bounds`, and for triangles, within the bounds of one of them; none for a clip.
  struct Held {
    std::function<void()> draw;  // a fill, a copy or a clip; otherwise triangles:
    std::vector<SDL_Vertex> vertices;
    const std::vector<SDL_Vertex>* kept = nullptr;  // or those kept, moved by `shift`, in SDL's sense
    Vec2 shift{0, 0};
    const Texture* texture = nullptr;
    size_t noted = 0;
    Bounds bounds;
    std::vector<Bounds> parts;
    bool isClip = false;
    // Whether it draws the same pixels within a clip as without one. SDL maps the texels of a scaled, turned or
    // mirrored copy, and of textured triangles, anew for the part of it that a clip leaves, so a clip must not cut
    // one.
    bool cutsCleanly = true;
  };
  // Pixels from the top that are drawn again in every frame, starting from `under`, what the still part showed there
  // before its draw `first`.
  struct Redrawn {
    SDL_Rect rect;
    size_t first;
    SDL_Texture* under = nullptr;
  };
  void Hold(Held draw);
  void HoldTriangles(Held draw);
  void DrawHeld(const Held& draw, const SDL_Rect* within);
  // The pixels that the still part may touch, from the top.
  SDL_Rect Inside() const;
  // The part of a draw's bounds within those less the margin, where a clip cuts it as it did without the rectangles;
  // turned inside out for a sliver at their edge, which still lies within a rectangle that reaches that edge.
  static Bounds Reach(const Held& draw, const SDL_Rect& inside);
  // The rectangles to draw again around the draws that changed, grown from `rects` so that none cuts a copy that must
  // not be cut; false when they would cover too much.
  bool Enclose(const std::vector<Held>& draws, const std::vector<bool>& changed, std::vector<Redrawn>& rects) const;
  // Draws the held draws that did not change into `still`, and what lay under each rectangle before its first draw
  // into its own; false when there is no such texture.
  bool DrawStill(const std::vector<Held>& draws, const std::vector<bool>& changed, std::vector<Redrawn>& rects);
  void ForgetStill();

  bool isHolding = false;
  std::vector<Held> held;
  std::vector<std::byte> stillNow;
  std::vector<size_t> notedBefore;  // the ends of the last frame's held draws in `stillBefore`
  std::vector<std::byte> stillBefore;
  SDL_Texture* still = nullptr;
  std::vector<bool> stillChanged;  // the draws left out of `still`, drawn again within `redrawn`
  std::vector<Redrawn> redrawn;
  std::vector<SDL_Vertex> picked;
  int stillsDrawn = 0;
  Vec2 clipMin{0, 0};
  Vec2 clipMax{0, 0};
  bool isClipped = false;
  std::optional<std::pair<Vec2, Vec2>> heldClip;  // as the still part began
};

}  // namespace gw
