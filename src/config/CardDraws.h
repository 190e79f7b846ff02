#pragma once

namespace gw {

// The skill academy and the mercenary camp draw this many cards at once; the server takes no other number.
inline constexpr int kCardsInDraw = 5;
// The skill points that an ordinary draw at the academy costs.
inline constexpr int kSkillDrawPoints = 500;

}  // namespace gw
