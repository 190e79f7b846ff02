/*
 * Gives tests of the player mirror a known starting state and a record of what goes out of it.
 * Requests end as short texts in RecordedRequests and notifications as names in the fixture, so a
 * test compares plain lists in order. Sent and Notified empty their lists when read, which keeps
 * the steps of a test apart.
 */
#pragma once

#include <gmock/gmock.h>

#include "player/MirrorRequests.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Rankings.pb.h"
#include "tests/support/EngineTest.h"
#include "ui/UIModuleSystem.h"

namespace gw {

// Stands in for the server: each call becomes one line of text and nothing is answered but the
// value of agrees. Records saved together share a line, as in "save 5=2/0", which is id, text and
// extend.
struct RecordedRequests : MirrorRequests {
  void SaveOneEvents(std::vector<pb::PlayerOneEventDataServer> records) override {
    std::vector<std::string> texts;
    for (const auto& record : records)
      texts.push_back(fmt::format("{}={}/{}", record.oneEventId, record.eventStr, record.extend));
    sent.push_back(fmt::format("save {}", fmt::join(texts, " ")));
  }
  void ReportGuardResult(const pb::HighPlayerData& entry) override {
    sent.push_back(fmt::format("guard {}", entry.levels));
  }
  void ReportTowerResult(const pb::HighPlayerData& entry) override {
    sent.push_back(fmt::format("tower {}", entry.levels));
  }
  void ReadRechargeDeliveries() override { sent.push_back("deliveries"); }
  void ReportGameInfo() override { sent.push_back("game info"); }
  Task<bool> UseOneItem(int64_t uid) override {
    sent.push_back(fmt::format("use {}", uid));
    co_return agrees;
  }
  Task<bool> BuyEnergy(int gain, int price) override {
    sent.push_back(fmt::format("buy {} for {}", gain, price));
    co_return agrees;
  }

  std::vector<std::string> sent;
  // The answer to purchases and item use; a test sets it before it accepts an offer.
  bool agrees = true;
};

// A logged-in player of level 5 with nothing else, no tables, and a record of all that the mirror sends.
class MirrorFixture : public EngineTest {
 protected:
  MirrorFixture() {
    // The mirror takes ownership here. The raw pointer stays usable as long as the mirror keeps
    // these requests.
    mirror.SetRequests(std::unique_ptr<MirrorRequests>(server));
    mirror.PlayerBaseData = Share(PlayerBaseData{.nickName = "me", .userid = 77, .PlayerLevel = 5});
    UIModuleSystem::Instance().onDispatch.Add([this](const UINotification& notification) {
      notified.emplace_back(notification.Name());
      lastBody = notification.Get();
    });
  }

  // A failed load ends this function only, and the test runs on without the table.
  static void Load(std::string_view table, std::string_view json) {
    ASSERT_TRUE(ConfigManager::Instance().LoadTable(table, json)) << table;
  }
  void SetEvent(int id, std::string text, int extend = 0) {
    mirror.SetSingOneEventDataDict(Share(PlayerOneEventData{std::move(text), id, extend}));
  }
  std::string EventText(int id) const { return mirror.GetFindOneEventData(id)->EventStr; }

  // Both give what has happened since the last call.
  std::vector<std::string> Sent() { return std::exchange(server->sent, {}); }
  std::vector<std::string> Notified() { return std::exchange(notified, {}); }
  template <class T>
  T LastBody() const {
    // The type must be exactly the one that was sent, or any_cast throws. The body outlives
    // Notified, which clears just the names.
    return std::any_cast<T>(lastBody);
  }

  NetworkPlayerManager& mirror = Mirror();
  RecordedRequests* server = new RecordedRequests;
  std::vector<std::string> notified;
  std::any lastBody;
};

}  // namespace gw
