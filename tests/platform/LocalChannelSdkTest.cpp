#include "platform/LocalChannelSdk.h"

#include "tests/support/LoopbackHttp.h"

namespace gw {
namespace {

using testing::ElementsAre;
using Channel = LoopbackHttpTest;

// Answers as the game does: by calling the channel again.
struct Listener : Object, ChannelListener {
  Listener() { ChannelSdk::Instance().SetListener(this); }
  void OnInitSuccess() override { heard.emplace_back("ready"); }
  // Trying again here gets past the two scripted failures, so the third attempt brings the single
  // "ready".
  void OnInitFailed(const std::string&) override { ChannelSdk::Instance().Init(); }
  void OnLogoutSuccess() override {
    heard.emplace_back("out");
    // The player is logged out by now, so this call must not bring a second "out".
    ChannelSdk::Instance().Logout();
  }
  void OnPaySuccess(const OrderInfo&) override { heard.emplace_back("paid"); }
  void OnPayCancel(const OrderInfo&) override { heard.emplace_back("cancelled"); }
  void OnPayFailed(const OrderInfo&) override { heard.emplace_back("failed"); }

  std::vector<std::string> heard;
};

TEST_F(Channel, ReportsComeLaterAndAnsweringThemDoesNotLoop) {
  Listener listener;
  auto& sdk = LocalChannelSdk::Instance();
  sdk.script.initFailures = 2;
  sdk.Init();
  sdk.Login();
  sdk.Logout();
  EXPECT_TRUE(listener.heard.empty());
  Step(10);
  EXPECT_THAT(listener.heard, ElementsAre("out", "ready"));
}

TEST_F(Channel, APaymentSucceedsOnlyOnceTheServiceHasCreditedIt) {
  // The handler runs on the server's thread while the test reads the count, hence the atomic.
  std::atomic<int> credited = 0;
  http.Post("/notify", [&](const httplib::Request& request, httplib::Response& response) {
    const bool isKnown = request.body.find(R"("pay_id":"7")") != std::string::npos;
    credited += isKnown;
    response.set_content(isKnown ? R"({"code":0})" : R"({"code":1})", "application/json");
  });
  const std::string url = Serve() + "/notify";
  Listener listener;
  auto& sdk = LocalChannelSdk::Instance();
  const auto pay = [&](LocalChannelSdk::PayOutcome outcome, const char* goods) {
    listener.heard.clear();
    sdk.script.payOutcome = outcome;
    sdk.Pay({.extrasParams = goods, .callbackUrl = url}, {.gameRoleID = "1"});
    return Await([&] { return !listener.heard.empty(); }) ? listener.heard[0] : "";
  };

  using enum LocalChannelSdk::PayOutcome;
  EXPECT_EQ(pay(Cancel, "7"), "cancelled");
  EXPECT_EQ(pay(Failure, "7"), "failed");
  // The payment itself succeeds here, but the service does not know "8" and answers with code 1,
  // so the outcome is a failure. The count of 0 also shows that the first two payments credited
  // nothing.
  EXPECT_EQ(pay(Success, "8"), "failed");
  EXPECT_EQ(credited, 0);
  EXPECT_EQ(pay(Success, "7"), "paid");
  EXPECT_EQ(credited, 1);
}

}  // namespace
}  // namespace gw
