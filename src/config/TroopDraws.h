#pragma once

#include <array>

namespace gw {

inline constexpr int kTopTroopLevel = 11;

// What a draw at the mercenary camp is paid with.
enum class TroopPayment { Gold = 1, Gems };

// A tier of the mercenary camp. Its troops' quality is its number + 1.
struct CampTier {
  int opensAtLevel, opensInChapter;  // Of the campaign.
  int gold, gems;
};

// By number - 1.
inline constexpr std::array<CampTier, 3> kCampTiers = {{{0, 0, 2000, 500}, {31, 3, 3000, 800}, {61, 6, 4000, 1000}}};

}  // namespace gw
