#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"

struct Mix_Chunk;

namespace gw {

// The sound device and the listener. Silent until it is opened.
class Mixer : public Singleton<Mixer> {
 public:
  // Names one playing of a clip; it is harmless once that has ended.
  struct Ticket {
    int channel = -1;
    int serial = 0;
  };

  ~Mixer() override;

  // A missing device is no error: it gives false, and the game stays silent.
  bool Open();

  // From 0 to 1; multiplies the volume of everything.
  void SetListenerVolume(float volume);

  Ticket Play(AudioClip clip, float volume, bool loop);
  void Stop(Ticket ticket);
  void SetVolume(Ticket ticket, float volume);

  // With every clip that is started, heard or not.
  Signal<AudioClip> onPlay;

 private:
  struct Channel {
    AudioClip clip;
    Mix_Chunk* chunk = nullptr;
    int serial = 0;
  };

  bool Holds(Ticket ticket) const;
  int ChannelFor(AudioClip clip, bool loop) const;

  std::array<Channel, 32> channels_;
  float listenerVolume_ = 1;
  bool isOpen_ = false;
};

}  // namespace gw
