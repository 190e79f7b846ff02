#pragma once

#include <string>

#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The creation of a role, for an account that has none.
class RegisterHelper {
 public:
  // The client itself composes the state that a new player starts with.
  static Task<> CreateRole(const std::string& name);

 private:
  static Task<> OnCreateRoleAsync(pb::C2G_CreateRole request);
};

}  // namespace gw
