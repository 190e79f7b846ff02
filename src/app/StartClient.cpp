#include "app/StartClient.h"

#include "assets/update/AddressableUpdater.h"
#include "assets/update/HttpRequestSDK.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "player/requests/InitialLoads.h"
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

}  // namespace

void StartClient(SettingValues settings, ApplicationOptions application) {
  Application::Configure(std::move(application));
  Settings::Instance().Assign(std::move(settings));
  ConnectMirrorToServer();
  AddressableUpdater::UseInstalledContent();
  const Ref<Node> scene = Templates::Instance().Get("Start");
  if (!scene) throw std::runtime_error("the content folder has no start scene");
  Scene::Instance().Replace(*scene);
  StartDownloads(Settings::Instance());
}

}  // namespace gw
