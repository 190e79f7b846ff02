/*
 * Plays clips by name through three audio sources, one for each layer, on the nodes of a
 * SoundRoot. The constructor takes that root from the scene or builds one, and fills map_. Play
 * goes straight to PlayLoaded for a cached clip, and otherwise loads and caches it first. Stop and
 * ContinePlay act on the sources that a bit mask selects.
 */
#include "app/SoundSystem.h"

#include "assets/LoadAsssetSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

// The nodes that carry the three layers' sources.
struct SoundRoot : Component {
  // The sources in map_ hang on these nodes and are made only once, so they have to survive a
  // change of scene.
  void Awake() override { GetNode().isPersistent = true; }

  Ref<Node> BG, UI, Game;
  GW_FIELDS(BG, UI, Game)
};
GW_COMPONENT(SoundRoot)

// A scene without one, as in a test of a single system, gets a bare root.
Ref<SoundRoot> FindSoundRoot() {
  if (const Ref<Node> node = Scene::Find("SoundRoot")) return node->GetComponent<SoundRoot>();
  const Ref<SoundRoot> root = Node::Create("SoundRoot")->AddComponent<SoundRoot>();
  // The three layers share one node here, yet each still gets an AudioSource of its own in the
  // constructor below.
  root->BG = root->UI = root->Game = &root->GetNode();
  return root;
}

}  // namespace

SoundSystem::SoundSystem() {
  const Ref<SoundRoot> root = FindSoundRoot();
  map_[SoundLayer::UI] = root->UI->AddComponent<AudioSource>();
  map_[SoundLayer::BG] = root->BG->AddComponent<AudioSource>();
  map_[SoundLayer::Game] = root->Game->AddComponent<AudioSource>();
}

void SoundSystem::Play(const std::string& name, SoundLayer soundLayer) {
  cache_.contains(name) ? PlayLoaded(name, soundLayer) : void(LoadAndPlay(name, soundLayer));
}

// The name is taken by value, because the caller's string may be gone when the coroutine resumes
// after the load.
Task<> SoundSystem::LoadAndPlay(std::string name, SoundLayer soundLayer) {
  // Looked up at play time and not in the constructor, which runs while FGameMain is itself still
  // being built.
  co_await GetSystem<ILoadAsssetSystem>()->LoadAssetAsync(name, false);
  cache_[name] = AudioClip::Find(name);
  PlayLoaded(name, soundLayer);
}

void SoundSystem::PlayLoaded(const std::string& name, SoundLayer soundLayer) {
  const Ref<AudioSource> source = Source(soundLayer);
  const AudioClip clip = cache_.at(name);
  source->loop = soundLayer == SoundLayer::BG;
  // Only music that is already playing this very clip is left alone; stopped music, another clip
  // or a sound on another layer starts from here.
  if (!source->loop || source->clip != clip || !source->IsPlaying()) source->Play(clip);
}

void SoundSystem::Stop(SoundLayer soundLayer) {
  for (const auto& source : Sources(soundLayer)) source->Stop();
}

void SoundSystem::ContinePlay(SoundLayer soundLayer) {
  for (const auto& source : Sources(soundLayer)) source->Play();
}

std::vector<Ref<AudioSource>> SoundSystem::Sources(SoundLayer mask) const {
  std::vector<Ref<AudioSource>> sources;
  for (const auto& [layer, source] : map_) {
    // Each layer is a single bit, so a mask of 0x11 selects UI and BG, ALL selects the three
    // layers, and None selects nothing.
    if (static_cast<int>(layer) & static_cast<int>(mask)) sources.push_back(source);
  }
  return sources;
}

}  // namespace gw
