/*
 * Turns a Score into 16-bit samples by adding up its notes in one float buffer. Synthesise builds
 * one period of a waveform for each track, which AddNote reads at the speed of each note's pitch;
 * the echo is laid over the finished mix, and tanh brings the sum into range last. Noise is seeded
 * from a note's start, so a score sounds the same each time.
 */
#include "engine/audio/Score.h"

#include <numbers>
#include <random>

namespace gw {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTuning = 440;
constexpr float kVibratoRate = 5.5f;
constexpr int kWaveLength = 2048;
// The pitch is worked out anew only this often, in samples.
constexpr int kPitchInterval = 32;

std::vector<float> Wave(const Voice& voice) {
  std::vector<float> wave(kWaveLength);
  // Overtones of 1, 1 and 2 give a loudness of 2, and so weights of 0.5, 0.5 and 1. Without
  // overtones this is zero, but the loop below then never divides by it.
  const float loudness = std::sqrt(std::accumulate(voice.overtones.begin(), voice.overtones.end(), 0.f));
  for (size_t overtone = 0; overtone < voice.overtones.size(); ++overtone) {
    for (int i = 0; i < kWaveLength; ++i) {
      wave[i] += voice.overtones[overtone] / loudness * std::sin(kTurn * (overtone + 1) * i / kWaveLength);
    }
  }
  return wave;
}

void AddNote(std::vector<float>& mix, const Score::Track& track, const std::vector<float>& wave, Score::Note note) {
  const Voice& voice = track.voice;
  const size_t first = note.start * kSampleRate;
  const int count = (note.length + voice.release) * kSampleRate;
  // The factor for one sample: after a second of them the level has fallen to exp(-decay).
  const float fade = std::exp(-voice.decay / kSampleRate);
  std::minstd_rand random(first + 1);
  float level = track.volume;
  float step = 0;  // waves a sample
  float phase = 0;
  float value = 0;
  for (int i = 0; i < count; ++i, level *= fade) {
    const float time = static_cast<float>(i) / kSampleRate;
    if (i % kPitchInterval == 0) {
      const float bend =
          voice.slide * std::min(time / note.length, 1.f) + voice.vibrato * std::sin(kTurn * kVibratoRate * time);
      // Pitch 12 is 880 Hz, about 0.04 waves a sample. The cap of half a wave is the highest tone
      // that the sample rate can hold.
      step = std::min(kTuning * std::exp2((note.pitch + bend) / 12) / kSampleRate, 0.5f);
    }
    if (voice.noise) {
      const float white = 2.0 * random() / std::minstd_rand::max() - 1;
      // Moves part of the way to a new random value, which dulls the noise; at 440 Hz the part is
      // about 0.125.
      value += (white - value) * std::min(kTurn * step, 1.f);
    } else {
      phase += step - (phase + step >= 1 ? 1 : 0);
      value = wave[static_cast<size_t>(phase * kWaveLength) % kWaveLength];
    }
    // The lowest of three limits. With a length of 1 and a release of 0.5, the last one is down to
    // half at 1.25 seconds.
    const float envelope = std::min({1.f, time / voice.attack, 1 - (time - note.length) / voice.release});
    mix[(first + i) % mix.size()] += value * level * envelope;
  }
}

void AddEcho(std::vector<float>& mix, const Score& score) {
  // Both repeats read this copy, so the second does not echo the first. An echo of 0.5 gives gains
  // of 0.5 and 0.25.
  const std::vector<float> dry = mix;
  const size_t delay = kEchoDelay * kSampleRate;
  for (const size_t repeat : {1, 2}) {
    const float gain = std::pow(score.echo, repeat);
    for (size_t i = 0; i < dry.size(); ++i) {
      const size_t at = i + repeat * delay;
      if (at < mix.size() || score.seamless) mix[at % mix.size()] += dry[i] * gain;
    }
  }
}

}  // namespace

std::vector<int16_t> Synthesise(const Score& score) {
  // The extra sample keeps the mix from being empty at a duration of 0, as AddNote divides by its
  // size.
  std::vector<float> mix(static_cast<size_t>(score.duration * kSampleRate) + 1);
  for (const Score::Track& track : score.tracks) {
    const std::vector<float> wave = Wave(track.voice);
    for (const Score::Note& note : track.notes) AddNote(mix, track, wave, note);
  }
  if (score.echo > 0) AddEcho(mix, score);

  std::vector<int16_t> samples(mix.size());
  // Loud peaks are bent, not cut off.
  std::ranges::transform(mix, samples.begin(), [](float value) { return std::tanh(value) * INT16_MAX; });
  return samples;
}

}  // namespace gw
