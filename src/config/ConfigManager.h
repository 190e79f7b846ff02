#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/Groups.h"
#include "config/Kinds.h"
#include "config/PropType.h"
#include "config/Records.h"
#include "config/Table.h"
#include "config/TaskProgress.h"

namespace gw {

// The three numbers of FightUp::Effice; their meaning depends on the building.
struct BuildEffect {
  int val1 = 0;
  int val2 = 0;
  int val3 = 0;
  bool operator==(const BuildEffect&) const = default;
};

// (0, 0) is no skill.
struct EquipSkill {
  int skillId = 0;
  int level = 0;
  bool operator==(const EquipSkill&) const = default;
};

// All static game data. A lookup without a match gives an empty Row or list, unless it says that it throws; lists are
// in file order. Once loaded, any thread may use the const members, except those that draw random numbers.
//
// Lookups that depend on a player take what they need as arguments; NetworkPlayerManager has them under the same names
// for the player who is logged in.
class ConfigManager {
 public:
  // The client's store. The local server makes its own.
  static ConfigManager& Instance();

  ConfigManager();
  ~ConfigManager();
  ConfigManager(const ConfigManager&) = delete;
  ConfigManager& operator=(const ConfigManager&) = delete;

  // Loading. A missing or malformed table is logged and stays as it was; the others load all the same.
  using TextHandler = std::function<void(std::optional<std::string> text)>;
  using TextLoader = std::function<void(const std::string& address, TextHandler done)>;
  // Asks `load` for every table by its name and returns; each table appears when its text arrives.
  void Init(const TextLoader& load);
  // Reads every table from the file that `fileOf` gives for its name. A missing or damaged one throws, naming the table
  // and the file: content that cannot be played is refused before anyone plays it.
  void LoadFiles(const std::function<std::filesystem::path(const std::string& name)>& fileOf);
  // LoadFiles from NAME.json in `folder`.
  void LoadFolder(const std::filesystem::path& folder);
  bool LoadTable(std::string_view name, std::string_view json);
  static std::vector<std::string> TableNames();

  // Texts and tunables.
  const std::string& GetLanguageByKey(const std::string& key) const;  // throws
  // True when the text is CLEAN of blocked words.
  bool IsPingbizi(std::string_view nowValue) const;
  std::string GetRandomName() const;  // throws without names
  Row<cfg::configuration> GetConfiguration(int id) const { return ConfigurationDict.Find(id); }
  // A feature behind the `configuration` row `gateId` opens once `reached` is at least its Ids, cut to an integer;
  // until then its Ids1 is the refusal. Throws for an absent row.
  bool IsGateOpen(int gateId, int reached) const;
  Row<cfg::GlobalSet> GetGlobalByID(int id) const { return globalSetDict.At(id); }  // throws
  Row<cfg::Guide> GetGuide(int id) const { return GuideDict.Find(id); }
  int GetMaxEnergy(int playerLevel) const;

  // Heroes. A career is named by its CareerId, never by its ID.
  Row<cfg::Creature> GetCreature(int creatureID) const { return allBaseCreatureDataDict.Find(creatureID); }
  Rows<cfg::Creature> GetHeroDataList() const;
  // `quality` counts from 1; out of range it gives the first talent. 0 for an unknown creature.
  int GetTalentIdByQuality(int creatureID, int quality) const;
  Row<cfg::Career> GetCareer(int careerId) const;
  Row<cfg::CareerLv> GetCareerLv(int careerId, int rank) const;
  Rows<cfg::CareerLv> GetCareerLvGroup(int careerId) const;
  std::vector<int> GetCareerLvGroupSkill(int careerId) const;
  std::vector<int> GetCareerLvGroupSoldier(int careerId) const;
  // The first rank that unlocks proficiency.
  Row<cfg::CareerLv> GetCareerLvUnlockPro(int careerId) const;
  // The held job that leads to `jobId`, or 0.
  int IsExistPreJob(std::span<const int> heldJobIds, int jobId) const;
  Row<cfg::HeroStar> GetHeroStarStage(int heroId, int star, int stage) const;
  // Stages 1 to 6.
  Rows<cfg::HeroStar> GetHeroStarStageGroup(int heroId, int star) const;
  Row<cfg::HeroStar> GetHeroStarTalent(int heroId, int star) const;
  Rows<cfg::HeroStar> GetHeroStarTalentGroup(int heroId) const;
  Row<cfg::EXP> GetExpLv(int level) const;
  Rows<cfg::EXP> GetEXPList() const { return EXPDict.All(); }
  Row<cfg::PlayerEXP> GetPlayerExpByLv(int level) const;
  Rows<cfg::PlayerEXP> GetPlayerEXPList() const { return PlayerEXPDict.All(); }

