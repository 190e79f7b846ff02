#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/OneEventId.h"
#include "config/StatFormulas.h"
#include "engine/core/Clock.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "player/MissionEntry.h"
#include "player/PlayerBaseData.h"
#include "player/Shared.h"
#include "proto/Formations.pb.h"
#include "proto/Forward.pb.h"
#include "proto/Heroes.pb.h"
#include "proto/Items.pb.h"

namespace gw {

class MirrorRequests;
struct Award;
struct GameRoleInfo;

using HeroRecord = Shared<pb::PlayerHeroData>;
using ItemRecord = Shared<pb::PlayerItemData>;
using RankingEntry = Shared<pb::HighPlayerData>;

// Another player's line-up.
struct FightInfo {
  std::vector<pb::PlayerHeroData> heroList;
  std::vector<pb::PlayerBuduiData> troopsList;
  std::string NickName;
  int Power = 0;
  int Rank = 0;
};

// The mirror: the client's copy of the player's state on the server. Logins, answers and pushes write it, screens read
// it. Records are replaced while a request is under way, so fetch them again after a co_await.
class NetworkPlayerManager : public Singleton<NetworkPlayerManager> {
 public:
  NetworkPlayerManager();
  ~NetworkPlayerManager() override;

  // Until this is called the mirror works on its own and sends nothing.
  void SetRequests(std::unique_ptr<MirrorRequests> newRequests);
  // Drops the records of the account before: the one-event records, which a login answer only adds to, the mission
  // progress read from them, the troops and the skill book.
  void ForgetAccount();
  // The server's skill book and troops, which a login answer brings. Whoever holds a troop record sees its new values.
  void LoadBookAndTroops(const std::vector<pb::PlayerSkillData>& skills,
                         const std::vector<pb::PlayerBuduiData>& troops);

  // The base record.
  void UpdatePlayerBaseData(const pb::PlayerBaseDataServer& pushed);
  GameRoleInfo GetGameRoleInfo() const;
  // Opens the level-up popup if the experience in `award`, or `addExp` when that is not 0, would raise the level.
  void ShowPlayerLevelUPByAward(std::string_view award, int addExp) const;
  bool IsShowPayFirst() const;
  bool showPJ() const;
  Rows<cfg::Pay> GetPayDataByType2(int shopType) const;
  void GetPlayerRechageList();
  static std::string GetPayNotifyUrl(std::string_view loginHost);

  // Heroes. The getters by id give a new, empty record for an unknown hero.
  void UpdatePlayerAllHeroData(const std::vector<pb::PlayerHeroData>& heroes);
  void UpdatePlayerAllHeroPreData(const std::vector<pb::PlayerHeroData>& heroes);
  // Ignores a hero that is not owned.
  void UpdatePlayerHeroData(HeroRecord hero);
  const auto& GetPlayerAllHeroData() const { return PlayerHeroDic; }
  const auto& GetPlayerAllHeroPreData() const { return PlayerHeroPreDic; }
  HeroRecord GetPlayerHeroDataByID(int heroId) const;
  // The owned hero, else the preview.
  HeroRecord GetPlayerHeroDataByID2(int heroId) const;
  HeroRecord GetPlayerHeroPreDataByID(int heroId) const;
  // The previews of the heroes that are not owned.
  std::vector<HeroRecord> GetPlayerAllHeroPreList() const;
  HeroRecord GetFirstHero() const;
  int GetHeroMaxlevel() const { return PlayerBaseData->PlayerLevel; }
  pb::Optional<pb::HeroJobInfo> GetHeroJobInfo(int heroId, int jobId) const;
  int GetHeroJobInfoRank(int heroId, int jobId) const;
  // The job held by the hero that leads to `jobId`, or 0.
  int IsExistPreJob(int heroId, int jobId) const;
  int GetHeroLvNum(int lv) const;
  int GetHeroStarNum(int star) const;
  // By quality, then level, both descending, then id.
  std::vector<HeroRecord> GetHeroesByRank() const;
  // The line-up's heroes, then the others by rank.
  std::vector<HeroRecord> GetSortHeroList(FormationType formationType) const;
  std::vector<HeroRecord> GetPlayerHeroWithoutFormationList(int formationIndex) const;
  // The hero as the formulas see it, wearing what of its equipment is in this bag.
  HeroSheet SheetOf(const pb::PlayerHeroData& hero) const;
  float GetTotalFightNum() const;
  static float SetCretureSingleCalculatedValue(float num, float addNum, float heroLv, float addPoint, int needAddRank);

