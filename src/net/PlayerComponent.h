#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "proto/Items.pb.h"
#include "proto/Player.pb.h"

namespace gw {

namespace pb {
class Message;
}

// What to do when the session fails, and the server's pushes until they are applied, once a frame.
class PlayerComponent : public Singleton<PlayerComponent> {
 public:
  PlayerComponent();

  // An empty action leaves the old one in place.
  void SetDisconnectedCallBack(Action action);
  void SetReconnectCallBack(Action action);
  // The account has logged in elsewhere.
  void Disconnected() const { disconnectedCallback_(); }
  void Reconnect();
  int ReconnectCount() const { return reconnectCount_; }

  // Gives whether the message is a push that the client knows.
  bool HandlePush(pb::Message& push);

 private:
  void HandleOffline(int type) const;
  void NetworkPlayerUpdate();

  Action disconnectedCallback_, reconnectCallback_;
  int reconnectCount_ = 0;
  // Item pushes hold changes only, so they add up; a base record is whole, so the latest counts.
  std::optional<std::vector<pb::PlayerItemData>> itemNotifyList_;
  std::optional<pb::PlayerBaseDataServer> playerBaseDataServerNotify_;
};

}  // namespace gw
