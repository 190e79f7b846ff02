#include "assets/LoadAsssetSystem.h"

#include "assets/LoadHistory.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace gw {

Task<Ref<Node>> LoadAsssetSystem::InstantiateAsync(std::string name, Placement placement) {
  const Ref<Node> instance = co_await gw::InstantiateAsync(name, std::move(placement));
  LoadHistory::Instance().Add(name);
  co_return instance;
}

namespace {

// Whoever awaits the load goes on inside Resolve, so it has the sound before the load is remembered.
Task<> CompleteLoad(std::string name, bool release, Promise<bool> loaded) {
  co_await NextLoads();
  const bool exists = static_cast<bool>(AudioClip::Find(name));
  if (!exists) Log::Write(LogType::Exception, fmt::format("no sound has the address \"{}\"", name));
  loaded.Resolve(exists);
  if (!release) LoadHistory::Instance().Add(name);
}

}  // namespace

Task<bool> LoadAsssetSystem::LoadAssetAsync(std::string name, bool release) {
  const Promise<bool> loaded;
  CompleteLoad(std::move(name), release, loaded);
  return loaded.GetTask();
}

}  // namespace gw
