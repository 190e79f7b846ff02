/*
 * Plays a store's part without a store. Calls are noted, outcomes come from the script, and
 * reports go through Defer, which waits a frame before it touches the listener. A payment goes
 * further: Settle posts a signed notice to the order's callback address, and the reply decides
 * between success and failure. Login, logout and account switch share one flag, which keeps a
 * logout from being reported when nobody is logged in.
 */
#include "platform/LocalChannelSdk.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Signature.h"
#include "engine/core/Wait.h"
#include "engine/io/Application.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Engine.h"
#include "platform/Service.h"

namespace gw {
namespace {

// The account follows from the device id, so it stays the same as long as that id does. An id
// shorter than 8 characters is used whole.
ChannelUser UserOfThisInstall() {
  const std::string id = Application::DeviceId();
  return {"guest" + id.substr(0, 8), id};
}

// The store's own number for one payment. A notice that is sent again carries the same one.
std::string NewPaymentNumber() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// What a store's server would tell the game's service, signed over all its other fields. True when that credited the
// purchase.
Task<bool> NotifyPayment(OrderInfo order, GameRoleInfo role, std::string secret) {
  nlohmann::json notice{{"role_id", role.gameRoleID},
                        {"pay_id", order.extrasParams},
                        {"order_id", order.cpOrderID},
                        {"order_no", NewPaymentNumber()},
                        {"amount", order.amount}};
  // Signed before the sign field exists, so a field added below this line would go out unsigned.
  // The dump sorts its keys by name, so their order above does not affect the signature.
  notice["sign"] = Sign(notice.dump(), secret);
  try {
    const HttpReply reply = co_await HttpClient::Send(
        {.url = order.callbackUrl, .headers = {{"Content-Type", "application/json"}}, .body = notice.dump()});
    // A body that is not JSON gives a discarded value instead of an exception; it is no object, so
    // the status alone decides. An object with a code other than 0 means refusal even with a good
    // status.
    const auto answer = nlohmann::json::parse(reply.body, nullptr, false);
    co_return reply.IsSuccess() && (!answer.is_object() || answer.value("code", 0) == 0);
  } catch (const std::exception& failure) {
    Log::Warning("The payment notification failed: {}", failure.what());
  }
  co_return false;
}

}  // namespace

ChannelSdk& ChannelSdk::Instance() { return Service<ChannelSdk>::Instance().OrElse<LocalChannelSdk>(); }
void ChannelSdk::Install(std::unique_ptr<ChannelSdk> sdk) {
  // The SDK that was here before is destroyed, so references taken from Instance() must not be
  // kept across this call.
  Service<ChannelSdk>::Instance().installed = std::move(sdk);
}

Task<> LocalChannelSdk::Defer(Report report) {
  co_await NextFrame();
  // Looked up after the wait, so a listener destroyed during that frame is skipped.
  if (listener_) report(*listener_);
}

void LocalChannelSdk::ShowPrivacy() {
  calls.emplace_back("ShowPrivacy");
  Defer(script.acceptsPrivacy ? &ChannelListener::OnPrivacyAccepted : &ChannelListener::OnPrivacyRefused);
}

void LocalChannelSdk::Init() {
  calls.emplace_back("Init");
  if (script.initFailures > 0) {
    // Counts down: with 2 in the script, the first two calls fail and the third succeeds.
    --script.initFailures;
    Defer([](ChannelListener& to) { to.OnInitFailed("The channel is not ready"); });
  } else {
    Defer(&ChannelListener::OnInitSuccess);
  }
}

void LocalChannelSdk::Login() {
  calls.emplace_back("Login");
  // A failed login clears the flag too, so a logout after it reports nothing.
  loggedIn_ = script.loginSucceeds;
  if (loggedIn_) {
    const ChannelUser user = script.user.uid.empty() ? UserOfThisInstall() : script.user;
    Defer([user](ChannelListener& to) { to.OnLoginSuccess(user); });
  } else {
    Defer([](ChannelListener& to) { to.OnLoginFailed("The login was cancelled"); });
  }
}

void LocalChannelSdk::Logout() {
  calls.emplace_back("Logout");
  // The game answers the report with another logout, which must not be reported again.
  if (std::exchange(loggedIn_, false)) Defer(&ChannelListener::OnLogoutSuccess);
}

void LocalChannelSdk::SwitchAccount(const ChannelUser& user) {
  // Kept in the script so that a later Login gives the same account again.
  script.user = user;
  loggedIn_ = true;
  Defer([user](ChannelListener& to) { to.OnSwitchAccountSuccess(user); });
}

void LocalChannelSdk::Pay(const OrderInfo& order, const GameRoleInfo& role) {
  RecordRole("Pay", role);
  lastOrder = order;
  Settle(order, role);
}

// The game asks only once for what was bought, so the purchase is credited before the success is reported.
Task<> LocalChannelSdk::Settle(OrderInfo order, GameRoleInfo role) {
  // Failure is also the starting value for a scripted success and stands until the notice is
  // credited. A scripted cancel or failure sends no notice.
  auto report = script.payOutcome == PayOutcome::Cancel ? &ChannelListener::OnPayCancel : &ChannelListener::OnPayFailed;
  if (script.payOutcome == PayOutcome::Success && co_await NotifyPayment(order, role, noticeSecret)) {
    report = &ChannelListener::OnPaySuccess;
  }
  co_await Defer([report, order](ChannelListener& to) { (to.*report)(order); });
}

void LocalChannelSdk::Exit() {
  calls.emplace_back("Exit");
  Defer(&ChannelListener::OnExitSuccess);
}

void LocalChannelSdk::ExitGame() {
  calls.emplace_back("ExitGame");
  Engine::Instance().Quit();
}

void LocalChannelSdk::RecordRole(const char* call, const GameRoleInfo& role) {
  calls.emplace_back(call);
  lastRole = role;
}

}  // namespace gw
