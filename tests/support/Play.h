#pragma once

#include <gmock/gmock.h>

#include "app/StartClient.h"
#include "config/ConfigManager.h"
#include "player/NetworkPlayerManager.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "server/network/GameServer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UiTest.h"
#include "ui/Notices.h"

namespace gw {

// The whole client without a window, against the local server. Every frame waits for the requests in flight, so a
// test sees their outcome right after the tap. It fails on a reconnect that it did not ask for.
class Play : public UiTest {
 protected:
  using Kind = server::PreparedAccount::Kind;

  Play();
  ~Play() override;

  // As far as the login screen.
  void Launch();
  // Prepares the account, logs in and waits for the hall, or for a new account's first battle.
  void EnterHall(const server::PreparedAccount& account = {});
  // Logs an existing account in.
  void LogIn(const server::PreparedAccount& account = {});
  // Ends the client and starts another on the same data folder, as far as the login screen.
  void Relaunch();
  // Until the loading screen has come and gone.
  void WaitForScene();

  // Sends a notification and lets it play out.
  void Open(std::string_view notification, std::any body = {});
  // Moves both clocks on without any frames in between.
  void PassTime(double seconds);

  void Step(int frames = 1) override;
  void Settle() override { Step(5); }

  // A troop that the player owns on both sides, as a draw leaves it; the mirror's record is given.
  Shared<pb::PlayerBuduiData> OwnTroop(const pb::PlayerBuduiData& troop);

  std::string LastTip() const { return tips.empty() ? "" : tips.back(); }
  template <class Request>
  std::vector<Request> Received() {
    return server.Game().Received<Request>();
  }
  template <class Request>
  bool Sent() {
    return !Received<Request>().empty();
  }

  ScratchFolder folder;
  server::LocalServer server;
  // These count from the next launch.
  SettingValues settings;
  ApplicationOptions application;

  // Since the hall was entered.
  std::vector<std::string> tips, notifications;
  bool expectsReconnect = false;
  // Off: frames go on while a request is out.
  bool waitsForAnswers = true;

 private:
  void AwaitAnswers();
  void EndClient();

  bool isLaunched_ = false;
};

}  // namespace gw
