/*
 * Brings the client up and does its work of each frame. OnAwake applies the settings, starts the
 * SDKs or asks for consent, chooses resolution and frame rate, and initialises the UI controller
 * before the first screens are announced to it. Update sends the periodic report, passes on
 * pointer releases, and watches WaitResp to move from the login into the hall or the tutorial
 * battle. Coming back from a long stay in the background triggers a reconnect.
 */
#include "app/Main.h"

#include <algorithm>

#include "app/SceneSystem.h"
#include "app/Settings.h"
#include "app/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/Wait.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "net/HttpPostHelper.h"
#include "net/PlayerComponent.h"
#include "platform/Analytics.h"
#include "platform/ChannelSdk.h"
#include "player/NetworkPlayerManager.h"
#include "ui/Notices.h"
#include "ui/UIModuleController.h"

namespace gw {
namespace {

constexpr int kReportSeconds = 180;
constexpr int kLongestAbsence = 30;  // Seconds in the background that a session is trusted to survive.
constexpr int kInitialLoads = 9;
constexpr int kTutorialLevel = 11;
constexpr char kClickSound[] = "yisell";  // Of every button and toggle.

// A phone renders at one of two sizes; on the desktop the window's size is the player's choice.
void ChooseResolution() {
  if (!Application::IsMobile()) return;
  // Integer division sorts screens by shape: 1920 by 1080 gives 1 and a width of 1920, while 2400
  // by 1080 gives 2 and a width of 2340. A portrait screen gives 0 and keeps its size. The max
  // prevents a division by zero when the height is 0.
  const int quotient = Truncate(ScreenSize().x) / std::max(Truncate(ScreenSize().y), 1);
  if (quotient > 0) RenderSystem::Instance().GetDisplay().Resize({quotient == 1 ? 1920 : 2340, 1080});
}

// Major, minor and optionally build and revision, none negative. Anything else throws std::invalid_argument.
std::vector<int> ParseVersion(std::string_view text) {
  const std::vector<int> parts = ParseInts(text, '.');
  if (parts.size() < 2 || parts.size() > 4 || std::ranges::any_of(parts, [](int part) { return part < 0; })) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
  }
  return parts;
}

void RememberNewestVersion() {
  const std::string version = Application::Version();
  // An absent entry reads as "1.0", but one stored as empty text comes back empty, and
  // ParseVersion would not accept it below.
  if (Preferences::GetString("versionStr", "1.0").empty()) Preferences::SetString("versionStr", version);
  // Vectors compare number by number, so 1.10 is newer than 1.9, which a comparison of the texts
  // would get wrong. A longer version wins over its own beginning: 1.2.0 counts as newer than 1.2.
  if (ParseVersion(version) > ParseVersion(Preferences::GetString("versionStr", "1.0"))) {
    Preferences::SetString("versionStr", version);
  }
}

}  // namespace

GW_COMPONENT(Main)

void Main::OnAwake() {
  // Must come first, because isQuickSdkLogin decides just below whether the channel SDK is used at
  // all.
  ApplySettings();
  if (Application::IsAndroid() && isQuickSdkLogin) {
    // No SDK is initialised before consent. If it is not stored yet, InitSdks is called later,
    // from the listener's OnPrivacyAccepted.
    Preferences::GetInt(kPrivacyAccepted) == 1 ? InitSdks() : ChannelSdk::Instance().ShowPrivacy();
  }
  ChooseResolution();
  Engine::Instance().targetFrameRate = Preferences::GetInt("Zhenlv") != 0 ? 60 : 30;
  FGameMain::Instance().GetController<IUIModuleController>()->Init();
  // The tables are there already: the start loads them before this scene, and refuses content that is damaged.
  OpenFirstScreens();
  musicSet();
  Input::Instance().onControlTapped.Add({this, [](Control&) { PlaySound(kClickSound, SoundLayer::Game); }});
}

void Main::ApplySettings() {
  const Settings& settings = Settings::Instance();
  // A flag that the settings leave unset keeps the value from the scene; an explicit false still
  // overrides true, because the optional is tested and not the value in it.
  isQuickSdkLogin = settings.isQuickSdkLogin.value_or(isQuickSdkLogin);
  isOpenGuide = settings.isOpenGuide.value_or(isOpenGuide);
  isOpenGuideAnim = settings.isOpenGuideAnim.value_or(isOpenGuideAnim);
  isLocalPay = settings.isLocalPay.value_or(isLocalPay);
}

