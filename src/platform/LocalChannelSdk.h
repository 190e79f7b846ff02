#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/ChannelSdk.h"

namespace gw {

// Stands in for a store's SDK: it records what it is asked and answers a frame later, as its script says. No money
// moves; a payment is a notification to the order's address.
class LocalChannelSdk : public ChannelSdk {
 public:
  enum class PayOutcome { Success, Cancel, Failure };
  struct Script {
    bool acceptsPrivacy = true;
    int initFailures = 0;  // So many attempts fail before one succeeds.
    bool loginSucceeds = true;
    ChannelUser user;  // Left empty, an account that belongs to this install.
    PayOutcome payOutcome = PayOutcome::Success;
    bool hasExitDialog = false;
  };

  // Throws when another SDK is installed.
  static LocalChannelSdk& Instance() { return dynamic_cast<LocalChannelSdk&>(ChannelSdk::Instance()); }

  void ShowPrivacy() override;
  void Init() override;
  void Login() override;
  void Logout() override;
  void Pay(const OrderInfo& order, const GameRoleInfo& role) override;
  void CreateRole(const GameRoleInfo& role) override { RecordRole("CreateRole", role); }
  void EnterGame(const GameRoleInfo& role) override { RecordRole("EnterGame", role); }
  void UpdateRole(const GameRoleInfo& role) override { RecordRole("UpdateRole", role); }
  bool HasExitDialog() const override { return script.hasExitDialog; }
  void Exit() override;
  void ExitGame() override;

  // What the player would do in the channel's own menu.
  void SwitchAccount(const ChannelUser& user);

  Script script;
  // What the payment notices are signed with; the server that credits them knows the same.
  std::string noticeSecret;
  std::vector<std::string> calls;  // The names of the operations, in order.
  GameRoleInfo lastRole;
  OrderInfo lastOrder;

 private:
  using Report = std::function<void(ChannelListener&)>;

  Task<> Defer(Report report);
  Task<> Settle(OrderInfo order, GameRoleInfo role);
  void RecordRole(const char* call, const GameRoleInfo& role);

  bool loggedIn_ = false;
};

}  // namespace gw
