#pragma once

#include <string>
#include <vector>

#include "proto/Player.pb.h"

namespace gw {

class ConfigManager;

inline constexpr int kFirstCampaignLevel = 11;
inline constexpr int kStartingSkillPoints = 300;

// What a role starts with. The client sends both when it creates one; the local server makes its own.
pb::PlayerBaseDataServer AddInitBaseData(const ConfigManager& tables, const std::string& name);
std::vector<pb::PlayerOneEventDataServer> RegisterNeedOneEventList(const ConfigManager& tables);

// The attempts that each daily copy has in a day.
std::vector<int> DailyCopyTimes(const ConfigManager& tables);

}  // namespace gw
