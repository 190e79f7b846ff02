#pragma once

#include <string>

// The game modes beside the campaign.
namespace gw::cfg {

// A daily copy at one difficulty.
struct Dungeon {
  int Id = 0;  // also its Migong id
  int type = 0;
  std::string Name;
  int Difficulty = 0;
  std::string Map;
  int Unlock = 0;  // campaign level needed
  int Unlocklv = 0;
  int Level = 0;
  int Consume = 0;       // energy
  std::string Opentime;  // weekday,h:m:s,h:m:s|... with Sunday as 0; "0" is always
  std::string Opentimedesc;
  int Wave = 0;
  std::string Wavemonster;
  std::string Factor;
  std::string Rewardshow1;  // 1 is Monday, 7 Sunday
  std::string Rewardshow2;
  std::string Rewardshow3;
  std::string Rewardshow4;
  std::string Rewardshow5;
  std::string Rewardshow6;
  std::string Rewardshow7;
  std::string Reward1;
  std::string Reward2;
  std::string Reward3;
  std::string Reward4;
  std::string Reward5;
  std::string Reward6;
  std::string Reward7;
};

// A drop of a daily copy. The client does not load this table.
struct Dungeondrop {
  int Id = 0;
  int Probability = 0;
  std::string Reward;
};

// A level of the endless tower.
struct Endless {
  int LevelID = 0;
  std::string ShowReward;
  int BossMonsterNum = 0;
  std::string BossMonster;
  std::string BossLib;
  std::string BossSkill;
};

// A buff of an endless run.
struct Boundless {
  int Id = 0;
  int Type = 0;     // 1 and 2 strengthen the enemy, 3 the player
  std::string Att;  // a skill id
  std::string Desc;
};

// The reward for a wave of the endless tower.
struct Boundlesspack {
  int Id = 0;
  int Wave = 0;
  std::string Reward;
};

// The boss skills of an endless level.
struct BattleWuJinPaTa {
  int WuJinID = 0;
  std::string BossSkill;
};

// What the training ground yields at one point of the campaign.
struct XunLianChang {
  int PveId = 0;
  int Money = 0;
  int ExpReward = 0;
  int Gem = 0;
  int EquipLevel = 0;
};

// A world boss.
struct Xboss {
  int Id = 0;
  int Nextid = 0;
  int Type = 0;
  int Nexttype = 0;
  int Mpaid = 0;  // its Migong id
  std::string Name;
  std::string Bossname;
  std::string Spine;
  std::string Icon;
  int Hp = 0;
  std::string Opentime;
  int Time = 0;
  std::string Level;
  float Jf = 0;
  int Kill = 0;
  std::string Att1;
  std::string Att2;
  std::string Att3;
};

// A world boss reward.
struct Xbossreward {
  int Id = 0;
  int Type = 0;      // 1 for a rank, 2 for a score
  std::string Rank;  // from:to, or the score
  std::string Reward;
};

// The stats of an arena robot.
struct Robot {
  int Id = 0;
  std::string Hero1;
  std::string Hero2;
  std::string Hero3;
  std::string Points;
  float HP = 0;
  float Atk = 0;
  float Def = 0;
  float Ap = 0;
  float Mdef = 0;
  float Dex = 0;
};

// Pieces of robot names. The client does not load this table.
struct RonotName {
  std::string Boyname1;
  std::string Boyname2;
  std::string Girname1;
  std::string Girname2;
};

// An arena rank reward.
struct Rankreward {
  int Id = 0;
  std::string Rank;
  std::string Title;
  std::string Reward;
};

}  // namespace gw::cfg
