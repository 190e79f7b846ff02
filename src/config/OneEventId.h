#pragma once

// The ids of the one-event records, with what their text and their number hold.
namespace gw::OneEventId {

inline constexpr int kHallProgress = 1;      // steps done; the story guide's row
inline constexpr int kGuardRanking = 2;      // reset daily; the level shown in the ranking
inline constexpr int kCampaignStars = 3;     // a star code for each level; the level to fight next
inline constexpr int kDailyCounter = 4;      // time of the last day change; a count that grows each day
inline constexpr int kEnergyPurchases = 5;   // made today; time of the last training-ground collection
inline constexpr int kDailyTasks = 6;        // id+progress+state|...; 1 once the chest is taken
inline constexpr int kMainLineTasks = 7;     // the same; the chapter
inline constexpr int kAchievements = 8;      // the same
inline constexpr int kFollowers = 9;         // id+points|...
inline constexpr int kSignIn = 10;           // day index; day stamp of the last sign-in
inline constexpr int kPortraits = 12;        // owned ids
inline constexpr int kRedeemedCodes = 13;    // ids
inline constexpr int kTowerRanking = 14;     // like kGuardRanking
inline constexpr int kFundRewards = 16;      // 1&mark+mark+...
inline constexpr int kMonthCards = 17;       // x+expiry|x+premium
inline constexpr int kPvpAllowance = 18;     // unused; fights left today
inline constexpr int kHardStars = 19;        // like kCampaignStars
inline constexpr int kRechargeRewards = 20;  // a mark for each row
inline constexpr int kDailyEvents = 24;      // attempts; time of the last reset
inline constexpr int kChallenges = 27;       // a:b:c for each level
inline constexpr int kHardChallenges = 28;   // the same

}  // namespace gw::OneEventId