  // The bag. A count below 1 removes an entry, except in the full list.
  void UpdatePlayerAllItemData(const std::vector<pb::PlayerItemData>& items);
  void UpdatePlayerItemData(ItemRecord item);
  void UpdatePlayerItemData(const std::vector<pb::PlayerItemData>& changes);
  const auto& GetPlayerAllItemData() const { return PlayerItemDic; }
  ItemRecord GetPlayerItemDataByUid(int64_t uid) const;
  ItemRecord GetPlayerItemDataById(int itemId) const;
  // The count of that record, or 0.
  int GetItemCount(int itemId) const;
  std::vector<ItemRecord> SortBagItemList(BagItemType type) const;
  std::vector<ItemRecord> SortEquipListByType(EquipType equipType) const;
  std::vector<ItemRecord> SortEquipListByTypeExceptHeroEquip(EquipType equipType) const;

  // Equipment.
  int GetHeroEquipNum() const;
  int GetEquipNumByQuality(int quality) const;
  // Every slot of every hero, empty ones (0) included.
  std::vector<int64_t> GetAllHeroEquipList() const;
  int GetEquipOwner(int64_t equipId) const;
  std::vector<int> GetHeroEquipSkills(int heroId) const;
  // Both throw for a piece that is not in the bag.
  EquipSkill GetEquipSkill(int64_t equipId) const;
  EquipSkill GetEquipSkill2(int64_t equipId, int level) const;

  // The shop.
  void UpdatePlayerAllShopData(const std::vector<pb::PlayerShopItem>& states);
  void UpdatePlayerShopData(const pb::PlayerShopItem& state);
  Shared<pb::PlayerShopItem> GetPlayerShopData(int shopId) const;
  const auto& GetPlayerAllShopData() const { return PlayerShopDic; }

  // Line-ups.
  void UpdateAllFormationData(const std::vector<pb::PlayerFormationData>& formations);
  void UpdatePlayerFormationData(FormationType type, const std::vector<int>& heroIds);
  std::vector<int> GetPlayerFormationDataByType(FormationType type) const;
  const auto& GetAllPlayerFormationData() const { return playerFormationDic; }
  // Fills the battle hand-off for the tutorial's campaign level.
  void EnterDungeonsOfGuide(int levelId) const;

  // Research.
  void UpdateAllPlayerTechData(const std::vector<pb::PlayerTech>& levels);
  void UpdateAllPlayerTechData(int id, int lv);
  const auto& GetAllPlayerTechData() const { return playerTechDic; }
  int GetTotalUseTechPoints() const;

  // Soldier research. The lists hold the row of each research's current level.
  void UpdatePlayerSoldierTechList(const std::vector<pb::PlayerSoldierTech>& levels);
  void UpdateOneSoldierTech(const pb::PlayerSoldierTech& tech);
  const auto& GetAllSoldierTechData() const { return PlayerSodierTechDic; }
  // A new, empty record when it has not been learned.
  Shared<pb::PlayerSoldierTech> GetSoldierTechDataByTechType(int techId) const;
  int GetCurLvByID1(int id1) const;
  int GetSoldierTechTotalLv() const;
  StatBonuses GetAllSoldierTechEffectDict() const;
  Rows<cfg::SoldierAdd> GetCurPageSoldierTechConfigList(int typeId, int pageId) const;
  Rows<cfg::SoldierAdd> GetCurAddTypeSoldierTechConfigList(int addTypeId) const;
  Rows<cfg::SoldierAdd> GetCurTypeSoldierTechConfigList(int typeId) const;
  int GetCurPageLvSumByType1(int type1) const;
  int GetCurPageLvSumByTypeAndPage(int typeId, int pageId) const;

  // Mail and fight reports.
  void SavePlayerMailDict(const std::vector<pb::PlayerMailData>& mails);
  auto& GetPlayerMailList() { return playerMailList; }
  void SavePlayerFightReportDict(const std::vector<pb::PlayerFightReportData>& reports);
  auto& GetPlayerFightReportList() { return playerFightReportList; }

