#pragma once

#include <optional>
#include <string>

#include "app/FGameMain.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace gw {

struct SpriteAtlas {
  Sprite GetSprite(std::string_view spriteName) const { return Sprite::Find(name, spriteName); }

  std::string name;
};

// Loads complete in a later frame, and a failed one gives nothing.
class IUILoadAsssetSystem : public IFSystem {
 public:
  virtual Task<Sprite> LoadSprite(std::string atlasName, std::string spriteName) = 0;
  // A large picture with an address of its own. Those are the sprites of the atlas "Textures".
  virtual Task<Sprite> LoadTexture(std::string textureName) = 0;
  virtual Task<std::optional<SpriteAtlas>> LoadSpriteAtlas(std::string atlasName) = 0;
};

class UILoadAsssetSystem final : public IUILoadAsssetSystem {
 public:
  Task<Sprite> LoadSprite(std::string atlasName, std::string spriteName) override;
  Task<Sprite> LoadTexture(std::string textureName) override;
  Task<std::optional<SpriteAtlas>> LoadSpriteAtlas(std::string atlasName) override;
};

}  // namespace gw
