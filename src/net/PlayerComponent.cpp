/*
 * Buffers the server's pushes as they arrive and writes them to the mirror in the frame's input
 * phase. Session::Receive hands each push to HandlePush, and NetworkPlayerUpdate empties the
 * buffers. It also keeps the callbacks that SessionUpkeep installs, so that the network code can
 * report a lost session without knowing about dialogs.
 */
#include "net/PlayerComponent.h"

#include "engine/scene/Engine.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Login.pb.h"
#include "proto/Message.h"

namespace gw {
namespace {

constexpr int kIdleTooLong = 1;
constexpr int kLoggedInElsewhere = 2;

}  // namespace

PlayerComponent::PlayerComponent() { Engine::On(Phase::Input).Add(this, &PlayerComponent::NetworkPlayerUpdate); }

void PlayerComponent::SetDisconnectedCallBack(Action action) {
  if (action) disconnectedCallback_ = std::move(action);
}

void PlayerComponent::SetReconnectCallBack(Action action) {
  if (action) reconnectCallback_ = std::move(action);
}

void PlayerComponent::Reconnect() {
  // Counts requests to reconnect, including those that the callback turns down because a try is
  // already running.
  ++reconnectCount_;
  reconnectCallback_();
}

bool PlayerComponent::HandlePush(pb::Message& push) {
  switch (push.opcode) {
    case pb::PlayerBaseDataServer::opcode:
      playerBaseDataServerNotify_ = push.As<pb::PlayerBaseDataServer>();
      return true;
    case pb::ItemChangeNotify::opcode:
      // Two pushes with one and two items in the same frame become a single update of three, in
      // order of arrival.
      if (!itemNotifyList_) itemNotifyList_.emplace();
      std::ranges::copy(push.As<pb::ItemChangeNotify>().list, std::back_inserter(*itemNotifyList_));
      return true;
    case pb::G2C_PlayerOffline::opcode: HandleOffline(push.As<pb::G2C_PlayerOffline>().mPlayerOfflineType); return true;
    default: return false;
  }
}

void PlayerComponent::HandleOffline(int type) const {
  Log::Error("收到了服务端的下线指令");
  if (type == kIdleTooLong) Log::Info("由于长时间未执行操作而离线");
  // Being sent offline for idling is only logged; the dialog is kept for a login elsewhere.
  if (type != kLoggedInElsewhere) return;
  Log::Info("由于账号被顶而离线");
  Disconnected();
}

void PlayerComponent::NetworkPlayerUpdate() {
  // The buffer is emptied as it is read, so a push is applied once, and frames without pushes
  // leave the mirror alone.
  if (const auto items = std::exchange(itemNotifyList_, {})) Mirror().UpdatePlayerItemData(*items);
  if (const auto base = std::exchange(playerBaseDataServerNotify_, {})) Mirror().UpdatePlayerBaseData(*base);
}

}  // namespace gw