  // Troops and the skill book. The client draws them; the request that pays for a draw, or the award, takes the same
  // cards to the server, and these are changed only once it has accepted.
  // A new record of level 1 for a troop that is not owned.
  Shared<pb::PlayerBuduiData> GeBuduiDataById(int buduiId) const;
  void UpDataLocalPlayerBuduiDataList(const std::vector<Shared<pb::PlayerBuduiData>>& troops);
  void UpDataServerPlayerBuduiDataList(const std::vector<Shared<pb::PlayerBuduiData>>& troops);
  const auto& GetPlayerBuduiDict() const { return _playerBuduiDataDict; }
  // Caps each level at the skill's highest.
  void SetChangerPlayerSkillBookDataDict(const std::vector<Shared<pb::PlayerSkillData>>& skills);
  const auto& GetPlayerSkillBookDataList() const { return _playerSkillBookDataDict; }
  Row<cfg::Skills> GetSkillCardsDataByQuality(int type, int notMaxSkill) const;
  // Adds the troops or skill cards of an award entry; other kinds come from the server. The first copy of a troop is
  // the troop itself.
  void GrantLocally(const Award& award);

  // The equipment store and the troop line-up ask for these, but the game keeps no such state: they find nothing and
  // change nothing.
  std::vector<ItemRecord> ReturePlayerItemList() const { return {}; }
  void UpDataServerPlayerItemDataOne(const ItemRecord&, const std::string&) {}
  void DeleteChangPlayerItemData(int, const std::vector<ItemRecord>&) {}
  Shared<std::map<int, pb::PlayerFormationData>> GetFormationDatasDict() const { return {}; }
  std::vector<Shared<pb::PlayerBuduiData>> GetCanUpBuduiList(int, int) const { return {}; }

  // Server time, in seconds since 1970.
  // Restarts the clock from the time in a login's answer.
  void SetServerTime(int64_t serverTime);
  int NowServerTime() const;
  // In the device's time zone.
  DateTime GetNowDateTime() const;
  static DateTime GetDateTime(int64_t time);
  // The game's test for "today": only the day of the month counts, at UTC+8.
  static int DayOfMonth(int64_t time) { return DateTime::FromUnix(time, 8 * secondsPerHour).day; }
  bool IsSameDayOfMonth(int64_t time) const { return DayOfMonth(time) == DayOfMonth(NowServerTime()); }
  // Whether now lies in one of the windows of a Dungeon::Opentime.
  bool CheckServerTime(std::string_view windows) const;

  // Energy.
  int GetPlayerMaxEnergy() const;
  static int GetPlayerMaxEnergy(int level);
  static int GetPlayerBuyEnergyCountMax();
  static int GetPlayerBuyEnergyCost(int purchasesToday);
  static int GetPlayerBuyEnergyAdd();
  // Offers an energy item, or else a purchase, and says whether there was an offer. `done` follows a success, perhaps
  // much later: give it an owner.
  bool CheckBuyEnergy(Action done);

  // One-event records. The mirror hands out its own: change one in place, then save it.
  Shared<PlayerOneEventData> GetFindOneEventData(int oneEventId) const;
  const auto& GetOneEventData() const { return oneEventDataDict; }
  void SetSingOneEventDataDict(Shared<PlayerOneEventData> record);
  // Pads the star, challenge and main-line records to the tables' size, then stores.
  void SetOneEventDataIoacl(const std::vector<Shared<PlayerOneEventData>>& records);
  // The same for the records of an answer.
  void LoadOneEvents(const std::vector<pb::PlayerOneEventDataServer>& records);
  // Stores, and saves on the server in one request.
  void SingerUpDatePlayerOneEventServerDict(const std::vector<Shared<PlayerOneEventData>>& records);
  void CreateOneEvent(int oneEventId, int extend, std::string eventStr);
  // Creates the record of the hard campaign's stars if it is missing.
  void CheckPveData();
  int GetDungeonsStarNum() const;
  bool CheckExchanged(std::string_view buyId) const;
  void AddExchanged(std::string_view buyId);
  bool IsbuyYueka() const;
  bool IsbuyGaojiYueka() const;

  // Missions and tasks.
  // Adds `num` to the missions of kind `subType` and brings the others up to date; saves unless `onlyChaxun`. Returns
  // the current group: done, then open, then claimed.
  std::vector<MissionEntry> MissionListStr(int taskType, int subType, int num, bool onlyChaxun);
  // The mission's entry once `num` more has been reported for it.
  MissionEntry RefureCommonTaskTypeOneEvet(const cfg::Mission& mission, const std::map<int, MissionEntry>& stored,
                                           int num) const;
  // The stored entries of all three task types, by mission id.
  std::map<int, MissionEntry> missionsOneEvetStrDict();
  bool MissionCompete(int kind, int useId, int target, int missionId);
  void ChangTaskOneEvent(int taskId, MissionState state);
  int GetSevenTaskCurNum(const std::optional<SevenTaskDetailsItem>& task) const;
  int GetOrderTaskCurNum(const std::optional<OrderTaskDetailsItem>& task) const;
  // The "go" buttons of a seven-day task, a season-pass task and a mission.
  void SevenTaskGoto(Row<cfg::Qitask> task) const;
  void OrderTaskGoto(Row<cfg::Zhanlintask> task) const;
  void RefureCommonTaskTypeOneEvet(int kind, int useId) const;

