#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proto/Player.pb.h"

namespace gw {

// The player's identity, currencies, progress and purchases.
struct PlayerBaseData {
  std::string nickName;
  int64_t userid = 0;
  int PlayerLevel = 0;
  int PlayerExp = 0;  // within the current level
  int portrait = 0;
  int money = 0;  // gold
  int crystal = 0;
  int energy = 0;
  int EquipGoin = 0;  // these three are the client's own; of them the server only keeps the skill points
  int skillPoint = 0;
  int ExpGoin = 0;
  int SuiChong = 0;     // the chosen entourage
  int pveMaxLevel = 0;  // the furthest campaign level, chapter x 10 + level
  int BattleMoneyMaxLevel = 0;
  int BattleSkillMaxLevel = 0;
  int BattleExpMaxLevel = 0;
  int BattleEquipMaxLevel = 0;
  int WujinShouhuMaxLevel = 0;
  int WujinPataMaxLevel = 0;
  float TotalRenMinBi = 0;         // real money paid
  std::vector<int> CallTotalNums;  // summons made
  int64_t EnergyTime = 0;
  int PlayerTech = 0;             // research points
  std::vector<int> CopyDiff;      // for each kind of daily copy
  std::vector<int> CopyTimes;     // attempts, for each kind of daily copy
  std::vector<int> Towers;        // the buildings taken into battle
  std::vector<int> ExchangeCode;  // codes redeemed
  int GuideStep = 0;
  std::vector<int> PayFunds1;
  std::vector<int> PayFunds2;
  std::vector<int> PayFunds3;
  std::vector<int> PayMonthCard1;  // days left, claimed today
  std::vector<int> PayMonthCard2;
  std::vector<int64_t> PayFirst1;  // bought, then the state of each of the three days
  std::vector<int64_t> PayFirst2;
  std::vector<int64_t> PayFirst3;
  std::vector<int> PayCrystal;
  int LoginDays = 0;
  int SevenTaskPoints = 0;
  std::string SevenTaskDetails;
  std::string SevenTaskGifts;
  int64_t SevenTaskOutTime = 0;
  std::vector<int> EndlessTowerBuff;
  int EndlessTowerCount = 0;
  int EndlessTowerLevel = 0;
  int EndlessTowerGetAwardLevel = 0;
  int HookTime = 0;          // idle time
  std::string HookAwardStr;  // what the idle time has earned
  int ArenaCount = 0;
  int ArenaBuyCount = 0;
  int BossCount = 0;
  int BossGetAwardLevel = 0;
  std::vector<int64_t> PaySupportGift;
  std::vector<int> OrderDetails;  // season pass: season, premium, experience, free and premium rewards claimed
  std::string OrderTaskDetails;
  std::vector<int> OrderGiftDetails;
  int64_t OrderOutTime = 0;
  int PveAward = 0;
  int ResetOrder = 0;
  std::vector<int64_t> PayLimitGift;
  std::vector<pb::LimitGiftData> LimitGift;

  // Overwrites every field that the server's record has.
  void CopyFrom(const pb::PlayerBaseDataServer& record);
  // A login's record also brings the server's skill-point balance, which pushes leave alone.
  void CopyFromLogin(const pb::PlayerBaseDataServer& record);
  pb::PlayerBaseDataServer ToServer() const;
};

// A small record that the server keeps for the player without reading it; see OneEventId.
struct PlayerOneEventData {
  std::string EventStr;
  int OneEventId = 0;
  int Extend = 0;

  static PlayerOneEventData From(const pb::PlayerOneEventDataServer& record);
  pb::PlayerOneEventDataServer ToServer() const;
  bool operator==(const PlayerOneEventData&) const = default;
};

}  // namespace gw
