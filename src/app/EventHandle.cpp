/*
 * Turns the channel SDK's reports into the client's privacy, login, payment and exit steps, and
 * handles the back key each frame. Awake registers the component as the SDK's listener, and
 * reports then arrive through the public overrides. A successful login goes on to the game's own
 * login request, while a logout or a change of account leads back to the login screen. A paid
 * order refreshes the recharge list; a cancelled or failed one lifts the wait mask.
 */
#include "app/Main.h"
#include "config/ConfigManager.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Input.h"
#include "net/LoginHelper.h"
#include "platform/ChannelSdk.h"
#include "player/NetworkPlayerManager.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// Answers the channel SDK's reports and the back key.
class EventHandle final : public Component, public ChannelListener {
 public:
  void OnPrivacyAccepted() override {
    Log::Info("OnPrivacyAccepted");
    // Main::OnAwake compares this entry with 1, so later starts skip the terms and go straight to
    // InitSdks.
    Preferences::SetInt(Main::kPrivacyAccepted, 1);
    Main::InitSdks();
  }
  void OnPrivacyRefused() override {
    Log::Info("OnPrivacyRefused");
    Engine::Instance().Quit();
  }

  void OnInitSuccess() override { Log::Info("OnInitSuccess"); }
  void OnInitFailed(const std::string& message) override {
    Log::Info("OnInitFailed {}", message);
    ChannelSdk::Instance().Init();
  }

  void OnLoginSuccess(const ChannelUser& user) override {
    Log::Info("OnLoginSuccess uid: {} token: ***", user.uid);
    Preferences::SetString("account", user.uid);
    CredentialStore::Set("playerPassWord", user.uid);
    LoginHelper::OnLoginAsync(user.uid, user.token, Mirror().ServerAddress, LoginType::QuickServer);
  }
  void OnLoginFailed(const std::string& message) override { Log::Info("OnLoginFailed {}", message); }
  void OnSwitchAccountSuccess(const ChannelUser& user) override {
    Log::Info("OnSwitchAccountSuccess uid: {} token: ***", user.uid);
    // The new user's token is not used here: the player passes through the login screen again.
    ReturnToLogin();
  }
  void OnLogoutSuccess() override {
    Log::Info("OnLogoutSuccess");
    ChannelSdk::Instance().Logout();
    ReturnToLogin();
  }

  void OnPaySuccess(const OrderInfo& order) override {
    Log::Info("OnPaySuccess {}", order.goodsID);
    Mirror().GetPlayerRechageList();
  }
  void OnPayCancel(const OrderInfo& order) override {
    Log::Info("OnPayCancel {}", order.goodsID);
    ShowWaitMask(false);
  }
  void OnPayFailed(const OrderInfo& order) override {
    Log::Info("OnPayFailed {}", order.goodsID);
    ShowWaitMask(false);
  }

  void OnExitSuccess() override {
    Log::Info("OnExitSuccess");
    ChannelSdk::Instance().ExitGame();
  }

 private:
  void Awake() override {
    Log::Info("quick  start ");
    RenderSystem::Instance().GetDisplay().KeepAwake();
    ChannelSdk::Instance().SetListener(this);
    // A scene without this dialog is accepted, since the lookup is tested before use.
    if (const Ref<Node> dialog = Scene::Find("ExitDialog")) dialog->SetActive(false);
  }

  void Update() override {
    if (!Input::WasBackPressed()) return;
    // An exit dialog of the SDK's own takes precedence. Without one the client asks, and Exit runs
    // only on yes; ExitGame follows in OnExitSuccess.
    const auto exit = [] { ChannelSdk::Instance().Exit(); };
    if (ChannelSdk::Instance().HasExitDialog()) return exit();
    ShowDialog({.centent = Config().GetLanguageByKey("Exit_Game"), .yes = exit});
  }

  static void ReturnToLogin() {
    Notify(UINotifEnum::OPEN_LOGIN_PANEL);
    Notify(UINotifEnum::CLOSE_PLAYERGUIDE_PANEL);
  }
};
GW_COMPONENT(EventHandle)

}  // namespace
}  // namespace gw
