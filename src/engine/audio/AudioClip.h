#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// A sound from content/sounds/ (see docs/sprites.md). Cheap to copy and never dangling; an empty one plays nothing.
class AudioClip {
 public:
  struct Data;

  AudioClip() = default;

  // Empty for an unknown name.
  static AudioClip Find(std::string_view name);
  static std::vector<AudioClip> All();
  // What could not be read, with file and line, after reading every sound's notes; such a sound stays silent.
  static std::vector<std::string> Faults();

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string Name() const;
  // In seconds.
  float Duration() const;
  // Synthesised at the first call.
  std::span<const int16_t> Samples() const;

 private:
  explicit AudioClip(Data* data) : data(data) {}

  Data* data = nullptr;
};

// For template fields: a name, or nothing. Throws for an unknown sound.
void ParseValue(std::string_view text, AudioClip& value);

}  // namespace gw
