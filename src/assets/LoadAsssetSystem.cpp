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

Task<bool> LoadAsssetSystem::LoadAssetAsync(std::string name, bool release) {
  co_await NextLoads();
  if (!release) LoadHistory::Instance().Add(name);
  const bool exists = static_cast<bool>(AudioClip::Find(name));
  if (!exists) Log::Write(LogType::Exception, fmt::format("no sound has the address \"{}\"", name));
  co_return exists;
}

}  // namespace gw
