#pragma once

#include <map>
#include <vector>

#include "server/Feature.h"

namespace gw::server {

// What the features have registered. It does not change once main has begun.
struct Registry {
  static Registry& Instance();

  std::map<uint16_t, Handler> handlers;
  std::map<ConfigGetAward, AwardHandler> awards;
  std::map<int, RecordMerge> keptRecords;
  std::vector<Hook> roleCreated;
  std::vector<Hook> newDay;
  std::vector<Hook> login;
  std::vector<Hook> sync;
  std::vector<PrepareHook> prepare;
  std::map<int, RankHook> boards;
};

}  // namespace gw::server
