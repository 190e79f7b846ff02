#pragma once

#include <string>

namespace gw {

// Secrets by key, kept in the user's keyring. Without one, or when it does not answer in time, they last only as long
// as the application: they never go into a file of ours.
class CredentialStore {
 public:
  // Empty when there is none.
  static std::string Get(const std::string& key);
  // An empty secret removes the key.
  static void Set(const std::string& key, const std::string& secret);
};

}  // namespace gw
