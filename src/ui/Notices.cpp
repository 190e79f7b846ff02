/*
 * Turns plain calls into notifications on the UI bus, so callers need not know which screen
 * answers. TellOfFailedLoads links the template loader's failure signal to ShowTip.
 */
#include "ui/Notices.h"

#include <set>

#include "app/FGameMain.h"
#include "app/SceneSystem.h"
#include "config/ConfigManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace gw {

void ShowTip(std::string text) { Notify(UINotifEnum::OPEN_TIPS_PANEL, std::move(text)); }

void ShowTipByKey(std::string_view key) { ShowTip(ConfigManager::Instance().GetLanguageByKey(std::string(key))); }

void ShowDialog(NoticeAction notice) { Notify(UINotifEnum::OPEN_COMMON_PANEL, std::move(notice)); }

void ShowWaitMask(bool isShown) { Notify(UINotifEnum::OPEN_WAIT_PANEL, isShown); }

void ShowAward(std::string award) { Notify(UINotifEnum::OPEN_AWARD_PANEL, std::move(award)); }

std::string CannotLoadText(std::string_view address) { return fmt::format("内容缺失，无法载入：{}", address); }

// Only the current scene's addresses are kept: a new scene tells each of them again.
void TellOfFailedLoads() {
  struct Told {
    int generation = -1;
    std::set<std::string, std::less<>> addresses;
  };
  // Shared, because the subscribed lambda outlives this call and keeps the state with it.
  auto told = std::make_shared<Told>();
  Templates::Instance().onLoadFailed.Add([told](const TemplateFault& fault) {
    // The assignment empties the address set too. The initial -1 differs from any generation
    // counted from zero.
    if (told->generation != Scene::Instance().Generation()) *told = {.generation = Scene::Instance().Generation()};
    if (told->addresses.insert(fault.address).second) ShowTip(CannotLoadText(fault.address));
  });
}

void SwitchScene(std::string_view name) {
  // The name must be set first: Notify runs its handlers before it returns, and the loading screen
  // needs the name.
  GetSystem<ISceneSystem>()->SetCurrentSceneName(std::string(name));
  Notify(UINotifEnum::OPEN_LOADING_PANEL);
}

}  // namespace gw
