#pragma once

#include <algorithm>

#include "server/Account.pb.h"

namespace gw::server {

// A copy of a feature's record in somebody else's account; empty when it has none. See Player::State.
template <pb::Record T>
T StateOf(const Account& account) {
  const auto found = std::ranges::find(account.states, T::typeName, &FeatureState::type);
  return found == account.states.end() ? T{} : pb::Decode<T>(found->record);
}

}  // namespace gw::server
