#include "ui/Notices.h"

#include "app/FGameMain.h"
#include "app/SceneSystem.h"
#include "config/ConfigManager.h"

namespace gw {

void ShowTip(std::string text) { Notify(UINotifEnum::OPEN_TIPS_PANEL, std::move(text)); }

void ShowTipByKey(std::string_view key) { ShowTip(ConfigManager::Instance().GetLanguageByKey(std::string(key))); }

void ShowDialog(NoticeAction notice) { Notify(UINotifEnum::OPEN_COMMON_PANEL, std::move(notice)); }

void ShowWaitMask(bool isShown) { Notify(UINotifEnum::OPEN_WAIT_PANEL, isShown); }

void ShowAward(std::string award) { Notify(UINotifEnum::OPEN_AWARD_PANEL, std::move(award)); }

void SwitchScene(std::string_view name) {
  GetSystem<ISceneSystem>()->SetCurrentSceneName(std::string(name));
  Notify(UINotifEnum::OPEN_LOADING_PANEL);
}

}  // namespace gw
