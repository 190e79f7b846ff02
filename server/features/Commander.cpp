// Redeem codes and the portraits that crystals buy.

#include "config/OneEventId.h"
#include "engine/core/Strings.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// The sample game's codes, with their rows of `Exchangecode`. They are not in the tables, which the client can read.
const std::map<std::string, int> kCodes = {{"gravelwyn", 1}, {"thanks", 2}};

pb::G2C_GetExchange Redeem(Player& player, const pb::C2G_GetExchange& request) {
  const auto code = kCodes.find(ToLower(request.exchangeCode));
  Require(code != kCodes.end(), "兑换码无效");
  Require(std::ranges::count(player.base.exchangeCode, code->second) == 0, "兑换码已使用");
  const std::string& award = player.tables.GetExchangecode(code->second)->Reward;
  player.base.exchangeCode.push_back(code->second);
  player.Grant(award);
  return {.award = award};
}

std::string PurchaseKey(int portraitId) { return fmt::format("portrait:{}", portraitId); }

// The client adds the portrait to its record of those it owns.
void BuyPortrait(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const Row<cfg::Portrait> portrait = player.tables.PortraitDict.Find(request.awardId);
  Require(portrait && portrait->Price >= 0, "该头像无法购买");
  // One that was paid for, but whose answer got lost, is not charged again.
  if (player.TryClaim(PurchaseKey(request.awardId))) player.Charge(kCrystalItemId, portrait->Price);
}

// The portraits that may be worn are read from this record, so a write keeps only those already held or bought.
void KeepOwnedPortraits(Player& player, pb::PlayerOneEventDataServer& record,
                        const pb::PlayerOneEventDataServer& written) {
  const std::vector<std::string> held = Split(record.eventStr, '|');
  std::vector<std::string> kept;
  for (const std::string& piece : Split(written.eventStr, '|')) {
    const std::optional<int> id = TryParseInt(piece);
    if (std::ranges::count(held, piece) > 0 || (id && player.TimesDone(PurchaseKey(*id)) > 0)) kept.push_back(piece);
  }
  record.eventStr = Join(kept, "|");
  record.extend = written.extend;
}

const auto feature = Feature()
                         .Handle(Redeem)
                         .HandleAward(ConfigGetAward::BuyKing, BuyPortrait)
                         .KeepsRecord(OneEventId::kPortraits, KeepOwnedPortraits);

}  // namespace
}  // namespace gw::server
