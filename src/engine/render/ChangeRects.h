#pragma once

#include <vector>

#include "engine/render/HeldDraw.h"

namespace gw {

// The rectangles of the still ground that are drawn again in every frame around the draws that changed. They hold
// still while the changes stay inside: each starts from what lay there before the first change in it, kept in a
// texture of its own, and takes every later draw that reaches into it, clipped to it, so that no pixel differs from
// drawing them all in order.
class ChangeRects {
 public:
  // Pixels from the top that are drawn again in every frame, starting from `under`, what the still ground showed
  // there before its draw `first`.
  struct Rect {
    SDL_Rect rect;
    size_t first;
    SDL_Texture* under = nullptr;
  };

  // True while the draws that changed are among those the rectangles were made for. Then `changed` becomes theirs:
  // those of them that came the same this time are drawn again with the others, as a pulse that skips a frame would
  // otherwise draw the ground anew twice.
  bool IsSameChange(std::vector<bool>& changed) const;
  // Whether every draw that changed and shows within `inside` lies within a rectangle that takes it.
  bool Fit(const std::vector<HeldDraw>& draws, const std::vector<bool>& changed, const SDL_Rect& inside) const;
  // The rectangles to draw again around the draws that changed, grown from these if `fromThese`, so that none cuts a
  // copy that must not be cut; false when they would cover a third of a surface of `size`.
  bool Enclose(const std::vector<HeldDraw>& draws, const std::vector<bool>& changed, const SDL_Rect& inside,
               glm::ivec2 size, bool fromThese, std::vector<Rect>& rects) const;

  // Takes the rectangles drawn into the still ground's texture, with the draws that they are drawn again for.
  void Take(std::vector<bool> changed, std::vector<Rect> rects);
  // Lets go of the rectangles and their textures.
  void Forget();
  const std::vector<Rect>& All() const { return rects; }

 private:
  std::vector<bool> changed;  // the draws left out of the still ground's texture
  std::vector<Rect> rects;
};

}  // namespace gw
