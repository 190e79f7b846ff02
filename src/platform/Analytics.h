#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// The service that counts what players do.
class Analytics {
 public:
  struct Setup {
    std::string clientId;
    std::string channel;
    std::string version;
    bool mainland = false;
  };
  using Properties = std::map<std::string, int>;

  // The one that was installed, or else the local stand-in.
  static Analytics& Instance();
  static void Install(std::unique_ptr<Analytics> analytics);
  virtual ~Analytics() = default;

  virtual void Init(const Setup& setup) = 0;
  virtual void TrackEvent(const std::string& name, const Properties& properties) = 0;
};

// Records, and sends nothing anywhere.
class LocalAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    Properties properties;
    bool operator==(const Event&) const = default;
  };

  // Throws when another service is installed.
  static LocalAnalytics& Instance() { return dynamic_cast<LocalAnalytics&>(Analytics::Instance()); }

  void Init(const Setup& given) override { setup = given; }
  void TrackEvent(const std::string& name, const Properties& properties) override {
    events.push_back({name, properties});
  }

  std::optional<Setup> setup;
  std::vector<Event> events;
};

}  // namespace gw
