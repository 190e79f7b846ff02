#pragma once

#include <string>

// Battle constants, buildings and levels. Distances are in hundredths of a map unit.
namespace gw::cfg {

// The constants of every battle.
struct Fight {
  int GoldUp = 0;          // ms for a mining trip
  int UpNum = 0;           // minerals per trip
  int Star = 0;            // minerals that fill the bar
  int Worker = 0;          // miners at the start
  std::string HeroCost;    // price of the first|second|... hero
  std::string buildTime;   // ms to upgrade the main city, by level
  std::string buildTime1;  // ms for other buildings, build|upgrade
  int HeroMax = 0;
  std::string HeroExp;  // experience for each battle level, joined by "|"
  float HeroUp = 0;     // stat growth per battle level
  float RestoreHp = 0;  // share healed on a level-up
  int StarNum = 0;      // extra soldiers per star
  int SoldierNum1 = 0;
  int SoldierNum2 = 0;
  int SoldierCost = 0;
  int SoldierRise = 0;  // ms to revive
  int SoldierRiseCost = 0;
  int HeroRise = 0;   // ms to revive
  int XheroRise = 0;  // ms to revive against a world boss
  int RiseCost = 0;   // gold per second skipped
  std::string AllStar;
  int Out1 = 0;        // ms between monsters
  int Out2 = 0;        // ms between bosses
  int Earlytime = 0;   // ms in which a wave can be called early
  int TimeGold = 0;    // gold per second saved by that
  int OutTime = 0;     // ms before a later endless wave
  float Open = 0;      // seconds to open a chest
  float BossTime = 0;  // seconds between bosses
  int Sound = 0;
  std::string Endless;  // waves until monsters grow|percent per wave
  int Zsjs = 0;         // ...js: the battle skill of Career::TypeHero 1 to 8
  int Qbjs = 0;
  int Gbjs = 0;
  int Fbjs = 0;
  int Mfjs = 0;
  int Ssjs = 0;
  int Mwjs = 0;
  int Ysjs = 0;
  int DefMana = 0;
  int Mana = 0;  // hero energy per tick
  int ManaMax = 0;
  int ManaMax_1 = 0;
};

// One level of a building, or of a building's technology.
struct FightUp {
  int ID = 0;
  int BuildId = 0;
  int Concern = 0;  // the building whose technology this is; 0 for a building
  std::string Name;
  int Sort = 0;
  std::string Unlock;   // campaign level needed
  std::string Unlock1;  // main city level needed to build
  int Num = 0;          // most on one map; 0 or less is no limit
  int Lv = 0;
  int Cost = 0;
  int NeedLv = 0;  // main city level needed for this level
  int Type = 0;
  int Type1 = 0;      // a BuildType
  std::string Build;  // icon
  std::string Spine;
  std::string Effice;  // up to three numbers, {a:b:c}
  std::string Skill;   // id|id
  float DefBuild = 0;  // taken off Monster::AtkBuild
  int Hp = 0;
  int Atk = 0;
  int AtkCd = 0;
  int Range = 0;
  int Def = 0;
  int Mdef = 0;
  int HpRise = 0;       // regained per second
  float RangeRise = 0;  // what the main city heals within RiseArea
  int RiseArea = 0;
  int HeroNum = 0;
  int Sell = 0;
  std::string Text;
  std::string Text1;
  int Edit = 0;  // 1 is offered in the build list
};

// A battle upgrade. The client does not load this table.
struct FightAdd {
  int ID = 0;
  int Type = 0;
  int Lv = 0;
  std::string Icon;
  int Effice = 0;
  std::string Effice_1;
  std::string Text;
};

// A battle level of any mode.
struct Migong {
  int MiGongID = 0;
  int LevelType = 0;  // a BattleType
  std::string ChildLevelName;
  std::string Mapmodel;  // the map is "Hexamap_" + this
  std::string MapName;   // the chapter map's background
  std::string Icon;
  std::string Mapaudio;
  int ChaptersId = 0;
  int DiffcultId = 0;
  int NextLevel = 0;
  int ChaptersLv = 0;   // player level needed
  int ChaptersLv1 = 0;  // the same on hard
  int Lv = 0;           // monster level
  int Lv1 = 0;          // monster level in a dungeon battle
  int StartCoin = 0;
  int Exp = 0;              // for each hero per tick of the main city
  int Gold = 0;             // per kill
  int OutMonster = 0;       // ms until the first wave
  int RoundOut = 0;         // ms between waves
  int Times = 0;            // waves
  int Second = 0;           // time limit
  int Secondcoin = 0;       // gold per tick of the main city
  std::string BOSS;         // wave#id,id#count|...
  std::string Export;       // waves joined by "|", each point:count:kind#...
  std::string TroopLib;     // monster pools, index:id,id|...
  std::string BossMonster;  // last wave#pool#intensity|...
  float BossMonster1 = 0;   // difficulty factor of an endless run
  std::string DiffXiShu;    // hp#attack#defence, added per difficulty factor
  std::string BossReward;   // three award strings joined by "#"; the second is for a first pass
  std::string FirstSklillLib;
  std::string Challenge;
  int ChallengeNum = 0;
  std::string Showitem;  // rewards shown, joined by "|"
  std::string Reward;    // chest rewards, joined by "|"
  int Energy = 0;
  std::string ChallengePos;  // the chests' guards, chest:monster#count;...|...
  std::string Box;           // the chests' models, as monsters in the same form
  std::string Pos;           // on the chapter map, x:y
  std::string LevelSequence;
  std::string BianShenSkillLib;
  int JuQingType = 0;
  std::string BoxAndMonsterReward;
  std::string Name;
  std::string Story;
  std::string LevelStory;
  int Nandu = 0;
  float Difficult = 0;
  int Nandu_1 = 0;
  std::string BossAlly;
  std::string BossLib;
  std::string BossSkill;
  int BossMonsterNum = 0;
};

// An event within a level.
struct Migongzhanshi {
  int ShijianID = 0;
  std::string Name;
  int ChildID = 0;
  int BuyPrice = 0;
  std::string EventIcon;
  std::string Music;
  int Close = 0;
  std::string Explain;
};

}  // namespace gw::cfg