void Main::InitSdks() {
  const Settings& settings = Settings::Instance();
  ChannelSdk::Instance().Init();
  Analytics::Instance().Init({settings.analyticsClientId, settings.analyticsChannel, Application::Version(), true});
}

// StartClient requires the templates opened by this list and the next one before play begins, so a
// notification added here brings its screens under that check.
std::span<const std::string_view> Main::FirstScreens() {
  // Static, because the returned span only points at the array and must not outlive it.
  static constexpr std::string_view kScreens[] = {UINotifEnum::OPEN_LOGIN_PANEL, UINotifEnum::OPEN_EFFECT_PANEL,
                                                  UINotifEnum::OPEN_PLAYERGUIDE_PANEL};
  return kScreens;
}

std::span<const std::string_view> Main::ScreensIntoTheGame() {
  static constexpr std::string_view kScreens[] = {UINotifEnum::OPEN_TIPS_PANEL,   UINotifEnum::OPEN_WAIT_PANEL,
                                                  UINotifEnum::OPEN_COMMON_PANEL, UINotifEnum::OPEN_LOADING_PANEL,
                                                  UINotifEnum::OPEN_GUIDE_PANEL,  UINotifEnum::OPEN_MAIN_PANEL};
  return kScreens;
}

Task<> Main::OpenFirstScreens() {
  Log::Info("GameStart");
  co_await WaitSeconds(1);
  for (const std::string_view screen : FirstScreens()) Notify(screen);
  // Stays last: ParseVersion throws on a malformed version, and by now the first screens have been
  // announced.
  RememberNewestVersion();
}

// The effect volume is also the listener's, so at 0 it silences the music too.
void Main::musicSet() {
  const Ref<ISoundSystem> sound = GetSystem<ISoundSystem>();
  // Volumes are stored as whole percentages, and a missing entry counts as 100: a stored 40
  // becomes 0.4.
  const float effects = Preferences::GetInt("Effectmusic", 100) / 100.0f;
  sound->Source(SoundLayer::BG)->SetVolume(Preferences::GetInt("music_on", 100) / 100.0f);
  sound->Source(SoundLayer::Game)->SetVolume(effects);
  sound->Source(SoundLayer::UI)->SetVolume(effects);
  Mixer::Instance().SetListenerVolume(effects);
}

void Main::Update() {
  ReportWhenDue();
  if (Input::WasPointerReleased())
    Notify(UINotifEnum::UPDATE_CLICK_EFFECT, Canvas::FromScreen(Input::PointerPosition()));
  // EnterGame sets WaitResp back to 0 first, so the condition does not hold again in the next
  // frame and the scene is switched once.
  if (Mirror().WaitResp >= kInitialLoads) EnterGame();
}

void Main::ReportWhenDue() {
  const int64_t now = HttpPostHelper::ClientNowSeconds();
  // LastTime_ starts at 0, so the first report goes out as soon as the client clock reads at least
  // 180. After a report at 1000 the next is due at 1180.
  if (now - LastTime_ < kReportSeconds) return;
  HttpPostHelper::PushGameInfo();
  LastTime_ = now;
}

void Main::EnterGame() const {
  Mirror().WaitResp = 0;
  // Both are needed: with the tutorial switched off, a player still at step 1 goes to the hall
  // like everyone else.
  const bool isTutorial = Mirror().PlayerBaseData->GuideStep == 1 && isOpenGuide;
  if (isTutorial) Mirror().EnterDungeonsOfGuide(kTutorialLevel);
  Notify(UINotifEnum::OPEN_GUIDE_PANEL);
  SwitchScene(isTutorial ? kBattleScene : kHallScene);
  Notify(UINotifEnum::CLOSE_LOGIN_PANEL);
  // The tutorial leads straight into the battle scene, so the main panel is opened only on the way
  // to the hall.
  if (!isTutorial) Notify(UINotifEnum::OPEN_MAIN_PANEL);
}

void Main::OnApplicationPause(bool paused) {
  if (paused) {
    Log::Info("切换到后台时执行");
    // Server time is taken on both sides of the absence, so a change of the device's clock setting
    // is not itself what gets measured.
    leavetime_ = Mirror().NowServerTime();
    return;
  }
  Log::Info("切换到前台时执行");
  // Widened to 64 bits before the subtraction, so the difference cannot overflow an int.
  const int64_t away = int64_t{Mirror().NowServerTime()} - leavetime_;
  Log::Info("切换到后台时间: {}", away);
  // An absence of exactly 30 seconds keeps the connection; 31 seconds reconnects.
  if (away > kLongestAbsence) PlayerComponent::Instance().Reconnect();
}

}  // namespace gw
