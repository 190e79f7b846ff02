/*
 * Keeps the nodes of additionally loaded scenes by name. A scene is entered once its instantiation
 * has finished, and erased after its node is destroyed and NextLoads has been awaited; the
 * caller's action runs last in both cases.
 */
#include "app/SceneSystem.h"

#include "engine/core/Wait.h"
#include "engine/scene/Templates.h"

namespace gw {

Ref<Node> SceneSystem::GetScene(const std::string& name) const {
  return ContainScene(name) ? sceneMap_.at(name) : nullptr;
}

Task<> SceneSystem::LoadScene(std::string name, Action action) {
  sceneMap_[name] = co_await InstantiateAsync(name);
  action();
}

Task<> SceneSystem::UnLoadScene(std::string name, Action action) {
  // A name that is not in the map throws std::out_of_range here, before anything is destroyed.
  if (const Ref<Node> scene = sceneMap_.at(name)) scene->Destroy();
  co_await NextLoads();
  sceneMap_.erase(name);
  action();
}

}  // namespace gw
