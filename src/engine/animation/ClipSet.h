#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// How a part differs from the way its template placed it.
struct Pose {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  float alpha = 1;
  bool shown = true;
};

Pose Mix(const Pose& from, const Pose& to, float amount);

// A value over time. It rests at its first and last key.
struct Curve {
  struct Key {
    float time;
    float value;
  };
  enum class Shape { Smooth, Linear, Out, Step };

  std::vector<Key> keys;

  float At(float time, Shape shape, float fallback) const;
};

struct Clip {
  struct Event {
    std::string name;
    float time;
  };
  struct Track {
    int part = 0;  // an index into the set's parts
    Curve::Shape shape = Curve::Shape::Smooth;
    Curve x, y, scale, scaleX, scaleY, rotation, alpha, active;
  };

  std::string name;
  float duration = 0;  // seconds
  bool loop = false;
  std::string trigger;
  std::string next;
  bool isGrey = false;        // drains the colours while it plays
  std::vector<Event> events;  // in the order of their times
  std::vector<Track> tracks;

  bool HasEvent(std::string_view event) const;
  Pose PoseOf(int part, float time) const;
};

// Clips from content/clips/ (see docs/sprites.md), shared by all who play them. A set lives until the program ends.
struct ClipSet {
  // None for an unknown name.
  static const ClipSet* Find(std::string_view name);
  // What could not be read, with file and line; such a set or clip is left out.
  static const std::vector<std::string>& Faults();

  const Clip* FindClip(std::string_view clip) const;

  std::string name;
  std::map<std::string, Clip, std::less<>> clips;
  // Paths below the player's node; "" is that node.
  std::vector<std::string> parts;
};

// For template fields: the name of a set. Throws for an unknown one.
void ParseValue(std::string_view text, const ClipSet*& value);

}  // namespace gw