  // Skills. Both level lookups clamp the level to the group's length.
  Row<cfg::Skills> GetSkill(int id) const { return SkillDict.Find(id); }
  const Rows<cfg::Skills>& GetSkillIDList(int skillGroupId) const { return SkillListDict.Find(skillGroupId); }
  // By position within the group of the row `skillID`; throws when there is no such row.
  Row<cfg::Skills> GetSkillsLvid(int skillID, int skillLv) const;
  // By the Level column.
  Row<cfg::Skills> GetSkillsByGroupIdAndLv(int skillGroupId, int skillLv) const;
  // Each skill combination's id with its members.
  std::vector<std::pair<int, std::vector<int>>> GetSkillGroupDictList() const;
  // Highest quality first.
  Rows<cfg::SkillGroup> GetSkillGroupList() const;
  Row<cfg::SkillGroup> GetSkillGroupData(int id) const { return SkillGroupDict.At(id); }  // throws

  // Items and equipment.
  Row<cfg::Item> GetItemDataByID(int id) const { return ItemDict.Find(id); }
  Row<cfg::EquipLv> GetEquipLv(int level, int quality) const;
  // The next star step, from `level` on.
  Row<cfg::EquipLv> FindCurStageEquipLv(int level, int quality) const;
  // A piece whose level has no skill level yet gives its first skill at level 0. Throws for an unknown item.
  EquipSkill GetEquipSkillOfItem(int itemId, int level) const;
  Row<cfg::EquipEnchant> GetEquipEnchantByType(int type) const;
  Row<cfg::EquipEnchant> GetEquipEnchantById(int id) const { return EquipEnchantDict.Find(id); }
  Row<cfg::EquipAdd> GetEquipAddByQualityAndType(int quality, int slot, int heroType) const;
  Row<cfg::BoxReward> GetBoxDataById(int id) const { return BoxDict.Find(id); }

  // Research and the display of stats.
  Rows<cfg::Science> GetSciences() const { return ScienceDict.All(); }
  Row<cfg::Science> GetSciences(int id) const { return ScienceDict.At(id); }  // throws, as do the next four
  bool IsPerScienceatt(int type) const;
  bool IsPerAttribute(PropType type) const;
  const std::string& GetAttributeStr(PropType type) const { return GetAttributeStr(static_cast<int>(type)); }
  const std::string& GetAttributeStr(int type) const { return AttdescDict.At(type)->Desc; }
  Row<cfg::SoldierAdd> GetOneSoldierConfigDataByIDAndLv(int id, int lv) const;
  // The top level of a soldier research. Throws.
  int GetMaxLvByID(int id) const;

  // Levels and modes.
  Row<cfg::Migong> GetMigongDataById(int id) const { return MigongDict.Find(id); }
  // The number of campaign chapters.
  int GetMigongZhangjieCount() const;
  // Of every mode.
  Rows<cfg::Migong> GetChapter(int chaptersId) const;
  Rows<cfg::Dungeon> GetDungeonList(int type) const;
  Row<cfg::Dungeon> GetDungeon(int type, int difficulty) const;
  Row<cfg::Dungeon> GetDungeonById(int id) const { return DungeonDict.Find(id); }
  Row<cfg::Xboss> GetXbossDb(int bossId) const { return XbossDict.Find(bossId); }
  Rows<cfg::Xboss> GetXbossDbByType(int bossType) const;
  Rows<cfg::Xbossreward> GetXbossRewardByType(int type) const;
  Row<cfg::Boundless> GetBoundless(int att) const;
  Rows<cfg::Boundlesspack> GetBoundlesspacks() const { return BoundlesspackDict.All(); }
  // HP, Atk, Def, Ap, Mdef and Dex, or nothing.
  std::vector<float> GetRobotAttr(int id) const;
  Rows<cfg::Rankreward> GetRankRewards() const { return RankrewardDict.All(); }
  Row<cfg::XunLianChang> GetXunlianchangDataByID(int id) const { return XunLianChangDict.Find(id); }
  Rows<cfg::BuildShow> GetBuildShow() const { return BuildShowDict.All(); }

