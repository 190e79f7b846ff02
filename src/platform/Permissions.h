#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gw {

// The phone's run-time permissions.
class Permissions {
 public:
  // The one that was installed, or else the local stand-in.
  static Permissions& Instance();
  static void Install(std::unique_ptr<Permissions> permissions);
  virtual ~Permissions() = default;

  virtual void Request(const std::string& permission) = 0;
};

// Records, and asks nobody.
class LocalPermissions : public Permissions {
 public:
  // Throws when another service is installed.
  static LocalPermissions& Instance() { return dynamic_cast<LocalPermissions&>(Permissions::Instance()); }

  void Request(const std::string& permission) override { requested.push_back(permission); }

  std::vector<std::string> requested;
};

}  // namespace gw
