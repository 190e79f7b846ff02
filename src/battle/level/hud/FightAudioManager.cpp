#include "engine/audio/PlayingSources.h"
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
    std::vector<Ref<AudioSource>> playing = PlayingSources::Instance().All();
    std::erase_if(playing, [this](const Ref<AudioSource>& source) {
      const Node& node = source->GetNode();
      return !node.ActiveInHierarchy() || node.GetComponentInParent<FightAudioManager>() != this;
    });
    const auto step =
        std::ranges::find_if(kVolumes, [&](const auto& row) { return std::ssize(playing) >= row.sounds; });
    for (const Ref<AudioSource>& source : playing) source->SetVolume(step->volume);
  }
};
GW_COMPONENT(FightAudioManager)

}  // namespace
}  // namespace gw