  // Buildings and other data of the battle.
  // The buildings on offer, in their Sort order.
  Rows<cfg::FightUp> GetFightUpList() const;
  Row<cfg::FightUp> GetFightUpById(int id) const { return FightUpDict.Find(id); }
  Row<cfg::FightUp> GetFightUpDbByLevelAndType(BuildType type, int level) const;
  Row<cfg::FightUp> GetFightUpDbByBuildIDAndConcernAndLv(int buildId, int concernBuildId, int level) const;
  static BuildEffect GetFightUpEffectByFightUpDb(Row<cfg::FightUp> fightUp);
  std::vector<int> GetFightDungeonJobSkills(int typeHero) const;

  // Shop and offers. The lists hold only what is on sale.
  Rows<cfg::Shop> GetShopDataByType(int shopType) const;
  Row<cfg::Pay> GetPayDataById(int id) const { return PayDict.Find(id); }
  Rows<cfg::Pay> GetPayDataByType(int shopType) const;
  // Those whose conditions such a player meets.
  Rows<cfg::Pay> GetPayDataByType2(int shopType, int playerLevel, int pveMaxLevel) const;
  Rows<cfg::Pay> GetFundDataByType(int type) const;
  Rows<cfg::Pay> GetPayFirstDataByType(int type) const;
  Row<cfg::Pay> GetPayDataByMonthType(int shopType, int monthType) const;  // throws
  Rows<cfg::Jijin> GetJijinDataByType(int type) const;
  Rows<cfg::Fundation> GetFundationDict(int type) const;
  Rows<cfg::LoginAward> GetLoginAwardDayList() const { return LoginAwardDict.All(); }
  Rows<cfg::RmbAward> GetRMBAwardDayList() const { return RmbAwardDict.All(); }
  Row<cfg::Zlpack> GetZlpack(int id) const { return ZlpackDict.Find(id); }
  // The packs from `id` on, but never fewer than the last six. Throws when the table is shorter than that.
  Rows<cfg::Zlpack> GetZlpacks(int id) const;
  Row<cfg::Summon> GetCurCallTypeConfig(CallType callType) const;  // throws
  Row<cfg::Exchangecode> GetExchangecode(int id) const { return ExchangecodeDict.Find(id); }
  // Whether the player has yet to redeem a code of type 1.
  bool showPJ(std::span<const int> redeemedCodeIds) const;

  // Tasks. Missions are grouped by Level and ordered by id; the first three throw for an unknown task type.
  const Groups<cfg::Mission>& MissionTypeDict(int taskType) const;
  const Rows<cfg::Mission>& GetFindNowTaskDataDict(int taskType, int level) const;
  Row<cfg::Mission> FindLevelFirstTaskData(int taskType, int level) const;
  Row<cfg::Mission> FindMissionData(int id) const { return MissionDict.Find(id); }
  Row<cfg::MissionLeader> GetMissionLeaderDataByID(int id) const { return MissionLeaderDict.Find(id); }
  Row<cfg::Qitask> GetQitaskData(int id) const { return QitaskDict.Find(id); }
  Rows<cfg::Qitask> GetQitaskDataByDay(int day) const;
  Row<cfg::Qipack> GetQipackData(int id) const { return QipackDict.Find(id); }
  Rows<cfg::Qipack> GetQipackDataByDay(int day) const;
  Rows<cfg::Zhanlin> GetZhanlins(int season) const;
  Rows<cfg::Zhanlintask> GetZhanlinTasks(int type) const;
  Row<cfg::Zhanlintask> GetZhanlinTask(int id) const { return ZhanlintaskDict.Find(id); }

  // Progress texts, in text order. Only "" is empty; a malformed entry or a repeated id throws.
  static std::vector<SevenTaskDetailsItem> DecodeSevenTaskDetails(std::string_view text);
  static std::vector<SevenTaskGiftItem> DecodeSevenTaskGifts(std::string_view text);
  static std::vector<OrderTaskDetailsItem> DecodeOrderTaskDetails(std::string_view text);
  static std::optional<SevenTaskDetailsItem> GetSevenTaskDetails(std::string_view text, int taskId);
  static std::optional<SevenTaskGiftItem> GetSevenTaskGift(std::string_view text, int giftId);
  static std::optional<OrderTaskDetailsItem> GetOrderTaskDetails(std::string_view text, int taskId);

  // The draws that the client makes itself. They throw when nothing can be drawn.
  // `type` 0 draws from every pool. With `notMaxSkill` the skill is new to `bookLevels` (skill id to level) or can
  // still grow, and an empty Row says that there is no such skill.
  Row<cfg::Skills> GetSkillCardsDataByQuality(int type, int notMaxSkill, const std::map<int, int>& bookLevels) const;
  // `tier` 0 leaves the tier to chance.
  Row<cfg::Creature> GetBuduiDataByQuality(int num, int type, int tier) const;
  // `type` 0 is quality 1 to 4, 1 to 3 are quality 2 to 4, and any other is every troop.
  Rows<cfg::Creature> GetTroopsDataList(int type) const;
  static int GetTroopsUpNum(int quality, int rank);
  static int GetTroopsUpGold(int quality, int rank);
  // The creature id of the troop's form at that level.
  static int GetTrueTroopidByBaseID(int creatureID, int level);

