#pragma once

// The `state` of a mail.
namespace gw::MailState {

inline constexpr int kUnread = 1, kUnreadWithReward = 2, kRead = 3, kReadWithReward = 4;

constexpr bool IsUnread(int state) { return state == kUnread || state == kUnreadWithReward; }
constexpr bool HoldsReward(int state) { return state == kUnreadWithReward || state == kReadWithReward; }
constexpr int Opened(int state) { return HoldsReward(state) ? kReadWithReward : kRead; }

}  // namespace gw::MailState
