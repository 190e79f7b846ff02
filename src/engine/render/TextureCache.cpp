/*
 * Keeps textures in a list ordered by last use, with a map from each key to its place in the list.
 * BeginFrame separates the frames and is where the budget is enforced, so the total may exceed it
 * while a frame is drawn. Textures are let go through Forget, which keeps the list, the map, the
 * byte count and the gone handles in step.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <iterator>

namespace gw {
namespace {

size_t TextureBytes(const Texture& texture) { return sizeof(Bitmap::Pixel) * texture.size.x * texture.size.y; }

}  // namespace

void TextureCache::BeginFrame() {
  // `frame` is still the number of the frame that ends, so this has to come before it is raised.
  // Keys whose texture has already gone just leave the list.
  std::erase_if(fleeting, [this](const TextureKey& key) {
    const auto found = byKey.find(key);
    if (found != byKey.end() && found->second->frame == frame) return false;
    if (found != byKey.end()) Forget(found->second);
    return true;
  });
  while (keptBytes > budget) Forget(std::prev(textures.end()));
  std::swap(valuesNow, valuesBefore);
  valuesNow.clear();
  ++frame;
}

void TextureCache::Forget(std::list<Kept>::iterator kept) {
  gone.insert(kept->texture.handle);
  keptBytes -= TextureBytes(kept->texture);
  SDL_DestroyTexture(kept->texture.handle);
  // The key lives in the list entry, so the map has to be cleared before the entry goes.
  byKey.erase(kept->texture.key);
  textures.erase(kept);
}

const Texture* TextureCache::Find(const TextureKey& key) {
  const auto found = byKey.find(key);
  if (found == byKey.end()) return nullptr;
  // Splicing moves the entry without invalidating iterators or pointers, so the map and the
  // textures handed out stay good.
  textures.splice(textures.begin(), textures, found->second);
  found->second->frame = frame;
  return &found->second->texture;
}

const Texture& TextureCache::Keep(SDL_Renderer* renderer, const TextureKey& key, const Bitmap& image, bool isFleeting) {
  // Returns before the key is noted as fleeting, so that it is noted once.
  if (image.Empty()) return Keep(renderer, key, Bitmap({1, 1}), isFleeting);
  if (isFleeting) fleeting.push_back(key);
  const glm::ivec2 pixels = image.Size();
  SDL_Texture* handle =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.x, pixels.y);
  std::vector<Bitmap::Pixel> texels = image.Straight();
  // ARGB8888 has blue in its lowest byte, which comes first in memory on a little-endian machine.
  for (Bitmap::Pixel& texel : texels) std::swap(texel.r, texel.b);
  SDL_UpdateTexture(handle, nullptr, texels.data(), pixels.x * sizeof(Bitmap::Pixel));
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  keptBytes += TextureBytes(textures.emplace_front(Texture{key, handle, pixels}, frame).texture);
  byKey[key] = textures.begin();
  return textures.front().texture;
}

void TextureCache::Drop(const TextureKey& key) {
  // One handed out in this frame is wanted, and may still be drawn, by the caller or by the still ground.
  const auto found = byKey.find(key);
  if (found == byKey.end() || found->second->frame == frame) return;
  Forget(found->second);
}

bool TextureCache::IsSteady(const TextureKey& key, int64_t value) {
  const auto [now, isFirst] = valuesNow.try_emplace(key, value);
  // After 5 in the last frame, 5 gives true. A 7 later in this frame spoils the entry, so 5 then
  // fails for the rest of this frame and throughout the next.
  if (!isFirst && now->second != value) now->second = kUnsteady;
  const auto before = valuesBefore.find(key);
  return now->second == value && before != valuesBefore.end() && before->second == value;
}

}  // namespace gw