  Row<cfg::Fight> FightBaseDic;
  Table<cfg::Career> CareerDict;
  Table<cfg::CareerLv> CareerLvDict;
  Table<cfg::HeroStar> HeroStarDict;
  Table<cfg::configuration> ConfigurationDict;
  Table<cfg::Guide> GuideDict;
  Table<cfg::EquipAdd> EquipAddDict;
  Table<cfg::EquipLv> EquipLvDict;
  Table<cfg::EquipNewRand> EquipNewRandDict;
  Table<cfg::EquipEnchant> EquipEnchantDict;
  Table<cfg::Attdesc> AttdescDict;
  Table<cfg::BuildShow> BuildShowDict;
  Table<cfg::Science> ScienceDict;
  Table<cfg::Scienceatt> ScienceattDict;
  Table<cfg::Dungeon> DungeonDict;
  Table<cfg::Exchangecode> ExchangecodeDict;
  Table<cfg::SoldierBase> SoldierBaseDict;
  Table<cfg::SoldierAdd> SoldierAddDict;
  Table<cfg::Summon> SummonDict;
  Table<cfg::Monster> FightMonsterDict;
  Table<cfg::FightUp> FightUpDict;
  Table<cfg::Buff> FightBuffDict;
  Table<cfg::Soldiers> FightSoldierSkillDict;
  Table<cfg::Qipack> QipackDict;
  Table<cfg::Qitask> QitaskDict;
  Table<cfg::Activity> ActivityDict;
  Table<cfg::Boundless> BoundlessDict;
  Table<cfg::Boundlesspack> BoundlesspackDict;
  Table<cfg::Robot> RobotDict;
  Table<cfg::Rankreward> RankrewardDict;
  Table<cfg::Xboss> XbossDict;
  Table<cfg::Xbossreward> XbossrewardDict;
  Table<cfg::Zlpack> ZlpackDict;
  Table<cfg::Zhanlin> ZhanlinDict;
  Table<cfg::Zhanlintask> ZhanlintaskDict;
  Table<cfg::GlobalSet> globalSetDict;
  Table<cfg::Creature> allBaseCreatureDataDict;
  Table<cfg::Language, std::string> languageDataDict;
  Table<cfg::EXP> EXPDict;
  Table<cfg::Item> ItemDict;
  Table<cfg::Portrait> PortraitDict;
  Table<cfg::Entourage> EntourageDict;
  Table<cfg::Shop> ShopDict;
  Table<cfg::Pay> PayDict;
  Table<cfg::Jijin> JijinDict;
  Table<cfg::Skills> SkillDict;
  Table<cfg::Endless> EndLessDict;
  Table<cfg::LoginAward> LoginAwardDict;
  Table<cfg::Mission> MissionDict;
  Table<cfg::Migong> MigongDict;
  Table<cfg::Migongzhanshi> MigongzhanshiDict;
  Table<cfg::SkillGroup> SkillGroupDict;
  Table<cfg::EquipRand> EquipRandDict;
  Table<cfg::BoxReward> BoxDict;
  Table<cfg::XunLianChang> XunLianChangDict;
  Table<cfg::Fundation> FundationDict;
  Table<cfg::PlayerEXP> PlayerEXPDict;
  Table<cfg::MissionLeader> MissionLeaderDict;
  Table<cfg::RmbAward> RmbAwardDict;
  Groups<cfg::Skills> SkillListDict;
  Groups<cfg::Activity> ActivityListDict;
  Groups<cfg::BattleWuJinPaTa> BattleWuJinPaTaDict;
  std::map<int, Groups<cfg::Mission>> MissionTypeLevelIDDict;
  Rows<cfg::Pingbizi> PingbiziDataList;
  // First and second pieces of boys' names, then of girls'.
  std::array<std::vector<std::string>, 4> randomNameDict;

 private:
  friend class TableLoader;
  struct Storage;
  std::shared_ptr<Storage> storage;
};

// Short for ConfigManager::Instance(), for the client's lookups.
inline const ConfigManager& Config() { return ConfigManager::Instance(); }

}  // namespace gw
