/*
 * Checks the HTTP calls for login, the server list and play reports against a loopback server that
 * gives one fixed answer. ServeAnswer() must run first, because it starts the server and points
 * the settings at it. The handler notes each request as one line in seen, and Finish() waits for a
 * task before the test reads those lines.
 */
#include <gmock/gmock.h>

#include "app/Settings.h"
#include "engine/io/Preferences.h"
#include "net/HttpPostHelper.h"
#include "net/LoginHelper.h"
#include "player/NetworkPlayerManager.h"
#include "tests/support/LoopbackHttp.h"

namespace gw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class WebService : public LoopbackHttpTest {
 protected:
  // Answers everything with `answer`, and notes "token target body" for each request.
  void ServeAnswer(const std::string& answer) {
    // The handler holds its own share of the list, so it does not depend on the fixture while it
    // answers.
    const auto handler = [seen = seen, answer](const httplib::Request& request, httplib::Response& response) {
      seen->push_back(request.get_header_value("Authorization") + " " + request.target + " " + request.body);
      response.body = answer;
    };
    http.Get(".*", handler).Post(".*", handler);
    const std::string host = Serve();
    Settings::Instance().Assign({host, "login-key", host + "/game/push", "report-key"});
  }

  template <class T>
  void Finish(const Task<T>& task) {
    ASSERT_TRUE(Await([&] { return !task.IsRunning(); }));
  }

  std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
};

TEST_F(WebService, TheServerListIsFilteredAndOrderedAndTheLoginBodyKeepsItsKeyOrder) {
  // The server in state 2 is left out and the others are sorted by id, which gives 2 and 5. The
  // null name must not spoil the list.
  ServeAnswer(R"({"code":0,"list":[{"id":5,"state":1},{"id":7,"state":2},{"id":2,"state":0,"name":null}]})");
  std::vector<int> ids;
  const auto fetch = [&]() -> Task<> {
    const auto servers = co_await LoginHelper::GetServerList();
    for (const ServerConfigInfo& server : servers.value()) ids.push_back(server.id);
  };
  Finish(fetch());
  EXPECT_THAT(ids, ElementsAre(2, 5));

  Finish(LoginHelper::LoginWeb("ann", "pw", 3, LoginType::GameServer));
  // The whole line is compared, so a changed order of the keys fails the test.
  EXPECT_EQ(seen->back(), R"(login-key /quick/login {"uid":"ann","token":"pw","server_id":3,"login_type":1})");
}

TEST_F(WebService, ReportsCountWholeMinutesWithoutLosingTheRest) {
  ServeAnswer("");
  const auto base = Mirror().PlayerBaseData = Shared<PlayerBaseData>::Make();
  // The first three numbers count as calls, 4 + 5 + 6 = 15, and the fourth does not. The cost is
  // cut to 29, not rounded to 30.
  base->CallTotalNums = {4, 5, 6, 9};
  base->TotalRenMinBi = 29.9f;
  // The clock stands at 0, 40 and then 65 seconds. The 40 seconds give no full minute but are
  // kept, so 25 more make one. A mark moved on by each report would lose them and give 0.
  for (const auto& [seconds, minutes] : {std::pair{0, 0}, {40, 0}, {25, 1}}) {
    clock->running += seconds;
    seen->clear();
    Finish(HttpPostHelper::PushGameInfo());
    ASSERT_THAT(*seen, ElementsAre(HasSubstr("report-key /game/push?type=$account"), HasSubstr("type=$dev")));
    EXPECT_THAT(seen->front(), HasSubstr(fmt::format(R"("online_time":{},)", minutes)));
    EXPECT_THAT(seen->front(), HasSubstr(R"("cost":29,"call":15)"));
    EXPECT_THAT(seen->front(), HasSubstr(R"("area_id":0,)"));
  }

  // A clock set back: the minutes go negative and the mark stays.
  clock->utcAtStart -= 120;
  Preferences::SetString("serverid", "7");
  seen->clear();
  Finish(HttpPostHelper::PushGameInfo());
  // Waiting for the loopback answers moves the virtual clock on, by more on a busy machine: only the sign is sure.
  EXPECT_THAT(seen->front(), AllOf(HasSubstr(R"("area_id":7,)"), HasSubstr(R"("online_time":-)")));
  EXPECT_THAT(seen->back(), HasSubstr(R"("online_time":-)"));
}

TEST_F(WebService, MidnightIsCountedInWholeSecondsOfLocalTime) {
  // The clock starts at local noon.
  clock->running = 11 * 3600 + 59 * 60 + 30.5;
  EXPECT_EQ(HttpPostHelper::GetSecondsToMidnight(), 29);
}

}  // namespace
}  // namespace gw
