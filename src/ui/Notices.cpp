#include "ui/Notices.h"

#include "app/FGameMain.h"
#include "app/SceneSystem.h"
#include "config/ConfigManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace gw {
namespace {

// The address is the name of the template's file, unless that file holds several.
constexpr char kCannotLoad[] = "内容缺失，无法载入：";

}  // namespace

void ShowTip(std::string text) { Notify(UINotifEnum::OPEN_TIPS_PANEL, std::move(text)); }

void ShowTipByKey(std::string_view key) { ShowTip(ConfigManager::Instance().GetLanguageByKey(std::string(key))); }

void ShowDialog(NoticeAction notice) { Notify(UINotifEnum::OPEN_COMMON_PANEL, std::move(notice)); }

void ShowWaitMask(bool isShown) { Notify(UINotifEnum::OPEN_WAIT_PANEL, isShown); }

void ShowAward(std::string award) { Notify(UINotifEnum::OPEN_AWARD_PANEL, std::move(award)); }

void TellOfFailedLoads() {
  auto told = std::make_shared<std::set<std::pair<int, std::string>>>();
  Templates::Instance().onLoadFailed.Add([told](const TemplateFault& fault) {
    if (told->emplace(Scene::Instance().Generation(), fault.address).second) {
      ShowTip(fmt::format("{}{}", kCannotLoad, fault.address));
    }
  });
}

void SwitchScene(std::string_view name) {
  GetSystem<ISceneSystem>()->SetCurrentSceneName(std::string(name));
  Notify(UINotifEnum::OPEN_LOADING_PANEL);
}

}  // namespace gw
