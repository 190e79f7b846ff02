#pragma once

#include <cstdint>
#include <vector>

namespace gw {

// An instrument: a sum of overtones, or noise that is the brighter the higher the note.
struct Voice {
  std::vector<float> overtones;
  bool noise = false;
  float attack = 0;   // seconds
  float decay = 0;    // the rate at which a held note dies away, per second
  float release = 0;  // seconds
  float vibrato = 0;  // semitones
  float slide = 0;    // semitones over the length of a note
};

// What a sound is made of. Times are in seconds.
struct Score {
  struct Note {
    float start = 0;
    float length = 0;
    float pitch = 0;  // semitones above the A of 440 Hz
  };
  struct Track {
    Voice voice;
    float volume = 1;
    std::vector<Note> notes;
  };

  std::vector<Track> tracks;
  float duration = 0;
  // What rings on past the end is heard at the start.
  bool seamless = false;
  float echo = 0;
};

constexpr int kSampleRate = 22050;
constexpr float kEchoDelay = 0.19f;

// One channel at kSampleRate.
std::vector<int16_t> Synthesise(const Score& score);

}  // namespace gw
