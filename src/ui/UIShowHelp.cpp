/*
 * Maps small game numbers to display text. Most methods pick a language key with NumberedText,
 * which covers a run of numbers and falls back outside it, and then look the key up through
 * Translated. Colours, difficulties and the percent sign bypass the language table.
 */
#include "ui/UIShowHelp.h"

#include "config/ConfigManager.h"
#include "config/PropType.h"
#include "ui/NumberedTexts.h"

namespace gw {
namespace {

// An empty key stands for a number without a text: the lookup is skipped and `withoutKey`
// returned.
std::string Translated(const std::string& key, const char* withoutKey = "") {
  return key.empty() ? withoutKey : ConfigManager::Instance().GetLanguageByKey(key);
}

}  // namespace

std::string UIShowHelp::getJibanColor(int Quality) { return NumberedText(Quality, 4, {"60A0FF", "FFCC60"}, "6A7D95"); }

std::string UIShowHelp::getnandutext(int nandu) {
  return NumberedText(nandu, 1, {"困难", "极难", "史诗级", "天灾级", "神级"}, "默认");
}

std::string UIShowHelp::GetEquipTypeChinese(int slotType) {
  // Slot 2 gives XiangLian and slot 6 BaoWu; 1 or 7 gives PeiJian.
  return Translated(NumberedText(slotType, 2, {"XiangLian", "WuQi", "FangJu", "XieZi", "BaoWu"}, "PeiJian"));
}

std::string UIShowHelp::GetEquipTypeChinese(int qality, int slotType) {
  // Outside the qualities 1 to 6 the prefix is empty and the slot's name stands alone.
  const auto key = NumberedText(qality, 1, {"CiPin", "PuTong", "JingLiang", "XiYou", "ChuanShuo", "ShenJi"}, "");
  return Translated(key) + GetEquipTypeChinese(slotType);
}

std::string UIShowHelp::GetStatsChinese(int selStats) {
  const auto keys = {"HeroHp",
                     "Atk",
                     "Def",
                     "Ap",
                     "HeroSpeed",
                     "HeroShecheng",
                     "HeroGongsu",
                     "HeroJianshang",
                     "HeroZengshang",
                     "HeroSkillZengshang",
                     "HeroSkillJianshang",
                     "HeroBaoji",
                     "HeroBaojiShanghai",
                     "HeroWuliXixue",
                     "HeroJiyun",
                     "HeroRenXing",
                     "HeroMoChuang",
                     "HeroShanbi",
                     "HeroMingzhong",
                     "HeroFanshang",
                     "HeroTrueShanghai",
                     "TroopsHp",
                     "TroopsAtk",
                     "TroopsDef",
                     "HeroHphuifu",
                     "TroopHphuifu",
                     "魔防",
                     "技巧"};
  // Position decides the meaning: 1 is HeroHp and 28 the last entry, while 0 or 29 yields 其它.
  // Inserting a key shifts all those after it.
  return Translated(NumberedText(selStats, 1, keys, ""), "其它");
}

std::string UIShowHelp::GetFightNameChinese(int id) {
  // For example, 53 gives ShouhuFight and 56 BossFight.
  return Translated(NumberedText(id, 52, {"AtkFight", "ShouhuFight", "JiuyuanFight", "HusongFight"}, "BossFight"));
}

std::string UIShowHelp::GetPercentTu(int selStats) {
  // Relies on the order of PropType: kinds from WuKang on are percentages, except ZhenShang.
  const auto kind = static_cast<PropType>(selStats);
  return kind < PropType::WuKang || kind == PropType::ZhenShang ? "" : "%";
}

}  // namespace gw
