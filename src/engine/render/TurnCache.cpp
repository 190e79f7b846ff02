#include "engine/render/TurnCache.h"

#include <SDL.h>

#include <iterator>

#include "engine/render/Bitmap.h"

namespace gw {
namespace {

void Tint(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace

size_t TurnCache::TurnHash::operator()(const Turn& turn) const {
  size_t hash = std::hash<const void*>{}(turn.source);
  const auto mix = [&hash](size_t value) { hash = (hash ^ value) * 0x100000001b3; };
  for (int i = 0; i < 4; ++i) mix(turn.part[i]);
  mix(std::hash<float>{}(turn.extent.x));
  mix(std::hash<float>{}(turn.extent.y));
  mix(std::hash<double>{}(turn.angle));
  mix(turn.flip);
  return hash;
}

void TurnCache::Forget(std::list<Turned>::iterator turn) {
  keptBytes -= sizeof(Bitmap::Pixel) * turn->size.x * turn->size.y;
  SDL_DestroyTexture(turn->handle);
  byTurn.erase(turn->turn);
  turned.erase(turn);
}

void TurnCache::Forget(const std::unordered_set<SDL_Texture*>& gone) {
  if (gone.empty()) return;
  for (auto turn = turned.begin(); turn != turned.end();) {
    const auto next = std::next(turn);
    if (gone.contains(turn->turn.source)) Forget(turn);
    turn = next;
  }
}

void TurnCache::BeginFrame() {
  // Turns not drawn in the last frame are seldom drawn again unchanged.
  ++frame;
  while (!turned.empty() && (keptBytes > budget || turned.back().frame + 1 < frame)) Forget(std::prev(turned.end()));
  std::swap(turnsNow, turnsBefore);
  turnsNow.clear();
}

bool TurnCache::Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                     double angle, int flip, SDL_Color color, int blending, bool keepsNew) {
  const Turn key{texture, {source.x, source.y, source.w, source.h}, {target.w, target.h}, angle, flip};
  // SDL turns a copy around the centre of the target and puts it where the target's corner goes, truncated to whole
  // pixels. A kept turn is that copy made in a texture of the bounds of the turned target with room all round, the
  // corner at `margin`.
  const glm::ivec2 whole(static_cast<int>(target.w), static_cast<int>(target.h));
  const double turn = glm::radians(angle);
  const glm::dvec2 along = glm::abs(glm::dvec2(std::cos(turn), std::sin(turn)));
  const glm::ivec2 bounds = glm::ivec2(glm::ceil(glm::dvec2(along.x * target.w + along.y * target.h,
                                                            along.y * target.w + along.x * target.h))) +
                            2;
  const glm::ivec2 margin = (bounds - whole) / 2;
  auto found = byTurn.find(key);
  if (!keepsNew) {
    if (found == byTurn.end())
      turnsNow.insert(key);
    else
      found->second->frame = frame;
    return false;
  }
  if (found == byTurn.end()) {
    if (turnsNow.insert(key).second && !turnsBefore.contains(key)) return false;
    SDL_Texture* handle =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bounds.x, bounds.y);
    if (!handle) return false;
    SDL_Rect clip;
    const bool isClipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    // It may come while the still ground is drawn into its own texture.
    SDL_Texture* const drawnOn = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, handle);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
    // Without blending the turned texels go in as they are; they are blended, coloured and faded when copied, as SDL
    // does with its own turned copy.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Tint(texture, {255, 255, 255, SDL_ALPHA_OPAQUE});
    const SDL_FRect inside{static_cast<float>(margin.x), static_cast<float>(margin.y), target.w, target.h};
    SDL_RenderCopyExF(renderer, texture, &source, &inside, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer, drawnOn);
    SDL_RenderSetClipRect(renderer, isClipped ? &clip : nullptr);
    ++kept;
    turned.push_front({key, handle, bounds, frame});
    keptBytes += sizeof(Bitmap::Pixel) * bounds.x * bounds.y;
    found = byTurn.emplace(key, turned.begin()).first;
  }
  turned.splice(turned.begin(), turned, found->second);
  Turned& drawn = turned.front();
  drawn.frame = frame;
  SDL_SetTextureBlendMode(drawn.handle, static_cast<SDL_BlendMode>(blending));
  Tint(drawn.handle, color);
  const glm::ivec2 corner = glm::ivec2(static_cast<int>(target.x), static_cast<int>(target.y)) - margin;
  const SDL_Rect placed{corner.x, corner.y, bounds.x, bounds.y};
  SDL_RenderCopy(renderer, drawn.handle, nullptr, &placed);
  return true;
}

}  // namespace gw
