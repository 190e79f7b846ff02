#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace gw {

class Text;

// Fixed texts and colours for small game numbers. Any number has a text.
class UITextHelp {
 public:
  static std::string GetTargetText(int type);
  static std::string GetItemTypeText(int type);
  static std::string GetSkillQualityText(int Quality);
  static std::string GetSkillTypeText(int type);
  static std::string GetPropTypeText(int type);
  // The name of a kind of troop.
  static std::string GetBuffAddTypeName(int type);
  // Sets the outline for the qualities 1 to 5 and leaves it alone for any other.
  static void SetTalentSkillTextColor(const Ref<Text>& text, int quality);
  // A countdown: "01:01", "1:00:00", "1d 00:01:00".
  static std::string GetTimeShowFromSec(int second);
  // The time of an offer or of the idle reward: "1时2分".
  static std::string HoursAndMinutes(int64_t seconds);
};

}  // namespace gw
