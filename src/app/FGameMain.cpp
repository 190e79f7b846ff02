/*
 * Fills the two service maps once, while the singleton is constructed. The keys are the interfaces
 * by which callers ask, except for GameSystem, which stands under its own class. Lookup needs the
 * exact key, so asking for SoundSystem instead of ISoundSystem finds nothing.
 */
#include "app/FGameMain.h"

#include "app/GameSystem.h"
#include "app/SceneSystem.h"
#include "app/SoundSystem.h"
#include "assets/LoadAsssetSystem.h"
#include "assets/UILoadAsssetSystem.h"
#include "ui/UIModuleController.h"

namespace gw {

FGameMain::FGameMain() {
  InitSystem();
  InitController();
}

void FGameMain::InitSystem() {
  systems_[typeid(ILoadAsssetSystem)] = std::make_unique<LoadAsssetSystem>();
  systems_[typeid(IUILoadAsssetSystem)] = std::make_unique<UILoadAsssetSystem>();
  // The constructor searches the scene for its SoundRoot, so that node is found only if the scene
  // is in place at the first use of FGameMain.
  systems_[typeid(ISoundSystem)] = std::make_unique<SoundSystem>();
  systems_[typeid(ISceneSystem)] = std::make_unique<SceneSystem>();
  systems_[typeid(GameSystem)] = std::make_unique<GameSystem>();
}

void FGameMain::InitController() { controllers_[typeid(IUIModuleController)] = std::make_unique<UIModuleController>(); }

}  // namespace gw
