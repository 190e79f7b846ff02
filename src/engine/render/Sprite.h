#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct SpriteData;

// The parts of a nine-slice sprite that do not stretch, in the units of its size.
struct SliceBorders {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// A picture from content/sprites/ (see docs/sprites.md). Cheap to copy and never dangling; an empty one draws nothing.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const SpriteData* data) : data(data) {}

  // By "Atlas[name]". An unknown sprite is empty and is told to the MissingSpriteListeners; "" is just empty.
  static Sprite Find(std::string_view address);
  static Sprite Find(std::string_view atlas, std::string_view name);
  // Tells nobody.
  static bool Exists(std::string_view address);

  static std::vector<std::string> AtlasNames();
  // Works out every sprite of every sheet, and throws the first fault in them, with its file and line.
  static void CheckSheets();
  // In the order of the files; none for an unknown atlas.
  static std::vector<Sprite> AllIn(std::string_view atlas);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  // An empty sprite has empty names and no size.
  const std::string& Name() const;
  const std::string& Address() const;
  // The native size in canvas units.
  Vec2 Size() const;
  // The point that stands on its node in the world: (0, 0) is the bottom left corner, (1, 1) the top right.
  Vec2 Pivot() const;
  SliceBorders Slice() const;

  const SpriteData* Data() const { return data; }

 private:
  const SpriteData* data = nullptr;
};

// For template fields: "Atlas[name]", or nothing. Throws for an unknown sprite.
void ParseValue(std::string_view text, Sprite& value);

// While it lives, hears the address of every sprite that was asked for and does not exist. The game takes a missing
// sprite as "no picture"; tests listen so that they can fail on it.
class MissingSpriteListener {
 public:
  explicit MissingSpriteListener(std::function<void(const std::string& address)> onMissing);
  MissingSpriteListener(const MissingSpriteListener&) = delete;
  MissingSpriteListener& operator=(const MissingSpriteListener&) = delete;
  ~MissingSpriteListener();

 private:
  friend Sprite;
  std::function<void(const std::string&)> onMissing;
};

}  // namespace gw
