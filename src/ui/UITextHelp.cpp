/*
 * Turns small game numbers into fixed texts, and seconds into times. The lookups use NumberedText,
 * where the first listed text belongs to the number given before the list and the last argument
 * serves any number outside it.
 */
#include "ui/UITextHelp.h"

#include "engine/core/Clock.h"
#include "engine/widgets/Text.h"
#include "ui/NumberedTexts.h"

namespace gw {

std::string UITextHelp::GetTargetText(int type) { return NumberedText(type, 1, {"全部", "地面", "空中"}, ""); }

std::string UITextHelp::GetItemTypeText(int type) {
  return NumberedText(type, 2, {"材料", "碎片", "消耗", "英雄经验"}, "道具");
}

std::string UITextHelp::GetSkillQualityText(int Quality) {
  return NumberedText(Quality, 2, {"精良", "史诗", "传说", "神话"}, "优秀");
}

std::string UITextHelp::GetSkillTypeText(int type) { return NumberedText(type, 2, {"被动", "光环", "触发"}, "主动"); }

std::string UITextHelp::GetPropTypeText(int type) {
  const auto names = {"攻击",     "防御",     "法强",         "移速",         "射程",     "攻速",     "物抗",
                      "普攻增伤", "技能增伤", "技能减伤",     "暴击",         "暴击伤害", "吸血",     "晕击",
                      "韧性",     "魔穿",     "闪避",         "命中",         "反伤",     "真实伤害", "部队生命",
                      "部队攻击", "部队防御", "武将生命恢复", "部队生命恢复", "魔防",     "技巧"};
  // 2 is 攻击 and 28 is 技巧; 1 is not listed and gets 生命 as the fallback, as 29 does.
  return NumberedText(type, 2, names, "生命");
}

std::string UITextHelp::GetBuffAddTypeName(int type) {
  return NumberedText(type, 2, {"骑兵", "弓兵", "飞兵", "牧师", "野兽", "法师", "魔物"}, "步兵");
}

void UITextHelp::SetTalentSkillTextColor(const Ref<Text>& text, int quality) {
  const auto hex = NumberedText(quality, 1, {"#83a2be", "#2c6fbc", "#7412ca", "#cb7613", "#b9322f"}, "");
  if (const auto color = Color::FromHex(hex)) text->outlineColor = *color;
}

std::string UITextHelp::GetTimeShowFromSec(int second) {
  if (second <= 0) return "00:00";
  const int days = second / secondsPerDay;
  const int hours = second % secondsPerDay / secondsPerHour;
  const std::string dayText = days > 0 ? fmt::format("{}d ", days) : "";
  // Hours appear only when they or the days are above zero, and are not padded: 59 gives "00:59"
  // and 90061 gives "1d 1:01:01". The "00:" keeps the hour's place after a day count.
  const std::string hourText = hours > 0 ? fmt::format("{}:", hours) : days > 0 ? "00:" : "";
  return fmt::format("{}{}{:02}:{:02}", dayText, hourText, second % secondsPerHour / secondsPerMinute,
                     second % secondsPerMinute);
}

std::string UITextHelp::HoursAndMinutes(int64_t seconds) {
  // Leftover seconds are dropped and hours are not folded into days: 3779 gives 1时2分 and 90000
  // gives 25时0分.
  return fmt::format("{}时{}分", seconds / 3600, seconds % 3600 / 60);
}

}  // namespace gw
