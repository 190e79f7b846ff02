#pragma once

#include <string>
#include <vector>

#include "config/Records.h"

namespace gw::server {

class Player;

// Credits one paid `Pay` row and keeps it for the client to fetch. Refuses what is not on sale to this player.
void CreditPurchase(Player& player, int payId);

// Several award strings as one, with a single entry for each thing.
std::string SumAwards(const std::vector<std::string>& awards);

// Each of these checks and records the sale of one kind of `Pay` row, and returns the awards that are due at once.
std::string SellCrystals(Player& player, const cfg::Pay& offer);
std::string SellGiftPack(Player& player, const cfg::Pay& offer);
std::string SellMonthCard(Player& player, const cfg::Pay& offer);
std::string SellFundTier(Player& player, const cfg::Pay& offer);
std::string SellFirstRecharge(Player& player, const cfg::Pay& offer);
std::string SellLimitGift(Player& player, const cfg::Pay& offer);
std::string SellSupportGift(Player& player, const cfg::Pay& offer);
std::string SellPremiumPass(Player& player, const cfg::Pay& offer);
std::string SellPassGift(Player& player, const cfg::Pay& offer);

}  // namespace gw::server
