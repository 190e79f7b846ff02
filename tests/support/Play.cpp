/*
 * Runs the client against a local server in step with one virtual clock. Launch starts the client,
 * LogIn taps through the login screen, and each later frame first hands the clock's time to the
 * server and afterwards waits for answers. Waiting is measured in real time, since the virtual
 * clock stands still meanwhile.
 */
#include "tests/support/Play.h"

#include <thread>

#include "engine/core/Numbers.h"
#include "engine/io/Content.h"
#include "engine/io/InFlight.h"
#include "engine/scene/Scene.h"
#include "net/LoginHelper.h"
#include "net/PlayerComponent.h"

namespace gw {
namespace {

using namespace std::chrono_literals;

}  // namespace

Play::Play()
    : server({.contentDir = Content::DefaultFolder(),
              .seed = 1,
              .utcOffset = clock->zoneOffset,
              .cheapPasswordHashes = true,
              .keepRequestLog = true,
              .delayAnswersByFrames = true}),
      settings{.loginHost = server.LoginHost(), .loginAccessToken = server.WebToken(), .paySecret = server.PaySecret()},
      application{.dataFolder = folder.path} {
  PassTime(0);
}

Play::~Play() { EndClient(); }

void Play::Launch() {
  isLaunched_ = true;
  UIModuleSystem::Instance().onDispatch.Add([this](const UINotification& notification) {
    notifications.emplace_back(notification.Name());
    if (notification.Name() == UINotifEnum::OPEN_TIPS_PANEL) tips.push_back(notification.GetParms<std::string>());
  });
  StartClient(settings, application);
  StepSeconds(1.3f);
}

void Play::EnterHall(const server::PreparedAccount& account) {
  server.Prepare(account);
  LogIn(account);
}

void Play::LogIn(const server::PreparedAccount& account) {
  if (!isLaunched_) Launch();
  Tap("LoginPanel/ServerSureBtn");
  Type("LoginPanel/UserName_InputField", account.name);
  Type("LoginPanel/password_InputField", account.password);
  Tap("LoginPanel/LoginBtn");
  WaitForScene();
  // Drops the traffic and tips of the login, so that tests see only what happened since.
  server.Game().ClearRequests();
  tips.clear();
  notifications.clear();
}

void Play::Relaunch() {
  EndClient();
  engine.emplace(EngineOptions{.clock = clock});
  // The constructor sized the window of the first engine only.
  SizeTheWindow();
  Launch();
}

void Play::EndClient() {
  // The exchange makes a second call skip the check, as when the destructor follows a failed
  // relaunch. The count has to be read before the engine goes.
  if (std::exchange(isLaunched_, false) && !expectsReconnect) {
    EXPECT_EQ(PlayerComponent::Instance().ReconnectCount(), 0) << "The client reconnected. Its last tip: " << LastTip();
  }
  engine.reset();
}

void Play::WaitForScene() {
  const auto isLoading = [this] { return IsShown("LoadingPanel"); };
  // The loading screen must first appear, within 3 seconds, and then go within 10. Waiting only
  // for its absence would succeed at once, before loading began.
  if (!StepUntil(isLoading, 3) || !StepUntil(std::not_fn(isLoading))) {
    throw std::runtime_error("No scene was entered. The last tip: " + LastTip());
  }
  Settle();
}

void Play::Open(std::string_view notification, std::any body) {
  Notify(notification, std::move(body));
  Settle();
}

void Play::PassTime(double seconds) {
  clock->running += seconds;
  server.SetTime(Truncate<int64_t>(clock->Utc()));
}

void Play::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    PassTime(0);
    UiTest::Step();
    if (waitsForAnswers) AwaitAnswers();
  }
}

void Play::AwaitAnswers() {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (InFlight::Requests() > 0) {
    // A held answer is released by counted frames, not by waiting, so this frame counts as one and
    // the loop must go on.
    if (server.Game().IsHoldingAnswer()) return server.Game().CountFrame();
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("A request was never answered.");
    std::this_thread::sleep_for(50us);
    // Runs the I/O phase alone, so that answers come in without a frame or any virtual time
    // passing.
    Engine::On(Phase::Io)();
  }
}

Shared<pb::PlayerBuduiData> Play::OwnTroop(const pb::PlayerBuduiData& troop) {
  server.Edit([&](server::Player& player) {
    // A troop with the same id is overwritten, so the account does not end up with two.
    if (pb::PlayerBuduiData* stored = player.FindTroop(troop.buduiId)) return void(*stored = troop);
    player.account.troops.push_back(troop);
  });
  const auto record = Share(troop);
  Mirror().UpDataLocalPlayerBuduiDataList({record});
  return record;
}

}  // namespace gw