  // Rankings, of at most 100 players: guard mode (ShouHu), endless tower (Wujinpata) and PvP.
  void SetHighPlayerDataListDict(const std::vector<pb::HighPlayerData>& entries);
  void SetHighPlayerDataDict(const pb::HighPlayerData& entry);
  void SetWujinpataHighPlayerDataListDict(const std::vector<pb::HighPlayerData>& entries);
  void SetWujinpataHighPlayerDataDict(const pb::HighPlayerData& entry);
  void SetPvpHighPlayerDataListDict(const std::vector<pb::HighPlayerData>& entries);
  std::vector<RankingEntry> GetShouHuPlayerDataList() const;
  std::vector<RankingEntry> GetPataPlayerDataList() const;
  std::vector<RankingEntry> GetPVPPaihangbangDataList() const;
  // These three change the player's own entry, and throw before its ranking has arrived.
  void AddHighPlayerDataServer(int nowLevelNum, std::string formation);
  void AddWujinpataDataServer(int nowLevelNum, std::string formation);
  void SetWujinpataFormation(std::string formation);

  // PvP.
  // Gives the player a fresh PvP record.
  void CrateNewPlayerPvpData();
  void SetCaptiveList(const std::vector<pb::CaptiveData>& captives);
  void SetNeighborList(const std::vector<pb::PlayerPVPData>& neighbors);

  Shared<gw::PlayerBaseData> PlayerBaseData;  // absent until the first login
  OrderedMap<int, HeroRecord> PlayerHeroDic;
  OrderedMap<int, HeroRecord> PlayerHeroPreDic;
  OrderedMap<int64_t, ItemRecord> PlayerItemDic;
  OrderedMap<int, Shared<pb::PlayerShopItem>> PlayerShopDic;
  OrderedMap<int, Shared<pb::PlayerSoldierTech>> PlayerSodierTechDic;
  OrderedMap<FormationType, std::string> playerFormationDic;
  OrderedMap<int, int> playerTechDic;
  OrderedMap<int, Shared<PlayerOneEventData>> oneEventDataDict;
  std::map<int, MissionEntry> missionStrDict;
  std::vector<Shared<pb::PlayerMailData>> playerMailList;
  std::vector<Shared<pb::PlayerFightReportData>> playerFightReportList;
  OrderedMap<int, Shared<pb::PlayerBuduiData>> _playerBuduiDataDict;
  OrderedMap<int, Shared<pb::PlayerSkillData>> _playerSkillBookDataDict;
  RankingEntry _highPlayerData;
  RankingEntry _wujinpatahighPlayerData;
  OrderedMap<int64_t, RankingEntry> _HighPlayerDataDict;
  OrderedMap<int64_t, RankingEntry> _WujinpataHighPlayerDataDict;
  OrderedMap<int64_t, RankingEntry> _JJCHighPlayerDataDict;
  Shared<pb::PlayerPVPData> _PlayerPvpData;
  std::vector<Shared<pb::CaptiveData>> _CaptiveList;
  std::vector<Shared<pb::PlayerPVPData>> _NeighborList;
  std::map<int64_t, FightInfo> LocalPlayerFightDataDict;

  int WaitResp = 0;           // initial loads answered since the login
  std::string ServerAddress;  // host:port, as chosen on the login screen
  int64_t LoginTime = 0;

 private:
  // The count for the kinds of task that the client can work out itself.
  std::optional<int> LiveProgress(int kind, int useId) const;
  int TaskProgress(int kind, int useId, int storedNum, int lastKind) const;
  void GoToTask(int kind, int lastKind) const;
  const Rows<cfg::Mission>& CurrentMissionGroup(int taskType);
  Task<> UseEnergyItem(int64_t uid, Action done);
  Task<> BuyEnergy(int gain, int price, Action done);
  RankingEntry NewOwnEntry(int levelRecordId) const;

  std::unique_ptr<MirrorRequests> requests;
};

inline NetworkPlayerManager& Mirror() { return NetworkPlayerManager::Instance(); }

}  // namespace gw
