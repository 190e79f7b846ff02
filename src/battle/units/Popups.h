/*
 * Gives battle code one call for floating texts, along with a shared palette and ready-made
 * styles.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace gw {

// How a floating text of the battle looks.
struct PopupStyle {
  float size = 1;
  Color color;
  float timingOffset = 0;
};

namespace Popup {

inline constexpr Color kGrey{0.5f, 0.5f, 0.5f}, kRed{1, 0, 0}, kGreen{0, 1, 0};
// The bytes 235 and 4, each divided by 255.
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
inline constexpr Color kMagic = Color::FromBytes(0xb1, 0x8b, 0xff);

inline constexpr PopupStyle kNoEffect{1.2f, kGrey, 0.2f};
// Names no offset, so it keeps the default of 0.
inline constexpr PopupStyle kHeal{1, kGreen};
inline constexpr PopupStyle kGold{1.2f, kYellow, 0.2f};

void Show(Vec3 position, std::string text, const PopupStyle& style);

}  // namespace Popup

}  // namespace gw
