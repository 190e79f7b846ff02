/*
 * Selects the shop goods, paid offers, funds, packs and summon settings to present to a player.
 * The paid offer lookups all start from GetPayDataByType, so an offer that is not open never gets
 * through, and then narrow its result by association or by the player's progress. Lists keep the
 * order of their table.
 */
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr int kFundOffer = static_cast<int>(ShopItemType::Funds);
constexpr int kFirstRechargeOffer = static_cast<int>(ShopItemType::First);
constexpr int kNeedsPlayerLevel = 1;
constexpr int kNeedsCampaignLevel = 2;
constexpr size_t kSupportPacksShown = 6;
constexpr int kReviewCode = 1;

// Takes the list by value, so erasing from it touches neither the caller's list nor the table.
Rows<cfg::Pay> WithAssociation(Rows<cfg::Pay> offers, int association) {
  std::erase_if(offers, [association](auto offer) { return ParseInt(offer->Association) != association; });
  return offers;
}

// Every condition in the ';' list must hold. The first field of each selects what is compared and
// the second is the minimum: fields 1 and 10 pass from player level 10 upwards.
bool MeetsConditions(const cfg::Pay& offer, int playerLevel, int pveMaxLevel) {
  return std::ranges::all_of(Split(offer.Condition, ';'), [&](const std::string& condition) {
    const std::vector<int> fields = SplitUtil::Fields(condition, 0, 2, offer.Condition);
    if (fields[0] == kNeedsPlayerLevel) return playerLevel >= fields[1];
    // A condition of any kind other than 1 or 2 counts as met.
    return fields[0] != kNeedsCampaignLevel || pveMaxLevel >= fields[1];
  });
}

}  // namespace

Rows<cfg::Shop> ConfigManager::GetShopDataByType(int shopType) const {
  return ShopDict.Where([shopType](const auto& row) { return row.Type == shopType && row.Openshow == 1; });
}

Rows<cfg::Pay> ConfigManager::GetPayDataByType(int shopType) const {
  return PayDict.Where([shopType](const auto& row) { return row.Type == shopType && row.Openshow == 1; });
}

Rows<cfg::Pay> ConfigManager::GetPayDataByType2(int shopType, int playerLevel, int pveMaxLevel) const {
  Rows<cfg::Pay> offers = GetPayDataByType(shopType);
  std::erase_if(offers, [&](auto offer) { return !MeetsConditions(*offer, playerLevel, pveMaxLevel); });
  return offers;
}

Rows<cfg::Pay> ConfigManager::GetFundDataByType(int type) const {
  return WithAssociation(GetPayDataByType(kFundOffer), type);
}

Rows<cfg::Pay> ConfigManager::GetPayFirstDataByType(int type) const {
  return WithAssociation(GetPayDataByType(kFirstRechargeOffer), type);
}

Row<cfg::Pay> ConfigManager::GetPayDataByMonthType(int shopType, int monthType) const {
  const Rows<cfg::Pay> offers = WithAssociation(GetPayDataByType(shopType), monthType);
  // The caller gets an error instead of an empty row, and front() is never reached on an empty
  // list.
  if (offers.empty()) ThrowMissingRow(typeid(cfg::Pay));
  return offers.front();
}

Rows<cfg::Jijin> ConfigManager::GetJijinDataByType(int type) const {
  return JijinDict.Where([type](const auto& row) { return row.Jjtype == type; });
}

Rows<cfg::Fundation> ConfigManager::GetFundationDict(int type) const {
  return FundationDict.Where([type](const auto& row) { return row.Type == type; });
}

Rows<cfg::Zlpack> ConfigManager::GetZlpacks(int id) const {
  // The fallback below steps back six rows from the end, which needs a table of at least six.
  if (ZlpackDict.size() < kSupportPacksShown) ThrowMissingRow(typeid(cfg::Zlpack));
  Rows<cfg::Zlpack> packs = ZlpackDict.Where([id](const auto& row) { return row.Id >= id; });
  // Near the end of the table the last six rows are shown instead. With IDs 1 to 10 in order, id 7
  // leaves four packs and so gives 5 to 10, while id 3 gives all eight from 3 on.
  if (packs.size() < kSupportPacksShown) packs.assign(ZlpackDict.end() - kSupportPacksShown, ZlpackDict.end());
  return packs;
}

Row<cfg::Summon> ConfigManager::GetCurCallTypeConfig(CallType callType) const {
  return SummonDict.At(static_cast<int>(callType));
}

// True until one of the redeemed codes is of type 1. Unknown codes are ignored, and an empty list
// gives true.
bool ConfigManager::showPJ(std::span<const int> redeemedCodeIds) const {
  return std::ranges::none_of(redeemedCodeIds, [this](int id) {
    const Row<cfg::Exchangecode> code = GetExchangecode(id);
    return code && code->type == kReviewCode;
  });
}

}  // namespace gw
