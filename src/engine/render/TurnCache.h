#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace gw {

// Turned copies kept as textures of their own, for the processor's renderer, which turns each copy through scratch
// surfaces. A turned copy that comes again, in the same frame or the next, with the same texture, part, size, angle
// and mirroring is turned once, then copied unturned, to the same pixels.
class TurnCache {
 public:
  explicit TurnCache(size_t budget) : budget(budget) {}

  // Draws a turned copy as SDL_RenderCopyExF would: from a kept turn, or from one kept now since it came before in
  // this frame or the last, unless `keepsNew` is false. False for one to copy as usual.
  bool Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
            int flip, SDL_Color color, int blending, bool keepsNew);

  // Drops the turns that the frame ending did not draw, then the longest unused while over the budget.
  void BeginFrame();
  // Drops the turns of these textures, which are gone.
  void Forget(const std::unordered_set<SDL_Texture*>& gone);

  size_t Bytes() const { return keptBytes; }
  // How many times a copy was turned into a texture of its own.
  int Kept() const { return kept; }

 private:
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

  void Forget(std::list<Turned>::iterator turned);

  size_t budget;
  size_t keptBytes = 0;
  int kept = 0;
  int64_t frame = 0;
  std::list<Turned> turned;  // the last drawn first
  std::unordered_map<Turn, std::list<Turned>::iterator, TurnHash> byTurn;
  // The turns copied in this frame and the last, not kept.
  std::unordered_set<Turn, TurnHash> turnsNow;
  std::unordered_set<Turn, TurnHash> turnsBefore;
};

}  // namespace gw
