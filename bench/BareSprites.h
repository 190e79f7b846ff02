#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

namespace gw::bench {

// The floor for drawing: the textures that a frame copied, to the same places, without turns, flips, tints or clips.
// The frame's triangles and filled rectangles are not part of it.
class BareSprites {
 public:
  struct Copy {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;
  };

  explicit BareSprites(const std::function<void()>& drawFrame);

  // Before the surface begins another frame, which may drop textures.
  void Draw() const;
  size_t Count() const { return copies_.size(); }

 private:
  std::vector<Copy> copies_;
};

}  // namespace gw::bench
