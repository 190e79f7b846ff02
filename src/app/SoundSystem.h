#pragma once

#include <string>

#include "app/FGameMain.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"

namespace gw {

class AudioSource;

// Bit flags: Stop and ContinePlay take a mask.
enum class SoundLayer { None = 0, UI = 0x1, BG = 0x10, Game = 0x100, ALL = 0x11111111 };

class ISoundSystem : public IFSystem {
 public:
  // Music (`BG`) loops and is not restarted by its own name; on the other layers a sound cuts off the one before.
  virtual void Play(const std::string& name, SoundLayer soundLayer) = 0;
  virtual void Stop(SoundLayer soundLayer) = 0;
  // Plays each layer's last sound again, from its beginning.
  virtual void ContinePlay(SoundLayer soundLayer) = 0;
  // The source of exactly one layer, for its volume.
  virtual Ref<AudioSource> Source(SoundLayer soundLayer) const = 0;
};

class SoundSystem final : public ISoundSystem {
 public:
  SoundSystem();

  void Play(const std::string& name, SoundLayer soundLayer) override;
  void Stop(SoundLayer soundLayer) override;
  void ContinePlay(SoundLayer soundLayer) override;
  Ref<AudioSource> Source(SoundLayer soundLayer) const override { return map_.at(soundLayer); }

 private:
  Task<> LoadAndPlay(std::string name, SoundLayer soundLayer);
  void PlayLoaded(const std::string& name, SoundLayer soundLayer);
  std::vector<Ref<AudioSource>> Sources(SoundLayer mask) const;

  std::map<SoundLayer, Ref<AudioSource>> map_;
  std::map<std::string, AudioClip> cache_;
};

inline void PlaySound(const std::string& name, SoundLayer soundLayer) {
  GetSystem<ISoundSystem>()->Play(name, soundLayer);
}

}  // namespace gw
