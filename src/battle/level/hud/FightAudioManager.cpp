#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

constexpr struct {
  int sounds;
  float volume;
} kVolumes[] = {{20, 0.15f}, {15, 0.25f}, {10, 0.35f}, {6, 0.45f}, {0, 1}};

// Turns the sounds below its node down while many of them play at once.
class FightAudioManager : public Component {
  void Update() override {
    std::vector<Ref<AudioSource>> playing = GetNode().GetComponentsInChildren<AudioSource>();
    std::erase_if(playing, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
    const auto step =
        std::ranges::find_if(kVolumes, [&](const auto& row) { return std::ssize(playing) >= row.sounds; });
    for (const Ref<AudioSource>& source : playing) source->SetVolume(step->volume);
  }
};
GW_COMPONENT(FightAudioManager)

}  // namespace
}  // namespace gw
