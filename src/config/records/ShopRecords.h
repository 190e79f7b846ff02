#pragma once

#include <string>

// Shop, offers, tasks and events. "Awards" are type:id:count entries joined by "|", or "0".
namespace gw::cfg {

// Something sold for game currency.
struct Shop {
  int ShopID = 0;
  int Openshow = 0;  // 1 is on sale
  int Type = 0;      // shop tab
  std::string Name;
  int Moneytype = 0;  // the currency's item id
  std::string Price;
  std::string Give;   // awards
  std::string Limit;  // period:count with 1 day, 2 week, 3 month; or "0"
  std::string Addinfo;
  int DayGive = 0;
  std::string Icon;
};

// Something sold for real money.
struct Pay {
  int Id = 0;
  int Openshow = 0;  // 1 is on sale
  int Type = 0;      // 5 fund, 7 first recharge, otherwise a shop tab
  int Ltype = 0;
  float Money = 0;          // in hundredths
  std::string Association;  // which fund, first recharge or month card
  int Openlv = 0;
  std::string Condition;  // kind:value;... with 1 player level, 2 campaign level
  std::string Img;
  std::string Name;
  std::string Reward1;  // awards; a first recharge has three days of them
  std::string Hero1;
  std::string Reward2;
  std::string Hero2;
  std::string Reward3;
  std::string Hero3;
  std::string Present;  // bonus awards
  int Time = 0;
  std::string Limit;  // period:count, or "0"
  int Count = 0;
};

// One step of a fund.
struct Jijin {
  int Id = 0;
  int Jjtype = 0;
  int Condition = 0;
  std::string Mfreward;  // free
  std::string Zxreward;  // first paid tier
  std::string Zzreward;  // second paid tier
};

// A fund row; only their number matters to the client.
struct Fundation {
  int Id = 0;
  int Type = 0;
  int Level = 0;
  std::string lv0;
  int lv45 = 0;
  int lv128 = 0;
};

// A reward for the total of all recharges.
struct RmbAward {
  int Id = 0;
  int Need = 0;
  std::string Give;
  std::string Troop;
};

// A support gift.
struct Zlpack {
  int Id = 0;
  int Type = 0;
  int Nextpack = 0;
  std::string Reward;
  std::string Money;  // a:price
  int Num = 0;
  int Payid = 0;
};

// A level of the season pass.
struct Zhanlin {
  int Id = 0;
  int Zlid = 0;  // the season
  int Nextzlid = 0;
  int Exp = 0;
  std::string Ptreward;  // free
  std::string Gjreward;  // paid
  int Zxreward = 0;
};

// A task of the season pass.
struct Zhanlintask {
  int Id = 0;
  int Type = 0;
  int Subtype = 0;  // a TaskKind
  int UseNum = 0;   // the target
  int UseId = 0;    // the kind's parameter
  std::string Desc;
  std::string Reward;
  int Exp = 0;
};

// A level of a second season pass. The client does not load this table.
struct Zhanlintow {
  int Id = 0;
  int Zlid = 0;
  int Nextzlid = 0;
  int Exp = 0;
  std::string Ptreward;
  std::string Gjreward;
  int Zxreward = 0;
};

// A pack of the seven-day event.
struct Qipack {
  int Id = 0;
  int Day = 0;
  std::string Name;
  std::string Reward;
  std::string Money;  // itemId:count
  int Num = 0;        // purchase limit
};

// A task of the seven-day event.
struct Qitask {
  int Id = 0;
  int Day = 0;
  int Type = 0;  // a TaskKind
  std::string Name;
  int UseNum = 0;  // the target
  int UseId = 0;   // the kind's parameter
  std::string Reward;
  int Active = 0;  // points earned
};

// A timed activity.
struct Activity {
  int ActivityID = 0;
  int Activitytype = 0;
  std::string Name;
  std::string Startday;
  int Time = 0;
  int nextID = 0;
  int Type = 0;
  std::string StartTime;
  std::string EndTime;
  int Target = 0;
  std::string Reward;
  std::string ChapterText;
};

// A task of the task screen.
struct Mission {
  int MissionID = 0;
  int Level = 0;  // its group; for the main line, the chapter
  std::string Name;
  int Type = 0;     // 1 main line, 2 achievement, 3 daily
  int SubType = 0;  // a TaskKind
  std::string ChapterName;
  std::string ChapterReward;
  int UseNum = 0;  // the target
  int UseId = 0;   // the kind's parameter
  std::string Reward;
};

// A step of the story guide in the main hall.
struct MissionLeader {
  int id = 0;
  int nextid = 0;
  int uiIndex = 0;
  int type = 0;  // 0 is done by opening screen uiIndex, others by a task
  std::string showTip;
  int MissionType = 0;  // a TaskKind
  int UseNum = 0;
  std::string UseId;
  int Mission = 0;
  std::string story1;  // shown while open
  std::string story2;  // shown when done
  std::string sound1;
  std::string sound2;
  std::string Reward;
};

// The sign-in reward of one day.
struct LoginAward {
  int Day = 0;
  std::string Give;
  std::string Hero;
  std::string Showmodel;
};

// A kind of hero summon.
struct Summon {
  int Id = 0;
  int Type = 0;         // a CallType
  std::string Consume;  // ticket item:currency item
  int Consume1 = 0;     // crystals per draw without a ticket
  int Xbdnum = 0;
  int Dbdnum = 0;
  std::string Fpool;
  std::string Ptpool;
  std::string Xbdpool;
  std::string Dbdpool;
  std::string Image1;
  std::string Image2;
};

// An entry of a summon pool. The client does not load this table.
struct Summonpool {
  int Id = 0;
  int Item = 0;
  int Gl = 0;  // weight
};

// A redeem code.
struct Exchangecode {
  int Id = 0;
  int type = 0;
  int Use = 0;
  int Matype = 0;
  std::string Maid;  // the code itself
  std::string Reward;
  std::string Startime;
  std::string Endtime;
};

// A reward for time away. The client does not load this table.
struct Offline {
  int Id = 0;
  int Time = 0;
  std::string Gold;
  std::string Diamond;
  int Maxtime = 0;
  std::string Show;
};

}  // namespace gw::cfg
