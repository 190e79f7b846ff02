#pragma once

#include <string>

// Skills, buffs and research.
namespace gw::cfg {

// One level of a skill.
struct Skills {
  int ID = 0;       // this level's row
  int skillid = 0;  // shared by all levels of the skill
  std::string Name;
  int Quality = 0;
  std::string Icon;      // sprite and effect template
  std::string Skillact;  // the caster's animation
  std::string Race;
  float Effectsize = 0;
  int Type = 0;
  int Level = 0;
  int Mana = 0;
  int MaxLv = 0;
  int UseKind = 0;
  int Cooldown = 0;
  int Range = 0;
  int AOERange = 0;
  int IsEffectByWisdom = 0;  // non-zero scales with spell power
  float SkillRatio = 0;
  int SkillBase = 0;
  int Probability = 0;
  std::string Buffandid;  // buffs applied; "" or "0" for none
  std::string Unlockskill;
  int SkillFactor = 0;
  float Effecttime = 0;  // seconds that the effect lives
  int Effectdian = 0;    // 1 attaches the effect to the target
  int ImpactType = 0;    // non-zero acts on friends
  int SpawnPlace = 0;
  std::string Detail;
  std::string MaxDetail;
  int BuyPrice = 0;
  int PoolKind = 0;  // the academy's draw pool
  int Level_1 = 0;
  int MaxLv_1 = 0;
  int GetSkillPoint = 0;
  int MagicSys = 0;
  int LearnCost = 0;
  int Repay = 0;
  int Fighting = 0;  // power that it adds to a hero
  int BuffBase = 0;
  int BuffBase2 = 0;
  int BuffDuration = 0;
  int BuffID = 0;
  int BuffHitChance = 0;
};

// A combination of skills in the skill book.
struct SkillGroup {
  int ID = 0;
  int DoSkill = 0;
  std::string Name;
  int Quality = 0;
  std::string Icon;
  int SkillNum = 0;
  std::string SkillChild;  // id+id+...
};

// A buff or debuff.
struct Buff {
  int ID = 0;
  int Buffid = 0;  // the kind of effect
  int Debuff = 0;  // 1 is harmful
  int Ground = 0;
  std::string Effectmodel;  // effect template; "" or "0" for none
  float Shyanchi = 0;       // seconds until the damage lands
  int React = 0;            // the trigger
  float Modulus1 = 0;       // the coefficients mean something else for each kind
  float Modulus2 = 0;
  float Modulus3 = 0;
  float Modulus4 = 0;
  float Sx = 0;         // whom it reaches: 0 all, 1 ranged units, 2 melee units
  int Maxvalue = 0;     // percent
  int Probability = 0;  // percent
  int Time = 0;         // seconds; 0 or less lasts until removed
  int Skillid = 0;
  std::string Buffzy;  // related ids, joined by "|"
  int Target = 0;      // 6 and 7 are enemies, the rest friends
  std::string Desc;
};

// A task within a battle that earns a soldier skill.
struct Soldiers {
  int Id = 0;
  int Nextid = 0;
  int type = 0;         // 1 counts the soldiers called
  std::string Content;  // the target count
  float Attup = 0;
  std::string Attdesc;
  std::string Title;
  std::string Badge;
  std::string Desc;  // {0} is the count, {1} the target
};

// A page of soldier research.
struct SoldierBase {
  int ID = 0;
  int AddID = 0;       // the research line, SoldierAdd::Type1
  int Lv = 0;          // page number
  std::string Unlock;  // line:summed levels needed
};

// One level of a soldier research.
struct SoldierAdd {
  int ID = 0;
  int ID1 = 0;  // shared by all levels of the research
  int Type = 0;
  int Type1 = 0;  // the research line
  int Type2 = 0;  // 1 basic, 2 for one soldier type
  int AddID = 0;  // the page
  std::string Name;
  std::string Icon;
  std::string Show;
  int Lv = 0;
  int Nextid = 0;      // 0 on the last level
  std::string Cost;    // itemId:count|...
  std::string Unlock;  // kind:id:value|...; kind 1 a research's level, 2 a line's summed levels
  std::string Effcet;  // stat kind:value|...
  int zuobiao = 0;     // place on the page
  std::string Text;
};

// A research of the campaign's tree.
struct Science {
  int Id = 0;
  std::string Unlock;  // researches to complete first, joined by ","
  int Type = 0;
  int Place = 0;
  std::string Icon;
  std::string Name;
  std::string Lvupconsume;  // points for each level, joined by ":"
  int Effecttype = 0;       // a SciAttType
  std::string Value;        // the effect at each level, joined by ":"
  std::string Desc;
};

// How a SciAttType is shown and applied.
struct Scienceatt {
  int Attributeid = 0;
  int type = 0;  // 2 is a percentage
  std::string Desc;
};

// How a PropType is shown, and whom a soldier research's kind affects.
struct Attdesc {
  int Attributeid = 0;
  int type = 0;  // 2 is a percentage
  std::string Desc;
  int TypeHero = 0;
  int SoldierId = 0;  // 0 unless the row is for one soldier type
  int type1 = 0;
};

}  // namespace gw::cfg
