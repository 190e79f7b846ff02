/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out tickets for them. Play picks an
 * idle channel, replaces its chunk and raises its serial, so that Stop and SetVolume ignore
 * tickets of earlier playings there. Without an open device onPlay is still raised, but the ticket
 * comes back empty.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Score.h"
#include "engine/core/Numbers.h"
#include "engine/io/SdlPart.h"

namespace gw {
namespace {

constexpr int kBufferSamples = 512;
// An army that swings at once is not louder than a few of it, and leaves channels for the rest.
constexpr int kMostOfOneClip = 3;
constexpr int kChannelsForLoops = 4;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

Mixer::~Mixer() {
  if (!isOpen_) return;
  for (const Channel& channel : channels_) Mix_FreeChunk(channel.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open() {
  if (isOpen_) return true;
  isOpen_ = StartSdlPart(SDL_INIT_AUDIO) &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!isOpen_) {
    Log::Info("No sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(Count(channels_));
  // The volume may have been set before the device was open, when it could only be stored.
  SetListenerVolume(listenerVolume_);
  return true;
}

void Mixer::SetListenerVolume(float volume) {
  listenerVolume_ = Clamp01(volume);
  if (isOpen_) Mix_MasterVolume(MixerVolume(listenerVolume_));
}

// Negative when the clip has to go unheard.
int Mixer::ChannelFor(AudioClip clip, bool loop) const {
  int free = -1;
  int sameClip = 0;
  // Counting down leaves the lowest idle index in `free`. Loops may take 0 to 31, other clips only
  // 4 to 31, so short sounds cannot use up the channels kept for loops.
  for (int index = Count(channels_) - 1; index >= (loop ? 0 : kChannelsForLoops); --index) {
    if (!Mix_Playing(index)) {
      free = index;
    } else if (channels_[index].clip == clip) {
      ++sameClip;
    }
  }
  return sameClip < kMostOfOneClip ? free : -1;
}

Mixer::Ticket Mixer::Play(AudioClip clip, float volume, bool loop) {
  if (!clip) return {};
  onPlay(clip);
  const int index = isOpen_ ? ChannelFor(clip, loop) : -1;
  if (index < 0) return {};
  // The library only reads the samples, which stay until the program ends.
  const auto bytes = std::as_bytes(clip.Samples());
  Channel& channel = channels_[index];
  // ChannelFor gave an idle channel, so nothing plays the old chunk any more. A finished chunk is
  // kept until its channel is used again or the mixer ends.
  Mix_FreeChunk(channel.chunk);
  channel = {clip, Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())), bytes.size()),
             channel.serial + 1};
  Mix_Volume(index, MixerVolume(volume));
  Mix_PlayChannel(index, channel.chunk, loop ? -1 : 0);
  return {index, channel.serial};
}

bool Mixer::Holds(Ticket ticket) const {
  // A ticket for channel 5 with serial 2 stops matching once channel 5 is given serial 3.
  return ticket.channel >= 0 && channels_[ticket.channel].serial == ticket.serial;
}

void Mixer::Stop(Ticket ticket) {
  if (Holds(ticket)) Mix_HaltChannel(ticket.channel);
}

void Mixer::SetVolume(Ticket ticket, float volume) {
  if (Holds(ticket)) Mix_Volume(ticket.channel, MixerVolume(volume));
}

}  // namespace gw
