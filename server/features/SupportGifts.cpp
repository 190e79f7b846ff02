// The support chain. It is offered once, for three days, to a player who has finished the first chapter.

#include "server/Player.h"
#include "server/features/Payments.h"

namespace gw::server {
namespace {

constexpr int kOpeningCampaignLevel = 21;
constexpr int kOfferSeconds = 3 * kSecondsPerDay;
constexpr const char* kOffered = "support chain offered";

enum ChainState { kCurrentPack, kEndTime, kSecondsLeft };
enum PackType { kForMoney = 1, kForCrystals };

void Sync(Player& player) {
  std::vector<int64_t>& chain = player.base.paySupportGift;
  if (player.base.pveMaxLevel >= kOpeningCampaignLevel && player.TryClaim(kOffered)) {
    chain.at(kCurrentPack) = player.tables.GetZlpacks(0).at(0)->Id;
    chain.at(kEndTime) = player.clock.now + kOfferSeconds;
  }
  chain.at(kSecondsLeft) = std::max<int64_t>(0, chain.at(kEndTime) - player.clock.now);
}

// Moves the chain on, and gives the pack that was current.
Row<cfg::Zlpack> TakePack(Player& player) {
  std::vector<int64_t>& chain = player.base.paySupportGift;
  const Row<cfg::Zlpack> pack = player.tables.GetZlpack(static_cast<int>(chain.at(kCurrentPack)));
  Require(pack && player.clock.now < chain.at(kEndTime), "活动已结束");
  chain[kCurrentPack] = pack->Nextpack;
  return pack;
}

pb::G2C_GetSupportGiftAward Claim(Player& player, const pb::C2G_GetSupportGiftAward& request) {
  const Row<cfg::Zlpack> pack = TakePack(player);
  Require(request.id >= pack->Id, "已经售罄");
  Require(request.id == pack->Id && pack->Type != kForMoney, "尚未解锁");
  if (pack->Type == kForCrystals) player.Charge(pack->Money);
  player.Grant(pack->Reward);
  return {player.base.paySupportGift, pack->Reward};
}

// A well-played account has had its offer.
void Prepare(Player& player, const PreparedAccount&) { player.NoteDone(kOffered); }

const auto feature = Feature().Handle(Claim).OnSync(Sync).OnPrepare(Prepare);

}  // namespace

std::string SellSupportGift(Player& player, const cfg::Pay& offer) {
  Require(TakePack(player)->Payid == offer.Id, "尚未解锁");
  return offer.Reward1;
}

}  // namespace gw::server
