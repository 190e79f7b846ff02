#include "app/StartClient.h"

#include "app/Main.h"
#include "assets/AtlasController.h"
#include "assets/update/AddressableUpdater.h"
#include "assets/update/HttpRequestSDK.h"
#include "config/ConfigManager.h"
#include "engine/animation/ClipSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Content.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "platform/LocalChannelSdk.h"
#include "player/requests/InitialLoads.h"
#include "ui/Notices.h"
#include "ui/UIModuleController.h"
#include "ui/UIModuleSystem.h"

namespace gw {
namespace {

void StartDownloads(const SettingValues& settings) {
  if (!settings.contentUrl.empty()) {
    const auto updater = Node::Create("AddressableUpdater")->AddComponent<AddressableUpdater>();
    updater->contentUrl = settings.contentUrl;
    updater->onFinished = [] { Notify(UINotifEnum::OPEN_LOGIN_PANEL, 1); };
  }
  if (!settings.installerUrl.empty()) {
    Node::Create("HttpRequestSDK")->AddComponent<HttpRequestSDK>()->BaseUrl = settings.installerUrl;
  }
}

// The client's one load of its tables, before the start scene. Damaged content is refused before anyone plays it, by
// the rule of the local server for its tables: else a missing table plays on as empty, a missing atlas leaves screens
// without their buttons, a missing first screen leaves the window black, and a missing hall leaves the loading screen
// up for good.
void LoadTablesAndCheckAtlases() {
  ConfigManager::Instance().LoadFiles(
      [](const std::string& name) { return Content::Instance().Resolve("tables/" + name + ".json"); });
  Sprite::CheckSheets();
  for (const AtlasType type : AtlasController::Types()) {
    if (!std::ranges::count(Sprite::AtlasNames(), EnumName(type))) {
      throw std::runtime_error(fmt::format("the sprite atlas {} is missing: no file in {} holds it", EnumName(type),
                                           Content::Instance().Resolve("sprites").string()));
    }
  }
}

// The screens and scenes on the way into the game; among them the tips, which tell of any screen that fails later.
void CheckScreensIntoTheGame() {
  std::vector<std::string_view> notifications(Main::FirstScreens().begin(), Main::FirstScreens().end());
  notifications.insert(notifications.end(), Main::ScreensIntoTheGame().begin(), Main::ScreensIntoTheGame().end());
  const auto controller = FGameMain::Instance().GetController<IUIModuleController>();
  for (const std::string& address : controller->TemplatesOpenedOn(notifications)) {
    Templates::Instance().Require(address);
  }
  for (const std::string_view scene : {kHallScene, kBattleScene}) Templates::Instance().Require(scene);
}

void RefuseFaults(std::string_view what, const std::vector<std::string>& faults) {
  if (faults.empty()) return;
  throw std::runtime_error(fmt::format("the {} have {} faults: {}", what, faults.size(), fmt::join(faults, "; ")));
}

// The rest of the content, all of which is read here, for about a tenth of a second, so that a damaged screen, map,
// unit, effect, clip or sound is refused by its file and line before anyone plays, and not when a player meets it.
// The screens' templates must all be there; a missing map, unit or effect is told when first met.
void CheckAllContent() {
  RefuseFaults("clips", ClipSet::Faults());
  RefuseFaults("sounds", AudioClip::Faults());
  Templates::Instance().RequireAll();
  const auto controller = FGameMain::Instance().GetController<IUIModuleController>();
  for (const std::string& address : controller->AllTemplates()) {
    if (!Templates::Instance().Exists(address)) {
      throw std::runtime_error(fmt::format("the screen \"{}\" is missing: no file in {} holds it", address,
                                           Content::Instance().Resolve("screens").string()));
    }
  }
}

}  // namespace

void StartClient(SettingValues settings, ApplicationOptions application) {
  Application::Configure(std::move(application));
  Settings::Instance().Assign(std::move(settings));
  if (auto* channel = dynamic_cast<LocalChannelSdk*>(&ChannelSdk::Instance())) {
    channel->noticeSecret = Settings::Instance().paySecret;
  }
  ConnectMirrorToServer();
  AddressableUpdater::UseInstalledContent();
  LoadTablesAndCheckAtlases();
  Scene::Instance().Replace(Templates::Instance().Require("Start"));
  CheckScreensIntoTheGame();
  CheckAllContent();
  TellOfFailedLoads();
  StartDownloads(Settings::Instance());
}

}  // namespace gw
