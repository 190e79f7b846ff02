#pragma once

// The skill academy's cards: a card of a skill that is already at its top level becomes skill points instead.
namespace gw::SkillConversion {

inline constexpr int kLowestQuality = 2, kHighestQuality = 4;

constexpr bool IsTaught(int quality) { return quality >= kLowestQuality && quality <= kHighestQuality; }
constexpr int Refund(int quality) { return IsTaught(quality) ? quality * 10 : 0; }

}  // namespace gw::SkillConversion
