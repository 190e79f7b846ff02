#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace gw {

// The player's role, as the channel wants it reported.
struct GameRoleInfo {
  std::string gameRoleID;
  std::string gameRoleName;
  std::string gameRoleLevel;
  std::string serverID;
  std::string serverName;
  std::string gameRoleBalance;
  std::string vipLevel;
  std::string roleCreateTime;
  std::string gameRolePower;
  std::string gameRoleGender;
  std::string partyId;
  std::string partyName;
  std::string partyRoleId;
  std::string partyRoleName;
  std::string professionId;
  std::string profession;
  std::string friendlist;
};

struct OrderInfo {
  std::string goodsID;
  std::string goodsName;
  std::string goodsDesc;
  int count = 0;
  double amount = 0;  // In whole units of the currency.
  std::string extrasParams;
  std::string cpOrderID;    // The game's own order id.
  std::string callbackUrl;  // Where the channel notifies the game's service of the payment.
  std::string quantifier;
  double price = 0;
};

struct ChannelUser {
  std::string uid;
  std::string token;  // A secret: never log it.
};

// What the channel reports. No report arrives inside the call that caused it.
class ChannelListener {
 public:
  virtual void OnPrivacyAccepted() {}
  virtual void OnPrivacyRefused() {}
  virtual void OnInitSuccess() {}
  virtual void OnInitFailed(const std::string& /*message*/) {}
  virtual void OnLoginSuccess(const ChannelUser&) {}
  virtual void OnLoginFailed(const std::string& /*message*/) {}
  virtual void OnSwitchAccountSuccess(const ChannelUser&) {}
  virtual void OnLogoutSuccess() {}
  virtual void OnPaySuccess(const OrderInfo&) {}
  virtual void OnPayCancel(const OrderInfo&) {}
  virtual void OnPayFailed(const OrderInfo&) {}
  virtual void OnExitSuccess() {}

 protected:
  ~ChannelListener() = default;
};

// The store through which the game is published: its accounts, its payment and its exit dialog.
class ChannelSdk : public Object {
 public:
  // The one that was installed, or else the local stand-in.
  static ChannelSdk& Instance();
  static void Install(std::unique_ptr<ChannelSdk> sdk);

  // The listener is a component, or any other Object; it hears nothing once it is destroyed.
  template <class Listener>
  void SetListener(Listener* listener) {
    listener_ = Ref<ChannelListener>(listener, *listener);
  }

  virtual void ShowPrivacy() = 0;
  virtual void Init() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void Pay(const OrderInfo& order, const GameRoleInfo& role) = 0;
  virtual void CreateRole(const GameRoleInfo& role) = 0;
  virtual void EnterGame(const GameRoleInfo& role) = 0;
  virtual void UpdateRole(const GameRoleInfo& role) = 0;
  virtual bool HasExitDialog() const = 0;
  // Asks to leave; OnExitSuccess follows when the channel agrees.
  virtual void Exit() = 0;
  // Ends the game.
  virtual void ExitGame() = 0;

 protected:
  Ref<ChannelListener> listener_;
};

}  // namespace gw
