/*
 * Posts a JSON summary of the mirrored player's progress to the configured report address, and
 * answers small questions about the device's clock. PushGameInfo is the way in: it awaits
 * PushGameInfoByType twice, first with the account's id and then with the device's. Each report
 * takes its online minutes from TakeOnlineMinutes, which may move the singleton's time mark, so
 * building a report changes state.
 */
#include "net/HttpPostHelper.h"

#include <nlohmann/json.hpp>

#include "app/Settings.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "net/WebService.h"
#include "player/NetworkPlayerManager.h"

namespace gw {
namespace {

constexpr int GAME_ID = 20001;

int64_t CountSummons(const PlayerBaseData& base) {
  int64_t total = 0;
  // Only the first three entries count: {5, 2, 1, 9} gives 8, and an empty list gives 0.
  for (const int summons : base.CallTotalNums | std::views::take(3)) total += summons;
  return total;
}

}  // namespace

Task<> HttpPostHelper::PushGameInfo() {
  // PushGameInfoByType dereferences the player data unchecked, so this test has to come first. An
  // empty address switches the reports off.
  if (!Mirror().PlayerBaseData || Settings::Instance().reportUrl.empty()) co_return;
  try {
    co_await Instance().PushGameInfoByType(std::to_string(Mirror().PlayerBaseData->userid), "account");
    co_await Instance().PushGameInfoByType(Application::DeviceId(), "dev");
  } catch (const std::exception& failure) {
    Log::Error("the game-info report failed: {}", failure.what());
  }
}

Task<> HttpPostHelper::PushGameInfoByType(std::string id, std::string type) {
  const PlayerBaseData& base = *Mirror().PlayerBaseData;
  // The whole report is built before the request is awaited. A stored server id that is not a
  // number is reported as 0.
  const nlohmann::ordered_json report = {{"id", id},
                                         {"game_id", GAME_ID},
                                         {"area_id", TryParseInt(Preferences::GetString("serverid")).value_or(0)},
                                         {"name", base.nickName},
                                         {"version", Application::Version()},
                                         {"online_time", TakeOnlineMinutes()},
                                         {"fields",
                                          {{"level", base.PlayerLevel},
                                           {"main_level", base.pveMaxLevel},
                                           {"cost", Truncate(base.TotalRenMinBi)},
                                           {"call", CountSummons(base)}}}};
  const Settings& settings = Settings::Instance();
  co_await AskWebService(settings.reportUrl + "?type=$" + type, settings.reportAccessToken, report.dump());
}

// The mark only moves once a whole minute has passed, so frequent reports lose no time.
int HttpPostHelper::TakeOnlineMinutes() {
  const int64_t now = ClientNowSeconds();
  // The first call only sets the mark and gives 0. A call 30 seconds later gives 0 and leaves the
  // mark alone, so a call 70 seconds after the mark gives 1.
  if (last_opt_time_ == 0) last_opt_time_ = now;
  const int minutes = static_cast<int>((now - last_opt_time_) / secondsPerMinute);
  if (minutes > 0) last_opt_time_ = now;
  return minutes;
}

int64_t HttpPostHelper::ClientNow() { return Truncate<int64_t>(Time::Utc() * 1000); }

int HttpPostHelper::GetSecondsToMidnight() {
  const DateTime now = Time::LocalNow();
  // Cut down to whole seconds: at 23:59:58.25 the 1.75 seconds left become 1, and exactly at
  // midnight the result is a full day.
  return Truncate(secondsPerDay - now.SecondOfDay() - now.fraction);
}

}  // namespace gw
