#pragma once

#include <string>

// Heroes, careers and units. Distances and speeds are in hundredths of a map unit, attack intervals in tenths of a
// second.
namespace gw::cfg {

// A hero or a soldier type.
struct Creature {
  int ID = 0;
  std::string Name;
  int Camp = 0;  // below 10 a hero, above 10 a soldier type
  int Type = 0;
  int Cost = 0;    // battle gold to call the unit
  int Career = 0;  // the class mark shown
  int SoldierLv = 0;
  int Quality = 0;
  int Star = 0;
  std::string Icon;   // body sprite and battle template
  std::string Icon1;  // head sprite
  std::string Audio;  // voice clips, joined by ","
  int HP = 0;
  float UpHP = 0;  // the Up... columns are growth per level
  int Atk = 0;
  float UpAtk = 0;
  int Def = 0;
  float UpDef = 0;
  int Ap = 0;
  float UpAp = 0;
  int Mdef = 0;
  float UpMdef = 0;
  int Dex = 0;
  float UpDex = 0;
  int Range = 0;
  int Warn = 0;  // alert range
  int Move = 0;
  int AtkCd = 0;
  int AtkGoal = 0;
  std::string Talent;  // id|id|..., the talent of quality 1, 2, ...
  std::string InitCareer;
  std::string Synthesis;    // shards that make the hero, itemId:count
  int Show = 0;             // the shard item
  std::string SoldierShow;  // soldier ids, joined by ":"
  std::string SplashTalk;
  float Amplify1 = 0;
  float Amplify2 = 0;  // model scale in battle
  int Camp_1 = 0;
  int FlyOrLand = 0;  // 1 flies
  int LockLv = 0;     // troop tier; 0 cannot be recruited
  int Shop = 0;
  int Persent = 0;  // troop class
  int Leader = 0;
  float UpLeader = 0;
  std::string Skill;  // skillId+level|..., or "0"
  int Mp = 0;
  float UpMp = 0;
};

// A job that a hero can hold.
struct Career {
  int ID = 0;
  int CareerId = 0;  // the job id that heroes, ranks and lookups use
  int HeroId = 0;
  int Lv = 0;
  std::string Name;
  int AtkScope = 0;  // 1 leads Fight::SoldierNum1 soldiers, others SoldierNum2
  std::string Icon;  // body sprite and model template
  std::string Icon1;
  int Type = 0;      // equipment class, matched with Item::Type3
  int TypeHero = 0;  // 1 to 8; picks the job's battle skill
  int Grade = 0;
  std::string Icon_1;
  std::string UpGrade;  // the one or two jobs that follow, id|id
  int AtkGoal = 0;
  int HP = 0;
  int Atk = 0;
  int Def = 0;
  int Ap = 0;
  int Mdef = 0;
  int Dex = 0;
  int Range = 0;
  int Warn = 0;
  int Move = 0;
  int AtkCd = 0;
  std::string InitTroop;  // id|id
  std::string InitSkill;  // id|id
  std::string Skills;
};

// One rank of a job.
struct CareerLv {
  int ID = 0;
  int CareerId = 0;
  int Type1 = 0;  // the rank
  int max = 0;    // the job's top rank
  int UnlockLv = 0;
  std::string CostProp;  // itemId:count|..., or "0"
  int Hp1 = 0;           // ...1: the stats at this rank
  int Atk1 = 0;
  int Def1 = 0;
  int Ap1 = 0;
  int Mdef1 = 0;
  int Dex1 = 0;
  int Hp2 = 0;  // ...2: proficiency, which stays with the hero after a change of job
  int Atk2 = 0;
  int Def2 = 0;
  int Ap2 = 0;
  int Mdef2 = 0;
  int Dex2 = 0;
  int UnlockTroop = 0;
  int UnlockSkill = 0;
  int UnlockProficiency = 0;
  std::string UnlockCareer;
};

// One stage of a hero's star. Stage 6 carries the star's talent.
struct HeroStar {
  int ID = 0;
  int HeroId = 0;
  int Star = 0;
  int Star1 = 0;           // the stage
  std::string Cost;        // itemId:count, or "0"
  std::string PowerLimit;  // growth factors, position|factor#...
  std::string Icon;
  int SkillUp = 0;    // the talent skill
  std::string AllUp;  // stat bonuses, kind|value:...
  std::string Text;
};

// The experience that fills a hero level.
struct EXP {
  int Level = 0;
  int Exp = 0;
};

// The experience that fills a player level.
struct PlayerEXP {
  int Level = 0;
  int Exp = 0;
};

// A monster or a boss.
struct Monster {
  int id = 0;
  std::string Name;
  int type = 0;    // 2 and 3 are bosses
  int Career = 0;  // waves draw class 4 apart from the rest
  int AttackType = 0;
  std::string Model;  // template address
  std::string Icon;
  int AtkGoal = 0;
  int Range = 0;
  int Warn = 0;
  int Move = 0;
  float AtkBuild = 0;  // damage to buildings
  int AtkCd = 0;
  float Hp = 0;
  float Atk = 0;
  float Def = 0;
  float Ap = 0;
  float Mdef = 0;
  int Dex = 0;
  float Grow = 0;  // share of the base stats gained per level
  std::string skill;
  int killexp = 0;
  int killgold = 0;
  float Amplify1 = 0;  // scale on the challenge screen
  float Amplify2 = 0;  // scale in battle
};

// A follower of the commander.
struct Entourage {
  int SuiChongId = 0;
  std::string Name;
  std::string Icon;
  std::string Camp;
  int BuffByLevel = 0;  // the skill whose levels give the bonus
  std::string Story;
  int UnLock = 0;  // campaign level needed
};

// A player portrait.
struct Portrait {
  int TouXiangId = 0;
  std::string Name;
  std::string Icon;
  int Price = 0;
};

// A figure that stands in the main hall.
struct BuildShow {
  int ID = 0;
  std::string Hero;  // model, or "0"
  std::string Soldier;
  float Scale = 0;
  int Face = 0;            // 2 turns it round
  std::string Coordinate;  // x|y
};

}  // namespace gw::cfg
