#pragma once

// Ids of the `configuration` rows that more than one feature reads.
namespace gw::Tunable {

inline constexpr int kMaxEnergy = 1012;       // Ids1 at level 1, and Ids more with each level
inline constexpr int kEnergyPurchase = 1013;  // gives Ids; Ids1 lists the day's prices
inline constexpr int kEnergyCeiling = 1014;   // Ids1
inline constexpr int kExpPerEnergy = 1104;
inline constexpr int kArenaPurchase = 1126;  // Ids attempts a day, at the price in Ids1

// Feature gates: Ids is the threshold, Ids1 the refusal.
inline constexpr int kSoldierResearchGate = 1115;  // on the campaign level
inline constexpr int kCopyGate = 1116;             // on the player level
inline constexpr int kEquipmentGate = 1121;        // on the campaign level
inline constexpr int kArenaGate = 1128;            // on the player level
inline constexpr int kMercenaryCampGate = 1138;    // on the campaign level
inline constexpr int kEndlessTowerGate = 1129;     // on the campaign level
inline constexpr int kWorldBossGate = 1139;        // on the player level

// Gates of entries that the hall shows or hides; their Ids1 is no text.
inline constexpr int kFirstRechargeGate = 1124;  // on the campaign level, and on the player level in Ids1
inline constexpr int kSignInGate = 1135;         // on the campaign level
inline constexpr int kSevenDaysGate = 1136;      // on the campaign level

}  // namespace gw::Tunable
