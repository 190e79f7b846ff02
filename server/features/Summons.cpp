// Hero summons: ten draws from a kind's weighted pools.

#include "config/SplitUtil.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kKinds = 3;
constexpr int kDraws = 10;
constexpr int kNormalCapSetting = 1008;
constexpr int kWholeHero = 1, kFragments = 2;

// Senior summons take what tickets there are, and gems for the rest.
void Pay(Player& player, const cfg::Summon& summon) {
  const std::vector<int> ticketAndGem = ParseInts(summon.Consume, ':');
  const auto kind = static_cast<CallType>(summon.Type);
  // A normal summon costs ten tickets, a limited one ten times the gem price. A senior one with 4
  // tickets in stock takes those 4, and gems for the other 6 draws.
  int tickets = kind == CallType::Limit ? 0 : kDraws;
  if (kind == CallType::Senior) tickets = std::min(kDraws, player.Stock(ticketAndGem.at(0)));
  player.Charge(ticketAndGem.at(0), tickets);
  player.Charge(ticketAndGem.at(1), int64_t{kDraws - tickets} * summon.Consume1);
}

// A pool is "hero:weight|hero:weight".
int PickHero(Player& player, const std::string& pool) {
  std::vector<int> heroes, weights;
  for (const auto& [hero, weight] : SplitUtil::Get(pool)) {
    heroes.push_back(hero);
    weights.push_back(weight);
  }
  // Weights 1 and 3 give chances of 25% and 75%. An empty pool makes the distribution return 0,
  // which at() answers with an exception.
  return heroes.at(std::discrete_distribution<size_t>(weights.begin(), weights.end())(player.random));
}

pb::CallItem Recruit(Player& player, int heroId) {
  // When GrantHero returns false, the answer shows the fragments' item id and number from the
  // hero's Synthesis text.
  if (player.GrantHero(heroId)) return {.itemType = kWholeHero, .itemId = heroId, .itemNum = 1};
  const std::vector<int> fragments = ParseInts(player.tables.GetCreature(heroId)->Synthesis, ':');
  return {.itemType = kFragments, .itemId = fragments.at(0), .itemNum = fragments.at(1)};
}

pb::G2C_CallHero Summon(Player& player, const pb::C2G_CallHero& request) {
  // The range check must precede the cast and the index typeId - 1.
  Require(request.typeId >= 1 && request.typeId <= kKinds && request.callNum == kDraws, "无法召唤");
  const auto kind = static_cast<CallType>(request.typeId);
  const auto summon = player.tables.GetCurCallTypeConfig(kind);
  // A shorter saved list is filled up with zeros before the reference is taken; resizing
  // afterwards could leave it dangling.
  player.base.callTotalNums.resize(kKinds);
  int& total = player.base.callTotalNums[request.typeId - 1];
  Require(kind != CallType::Normal || total < Truncate(player.Setting(kNormalCapSetting).Ids), "普通召唤次数已用完");
  Pay(player, *summon);

  pb::G2C_CallHero answer{.typeId = request.typeId, .callNum = kDraws};
  for (int draw = 0; draw < kDraws; ++draw) {
    ++total;
    // The count runs on across requests: with Xbdnum 25 and a total of 20, the fifth draw is the
    // guaranteed one. Testing for 0 first also avoids a division by zero.
    const bool isGuaranteed = summon->Xbdnum > 0 && total % summon->Xbdnum == 0;
    answer.items.push_back(Recruit(player, PickHero(player, isGuaranteed ? summon->Xbdpool : summon->Ptpool)));
  }
  return answer;
}

const auto feature = Feature().Handle(Summon);

}  // namespace
}  // namespace gw::server
