/*
 * Records the texture copies of one frame and replays them plainly. The constructor points
 * `recording` at its own list while the frame is drawn; the two wrappers append each copy to that
 * list and pass the call on to SDL. At other times the pointer is null and they just forward.
 */
#include "bench/BareSprites.h"

namespace gw::bench {
namespace {

std::vector<BareSprites::Copy>* recording = nullptr;

}  // namespace

// The linker sends the engine's calls through these.
extern "C" {

decltype(SDL_RenderCopyEx) __real_SDL_RenderCopyEx;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;

int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect* target, double angle, const SDL_Point* center, SDL_RendererFlip flip) {
  // Whole pixels become floats here, so that one list holds the copies of both calls.
  const SDL_FRect place(target->x, target->y, target->w, target->h);
  if (recording) recording->push_back({renderer, texture, *source, place});
  return __real_SDL_RenderCopyEx(renderer, texture, source, target, angle, center, flip);
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                             const SDL_FRect* target, double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
  if (recording) recording->push_back({renderer, texture, *source, *target});
  return __real_SDL_RenderCopyExF(renderer, texture, source, target, angle, center, flip);
}

}  // extern "C"

BareSprites::BareSprites(const std::function<void()>& drawFrame) {
  recording = &copies_;
  drawFrame();
  recording = nullptr;
  // SDL keeps color and alpha modulation in the texture, so the frame's last tints would carry
  // over into Draw.
  for (const Copy& copy : copies_) {
    SDL_SetTextureColorMod(copy.texture, UINT8_MAX, UINT8_MAX, UINT8_MAX);
    SDL_SetTextureAlphaMod(copy.texture, SDL_ALPHA_OPAQUE);
  }
}

void BareSprites::Draw() const {
  // With no copies recorded, `at` throws std::out_of_range.
  SDL_Renderer* renderer = copies_.at(0).renderer;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
  for (const Copy& copy : copies_) SDL_RenderCopyF(renderer, copy.texture, &copy.source, &copy.target);
  SDL_RenderPresent(renderer);
}

}  // namespace gw::bench
