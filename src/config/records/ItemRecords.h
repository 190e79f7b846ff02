#pragma once

#include <string>

// Items and equipment.
namespace gw::cfg {

// An item or a piece of equipment.
struct Item {
  int ID = 0;
  std::string Name;
  std::string Conditiontext;  // description
  int Quality = 0;
  int Star = 0;
  std::string Icon;
  int Type = 0;        // 1 bag item, 2 equipment
  int Type2 = 0;       // bag tab or equipment slot
  int Type3 = 0;       // equipment class, matched with Career::Type
  std::string Ids;     // what using it gives
  std::string Effect;  // what taking it apart gives
  int Bagshow = 0;
  int Overlap = 0;  // 1 stacks
  int Used = 0;     // 0 cannot be used, 3 offers a choice from Ids
  int Usedlv = 0;
  std::string PowerLimit;  // EquipRand ids, id|id
  std::string EquipSkill;  // a skill for each skill level, id|id, or "0"
  int tracking = 0;
  int Fighting = 0;  // power that it adds to a hero
};

// What a piece of equipment adds per level.
struct EquipAdd {
  int ID = 0;
  int Quality = 0;
  int Type = 0;      // the slot, Item::Type2
  int TypeHero = 0;  // the wearer's Career::Type
  float Hp = 0;
  float Hpup = 0;
  float Atk = 0;
  float Atkup = 0;
  float Apk = 0;  // spell power
  float Apkup = 0;
  float Pdef = 0;  // defence
  float Pdefup = 0;
  float Mdef = 0;
  float Mdefup = 0;
  float Tec = 0;  // dexterity
  float Tecup = 0;
  int Coldcast = 0;  // gold per point of experience
};

// One level of the equipment of one quality.
struct EquipLv {
  int ID = 0;
  int Lv = 0;
  int LvMax = 0;
  int Quality = 0;
  int Star = 0;
  int SkillLv = 0;
  int Exp = 0;           // fills this level
  int Maxexp = 0;        // gathered up to this level
  std::string StarCast;  // a star step ends here, itemId:count|...;next level; "0" is no step
};

// A random equipment attribute, as the server rolls it.
struct EquipNewRand {
  int Randid = 0;
  int Equiptype = 0;
  int Type = 0;
  int Qzhong = 0;
  std::string Attinterval1;
  std::string Attinterval2;
  std::string Attinterval3;
  int Xishu = 0;
  int Numvalue = 0;
};

// A random equipment attribute and its value in each band of ten levels.
struct EquipRand {
  int RandId = 0;
  int Type = 0;  // stat kind
  int Lv10 = 0;
  int Lv20 = 0;
  int Lv30 = 0;
  int Lv40 = 0;
  int Lv50 = 0;
  int XiShu = 0;     // divides the band's value
  int NumValue = 0;  // weight in the piece's strength

  // Lv10 for levels 1 to 10, and so on up to Lv50 for 41 to 50; no band holds any other level.
  int BandValue(int level) const {
    if (level < 1 || level > 50) return 0;
    const int bands[] = {Lv10, Lv20, Lv30, Lv40, Lv50};
    return bands[(level - 1) / 10];
  }
};

// An enchantment. Pieces that share one form a set.
struct EquipEnchant {
  int id = 0;
  int Enchantid = 0;
  int Enchanttype = 0;
  std::string Icon;
  std::string Name;
  std::string Attnum;
  std::string Setattribute1;  // stat kind:amount, or a skill id
  int Condition1 = 0;         // pieces needed
  std::string Desc1;
  std::string Setattribute2;
  int Condition2 = 0;
  std::string Desc2;
  std::string Consume;  // itemId:count|...
  std::string Econsume;
};

// An equipment box.
struct BoxReward {
  int BoxId = 0;
  std::string boxName;
  std::string Icon;
  int Price = 0;
  int BoxPercent = 0;
  std::string EquipPercent;  // weights of quality 1|2|...
  std::string StarPercent;   // weights of star 0|1|...
  int BoxExp = 0;
};

}  // namespace gw::cfg
