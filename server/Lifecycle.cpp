/*
 * Takes a role through its start, its logins and its changes of day, and runs the features' hooks
 * at each. A day change first clears up the old day, then enters the new one. Account::day holds
 * the last day entered and decides whether a change is due.
 */
#include "server/Lifecycle.h"

#include "config/DayChange.h"
#include "config/NewRole.h"
#include "server/Player.h"
#include "server/Registry.h"

namespace gw::server {
namespace {

constexpr int kStarterHeroesRow = 2001;
constexpr int kStarterLineUpRow = 2002;
constexpr int kStarterAwardRow = 2003;

void RunHooks(const std::vector<Hook>& hooks, Player& player) {
  for (const Hook hook : hooks) hook(player);
}

// The client writes this record, so it may hold anything.
int64_t MonthCardValue(Player& player, size_t card) {
  // Cards are separated by '|', and the value follows the last '+': with "1+500|2+1", card 0 gives
  // 500. A missing card or an unreadable number gives 0.
  const std::vector<std::string> cards = Split(player.Event(OneEventId::kMonthCards).eventStr, '|');
  return card < cards.size() ? TryParseInt64(Split(cards[card], '+').back()).value_or(0) : 0;
}

void LeaveOldDay(Player& player) {
  // Read before the loop, since Event may add a record to the very list that the loop walks.
  const DayChange change{.now = player.clock.now,
                         .hasMonthCard = player.clock.now < MonthCardValue(player, 0),
                         .hasPremiumCard = MonthCardValue(player, 1) != 0};
  for (auto& event : player.account.events) change.Apply(event.oneEventId, event.eventStr, event.extend);
  std::erase_if(player.account.tallies, [](const Tally& tally) { return tally.daily; });
  ++player.base.loginDays;
}

void EnterDay(Player& player) {
  RunHooks(Registry::Instance().newDay, player);
  player.account.day = player.clock.Today();
}

}  // namespace

void StartRole(Player& player) {
  const int64_t userid = player.base.userid;
  player.base = AddInitBaseData(player.tables, player.base.nickName);
  // The line above replaced the whole base record, so the id is put back.
  player.base.userid = userid;
  player.base.energyTime = player.clock.now;
  for (const auto& event : RegisterNeedOneEventList(player.tables)) player.Event(event.oneEventId) = event;
  player.Event(OneEventId::kEnergyPurchases).extend = static_cast<int>(player.clock.now);

  for (const int heroId : ParseInts(player.Setting(kStarterHeroesRow).Ids1, '|')) player.GrantHero(heroId);
  player.SetLineUp(FormationType::Pve, ParseInts(player.Setting(kStarterLineUpRow).Ids1, '|'));
  player.Grant(player.Setting(kStarterAwardRow).Ids1);

  RunHooks(Registry::Instance().roleCreated, player);
  // There is no old day to leave. CatchUp then finds today already entered and only regains energy
  // and runs the sync hooks.
  EnterDay(player);
  CatchUp(player);
}

void EnterGame(Player& player, bool isReconnect) {
  RunHooks(Registry::Instance().login, player);
  if (!isReconnect) CatchUp(player);
}

bool CatchUp(Player& player) {
  // A clock set back changes nothing, and a gap counts once: from day 100 to 105 the hooks run a
  // single time.
  const bool isNewDay = player.clock.Today() > player.account.day;
  if (isNewDay) {
    LeaveOldDay(player);
    EnterDay(player);
  }
  player.RegainEnergy();
  RunHooks(Registry::Instance().sync, player);
  return isNewDay;
}

}  // namespace gw::server
