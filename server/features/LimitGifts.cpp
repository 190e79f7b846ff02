// Limited-time gifts. One is offered whenever the player reaches another milestone of its kind.

#include <numeric>

#include "config/NewRole.h"
#include "server/Player.h"
#include "server/features/LimitGifts.pb.h"
#include "server/features/Payments.h"

namespace gw::server {
namespace {

constexpr int kOfferSeconds = 2 * 60 * 60;
constexpr int kLowEnergy = 10;

// A milestone is a number that is compared with the highest one noted so far; an offer follows
// when it is greater.
struct Trigger {
  ShopItemType kind;
  int (*milestone)(const Player&);
};

int Summons(const Player& player) {
  return std::reduce(player.base.callTotalNums.begin(), player.base.callTotalNums.end());
}

int SoldierResearches(const Player& player) { return Count(player.account.soldierTechs); }

// The position of a row is its index in the saved `reached` list, so new rows belong at the end;
// moving one would compare it with another kind's number. Integer division makes the steps: level
// 29 gives 2, level 30 gives 3.
constexpr auto kTriggers = std::to_array<Trigger>({
    {ShopItemType::LimitGiftPlayerLevel, [](const Player& player) { return player.base.playerLevel / 10; }},
    {ShopItemType::LimitGiftCallHero, [](const Player& player) { return Summons(player) / 30; }},
    // Once a day.
    {ShopItemType::LimitGiftEnergy,
     [](const Player& player) { return player.base.energy < kLowEnergy ? player.clock.Today() : 0; }},
    {ShopItemType::LimitGiftEndless, [](const Player& player) { return player.base.endlessTowerLevel / 10; }},
    // A new chapter.
    {ShopItemType::LimitGiftPve, [](const Player& player) { return player.base.pveMaxLevel / 10; }},
    {ShopItemType::LimitGiftSoldierTech, [](const Player& player) { return SoldierResearches(player) / 5; }},
});

void CountDown(Player& player) {
  for (pb::LimitGiftData& gift : player.base.limitGift) {
    // A clock that has gone back counts as no time passed, and the upper bound keeps leftTime from
    // dropping below zero. With 7200 seconds left and 3000 passed, 4200 remain.
    const int64_t passed = std::clamp<int64_t>(player.clock.now - gift.syncTime, 0, std::max(gift.leftTime, 0));
    gift.leftTime -= static_cast<int>(passed);
    // leftTime is counted from syncTime, so both must move together or the same seconds would be
    // taken off twice.
    gift.syncTime = player.clock.now;
  }
  std::erase_if(player.base.limitGift, [](const auto& gift) { return gift.buyState != 0 || gift.leftTime <= 0; });
}

// An offer of that kind that is still open gives way to the new one.
void Offer(Player& player, ShopItemType kind) {
  const int type = static_cast<int>(kind);
  const Rows<cfg::Pay> packs = player.tables.GetPayDataByType2(type, player.base.playerLevel, player.base.pveMaxLevel);
  // Leaves before the erase, so an open offer survives when there is no pack to replace it.
  if (packs.empty()) return;
  std::erase_if(player.base.limitGift, [type](const auto& gift) { return gift.giftType == type; });
  player.base.limitGift.push_back(
      {.giftId = packs.back()->Id, .giftType = type, .leftTime = kOfferSeconds, .syncTime = player.clock.now});
}

// The first sync after the first victory only notes where the player stands.
void Sync(Player& player) {
  CountDown(player);
  if (player.base.pveMaxLevel <= kFirstCampaignLevel) return;
  std::vector<int>& reached = player.State<LimitGiftMilestones>().reached;
  for (int index = 0; index < Count(kTriggers); ++index) {
    const int milestone = kTriggers[index].milestone(player);
    // A kind without an entry is noted at its present value, and the next line then passes over
    // it. This covers the first run as well as a row added to kTriggers later.
    if (index == Count(reached)) reached.push_back(milestone);
    if (milestone <= reached[index]) continue;
    // The noted value only rises. A jump from 2 to 4 brings one offer, not two.
    reached[index] = milestone;
    Offer(player, kTriggers[index].kind);
  }
}

const auto feature = Feature().OnSync(Sync);

}  // namespace

std::string SellLimitGift(Player& player, const cfg::Pay& offer) {
  const auto gift = std::ranges::find(player.base.limitGift, offer.Id, &pb::LimitGiftData::giftId);
  Require(gift != player.base.limitGift.end() && gift->buyState == 0, "礼包已过期");
  // The sold gift stays listed until the next CountDown removes it; until then buyState refuses a
  // second sale.
  gift->buyState = 1;
  return offer.Reward1;
}

}  // namespace gw::server
