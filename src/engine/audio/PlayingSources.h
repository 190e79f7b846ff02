#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"

namespace gw {

// The sources that are playing, which are few, so that nobody has to search the scene for them.
class PlayingSources : public Singleton<PlayingSources> {
 public:
  void Add(AudioSource& source) {
    DropSilent();
    if (std::ranges::none_of(sources_, [&](const auto& known) { return known == &source; })) {
      sources_.emplace_back(&source);
    }
  }

  std::vector<Ref<AudioSource>> All() {
    DropSilent();
    return sources_;
  }

 private:
  void DropSilent() {
    std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
  }

  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace gw
