/*
 * Each load waits for its turn, notes the address in LoadHistory and only then looks the result
 * up, so an address is noted even when nothing is found there.
 */
#include "assets/UILoadAsssetSystem.h"

#include <algorithm>

#include "assets/LoadHistory.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace gw {
namespace {

Task<> Load(std::string address) {
  co_await NextLoads();
  LoadHistory::Instance().Add(address);
}

}  // namespace

Task<Sprite> UILoadAsssetSystem::LoadSprite(std::string atlasName, std::string spriteName) {
  // The atlas "Common" and the sprite "skill_A" make the address "Common[skill_A]".
  const std::string address = atlasName + "[" + spriteName + "]";
  co_await Load(address);
  co_return Sprite::Find(address);
}

Task<Sprite> UILoadAsssetSystem::LoadTexture(std::string textureName) {
  co_await Load(textureName);
  co_return Sprite::Find("Textures", textureName);
}

Task<std::optional<SpriteAtlas>> UILoadAsssetSystem::LoadSpriteAtlas(std::string atlasName) {
  co_await Load(atlasName);
  if (std::ranges::count(Sprite::AtlasNames(), atlasName)) co_return SpriteAtlas{atlasName};
  Log::Error("no atlas has the address \"{}\"", atlasName);
  co_return std::nullopt;
}

}  // namespace gw
