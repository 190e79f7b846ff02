#pragma once

// The meaning of the numbers that the tables' "kind" columns hold.
namespace gw {

// Migong::LevelType.
enum class BattleType {
  Normal = 0,
  Endless = 2,
  NoFarm = 10,
  Gold = 11,
  Exp = 12,
  Equip = 13,
  DailyEvent = 14,  // the daily events' levels
  PVP = 99,
  CirculateBoss = 100
};

// Research bonuses apply in Dungeons only, which is what every way into a battle asks for.
enum class FightType { Dungeons = 1, Gold, Equip, Soldier };

// FightUp::Type1.
enum class BuildType {
  None,
  MainCity,
  Farm,
  Factory,
  Train,
  JianTower,
  Wall,
  Hospital,
  ThunderTower,
  VampireTower,
  ShieldTower,
  SpiritTower,
  ReliveTower,
  JuRenTower,
  FenLieTower,
  MoFaTower,
  CritTower,
  MirrorTower,
  Mineral,
};

// The saved line-ups: campaign, hard campaign, arena.
enum class FormationType { Pve = 1, pveDiff, Pvp };

// Summon::Type.
enum class CallType { Normal = 1, Senior, Limit };

// Shop::Type and Pay::Type.
enum class ShopItemType {
  Default,
  Res,
  Exchange,
  Crystal,
  MonthCard,
  Funds,
  Gift,
  First,
  LimitGiftPlayerLevel,
  SupportGift,
  HighOrder,
  OrderGift,
  LimitGiftCallHero,
  LimitGiftEnergy,
  LimitGiftEndless,
  LimitGiftPve,
  LimitGiftSoldierTech
};

// Item::Type2 of a bag item: the bag's tabs.
enum class BagItemType { Default, All, Material, Piece, Cost };

// Item::Type2 of equipment: the slot, and its index in a hero's equipList.
enum class EquipType { Default = 0, NECKLACE = 2, WEAPON, CLOTHES, SHOES };

// Item::Type.
inline constexpr int kBagItem = 1;
inline constexpr int kEquipmentItem = 2;

// Mission::Type.
inline constexpr int kMainLineTasks = 1;
inline constexpr int kAchievementTasks = 2;
inline constexpr int kDailyTasks = 3;

// What a task counts: Mission::SubType (up to Research), Qitask::Type (up to SoldierResearch), Zhanlintask::Subtype.
// Plain numbers, as the tables and the protocol carry them.
namespace TaskKind {
enum : int {
  None = -1,
  CampaignLevel = 1,
  HeroesOfLevel,
  HeroesOfStar,
  Heroes,
  FirstCopy,
  SecondCopy,
  ThirdCopy,
  Summons,
  EquipmentWorn,
  EquipmentOfQuality,
  CampaignRuns,
  EnergySpent,
  Uncounted,
  CampaignStars,
  HeroRankUps,
  Research,
  SoldierResearch,
  PassGifts,
  ShopPurchases,
  EquipmentUpgrades,
  HeroUpgrades,
  ArenaFights,
};
}  // namespace TaskKind

// Currencies are items too.
inline constexpr int kGoldItemId = 12;
inline constexpr int kPlayerExpItemId = 16;
inline constexpr int kHeroPieceItemId = 11001;

inline constexpr int kLevelsPerChapter = 8;
// The hard levels open once the normal campaign has reached this level, the second of chapter 5.
inline constexpr int kHardCampaignOpensAt = 52;

}  // namespace gw
