#pragma once

#include <string>

namespace gw {

// Texts for small game numbers, mostly from the language table. Any number has a text.
class UIShowHelp {
 public:
  // A skill quality's colour as six hexadecimal digits.
  static std::string getJibanColor(int Quality);
  // The name of a difficulty.
  static std::string getnandutext(int nandu);
  static std::string GetEquipTypeChinese(int slotType);
  static std::string GetEquipTypeChinese(int qality, int slotType);
  static std::string GetStatsChinese(int selStats);
  static std::string GetFightNameChinese(int id);
  // The unit after a stat's value.
  static std::string GetPercentTu(int selStats);
};

}  // namespace gw
