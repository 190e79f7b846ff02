/*
 * Records what each feature asks for in one registry for the whole process, from which the
 * lifecycle code runs its hooks. Entries with a key, such as handlers by opcode, must be unique,
 * and a second claim throws. Plain hooks pile up in the order of registration, which is
 * unspecified between features in different files.
 */
#include "server/Feature.h"

#include <fmt/format.h>

#include "server/Registry.h"

namespace gw::server {

// Built on first use, so a feature that registers during static initialisation finds it ready,
// whichever file is initialised first.
Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

Feature& Feature::Add(uint16_t opcode, Handler handler) {
  // A throw during static initialisation ends the program, so a clash shows at start.
  if (!Registry::Instance().handlers.emplace(opcode, std::move(handler)).second) {
    throw std::logic_error(fmt::format("two features handle opcode {}", opcode));
  }
  return *this;
}

Feature& Feature::HandleAward(ConfigGetAward type, AwardHandler handler) {
  if (!Registry::Instance().awards.emplace(type, handler).second) {
    throw std::logic_error(fmt::format("two features handle award type {}", static_cast<int>(type)));
  }
  return *this;
}

Feature& Feature::OnRoleCreated(Hook hook) {
  Registry::Instance().roleCreated.push_back(hook);
  return *this;
}

Feature& Feature::OnNewDay(Hook hook) {
  Registry::Instance().newDay.push_back(hook);
  return *this;
}

Feature& Feature::OnLogin(Hook hook) {
  Registry::Instance().login.push_back(hook);
  return *this;
}

Feature& Feature::OnSync(Hook hook) {
  Registry::Instance().sync.push_back(hook);
  return *this;
}

Feature& Feature::KeepsRecord(int oneEventId, RecordMerge merge) {
  if (!Registry::Instance().keptRecords.emplace(oneEventId, merge).second) {
    throw std::logic_error(fmt::format("two features keep one-event record {}", oneEventId));
  }
  return *this;
}

Feature& Feature::Ranks(int board, RankHook hook) {
  if (!Registry::Instance().boards.emplace(board, hook).second) {
    throw std::logic_error(fmt::format("two features rank on board {}", board));
  }
  return *this;
}

Feature& Feature::OnPrepare(PrepareHook hook) {
  Registry::Instance().prepare.push_back(hook);
  return *this;
}

}  // namespace gw::server
