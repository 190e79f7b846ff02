#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gw {

// Names a texture. The meaning of the three numbers is the caller's.
struct TextureKey {
  uint64_t subject;
  int size;
  int64_t variant;
  bool operator==(const TextureKey&) const = default;
};

struct Texture {
  TextureKey key;
  SDL_Texture* handle;
  glm::ivec2 size;
};

// The textures made for a surface, the last used first, and the values that decide whether a look holds still enough
// to be kept in one.
class TextureCache {
 public:
  explicit TextureCache(size_t budget) : budget(budget) {}

  // Drops the fleeting textures that the frame ending did not use, then those unused longest while over the budget.
  void BeginFrame();

  // Both stay valid until the next frame begins.
  const Texture* Find(const TextureKey& key);
  // A fleeting texture, made for a look that seldom comes back once it changes, goes when a frame passes without it.
  const Texture& Keep(SDL_Renderer* renderer, const TextureKey& key, const Bitmap& image, bool isFleeting);
  // Lets the texture go, unless this frame has found or kept it.
  void Drop(const TextureKey& key);
  // True when the key was given this value in the last frame too, and no other since.
  bool IsSteady(const TextureKey& key, int64_t value);

  size_t Bytes() const { return keptBytes; }
  // The textures let go since the last ClearGone, as a new texture may come at the same address.
  const std::unordered_set<SDL_Texture*>& Gone() const { return gone; }
  void ClearGone() { gone.clear(); }

 private:
  struct KeyHash {
    size_t operator()(const TextureKey& key) const { return (key.subject * 8191 + key.size) * 127 + key.variant; }
  };
  struct Kept {
    Texture texture;
    int64_t frame;  // when last found or kept
  };

  void Forget(std::list<Kept>::iterator kept);

  size_t budget;
  size_t keptBytes = 0;
  int64_t frame = 0;
  std::list<Kept> textures;  // the last used first
  std::unordered_map<TextureKey, std::list<Kept>::iterator, KeyHash> byKey;
  std::unordered_set<SDL_Texture*> gone;
  std::vector<TextureKey> fleeting;
  // The values given to IsSteady in this frame and the last; one that differs within a frame is `kUnsteady`.
  static constexpr int64_t kUnsteady = INT64_MIN;
  std::unordered_map<TextureKey, int64_t, KeyHash> valuesNow;
  std::unordered_map<TextureKey, int64_t, KeyHash> valuesBefore;
};

}  // namespace gw
