/*
 * Keeps the client's copy of the player's data and answers questions about it, often by combining
 * it with the configuration tables. Updates replace whole tables or single records. The records
 * are shared with other code, so it matters whether an update writes into the old record, as for
 * troops, or files a new one, as for shop items. What has to go to the servers passes through the
 * requests object, which does nothing until SetRequests supplies another.
 */
#include "player/NetworkPlayerManager.h"

#include "config/Award.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "platform/ChannelSdk.h"
#include "player/HeroCtrl.h"
#include "player/MirrorRequests.h"
#include "player/TempDataSave.h"
#include "proto/Formations.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Pvp.pb.h"
#include "proto/Shop.pb.h"
#include "ui/Notices.h"

namespace gw {
namespace {

constexpr int64_t kRewardClaimed = 2;

// Lets the manager call its requests without a null check from the start. Both tasks yield false,
// so the caller sees a refusal.
class NoRequests final : public MirrorRequests {
  void SaveOneEvents(std::vector<pb::PlayerOneEventDataServer>) override {}
  void ReportGuardResult(const pb::HighPlayerData&) override {}
  void ReportTowerResult(const pb::HighPlayerData&) override {}
  void ReadRechargeDeliveries() override {}
  void ReportGameInfo() override {}
  Task<bool> UseOneItem(int64_t) override { co_return false; }
  Task<bool> BuyEnergy(int, int) override { co_return false; }
};

int PlayerExpIn(std::string_view awards) {
  int exp = 0;
  for (const Award& award : ParseAwards(awards)) {
    if (award.type == AwardType::Item && award.id == kPlayerExpItemId) exp += award.count;
  }
  return exp;
}

// A list with fewer than four entries, such as an empty one, counts as unfinished. {1, 2, 2, 2}
// passes, while {1, 2, 2, 0} still has a reward to claim.
bool BoughtAndAllClaimed(const std::vector<int64_t>& pack) {
  return pack.size() >= 4 && pack[0] != 0 && pack[1] == kRewardClaimed && pack[2] == kRewardClaimed &&
         pack[3] == kRewardClaimed;
}

}  // namespace

NetworkPlayerManager::NetworkPlayerManager() : requests(std::make_unique<NoRequests>()) {}

// The hero screen's shared state is static, so without this it would outlive the manager and keep
// its records.
NetworkPlayerManager::~NetworkPlayerManager() { HeroCtrl::Reset(); }

void NetworkPlayerManager::SetRequests(std::unique_ptr<MirrorRequests> newRequests) {
  requests = std::move(newRequests);
}

// Clears these four tables only; shop, formation, mail and report data stay until their own
// updates replace them.
void NetworkPlayerManager::ForgetAccount() {
  oneEventDataDict.clear();
  missionStrDict.clear();
  _playerBuduiDataDict.clear();
  _playerSkillBookDataDict.clear();
}

void NetworkPlayerManager::LoadBookAndTroops(const std::vector<pb::PlayerSkillData>& skills,
                                             const std::vector<pb::PlayerBuduiData>& troops) {
  // The setter below only adds or replaces, so without this a skill missing from the new list
  // would stay in the book.
  _playerSkillBookDataDict.clear();
  SetChangerPlayerSkillBookDataDict(ShareEach(skills));
  // The old records are set aside to be reused by id: whoever holds one sees the new values, while
  // a troop missing from the list drops out of the table.
  const OrderedMap<int, Shared<pb::PlayerBuduiData>> before = std::exchange(_playerBuduiDataDict, {});
  for (const pb::PlayerBuduiData& troop : troops) {
    const Shared<pb::PlayerBuduiData> record = before.ValueOr(troop.buduiId, Share(troop));
    *record = troop;
    _playerBuduiDataDict[troop.buduiId] = record;
  }
}

void NetworkPlayerManager::UpdatePlayerBaseData(const pb::PlayerBaseDataServer& pushed) {
  // Read before the copy below overwrites it. The channel is told only when the level differs
  // afterwards.
  const int oldLevel = PlayerBaseData->PlayerLevel;
  PlayerBaseData->CopyFrom(pushed);
  // Sent after the copy, so that listeners read the new values.
  Notify(UINotifEnum::UPDATE_MAIN_RES);
  Notify(UINotifEnum::REFRESH_CALL_PANEL);
  requests->ReportGameInfo();
  if (PlayerBaseData->PlayerLevel != oldLevel) ChannelSdk::Instance().UpdateRole(GetGameRoleInfo());
}

GameRoleInfo NetworkPlayerManager::GetGameRoleInfo() const {
  const std::string serverId = Preferences::GetString("serverid");
  // The channel insists on every field, also on those that this game has no use for.
  return {.gameRoleID = std::to_string(PlayerBaseData->userid),
          .gameRoleName = PlayerBaseData->nickName,
          .gameRoleLevel = std::to_string(PlayerBaseData->PlayerLevel),
          .serverID = serverId,
          .serverName = serverId,
          .gameRoleBalance = "0",
          .vipLevel = "0",
          .roleCreateTime = "1111111111",
          .gameRolePower = "1",
          .gameRoleGender = "gameRoleGender",
          .partyId = "1",
          .partyName = "partyName",
          .partyRoleId = "partyRoleId",
          .partyRoleName = "partyRoleName",
          .professionId = "1",
          .profession = "profession",
          .friendlist = "friendlist"};
}

// Works out the level that an award leads to and announces it, without changing the stored record.
// With 50 experience at level 1, an award of 200 and costs of 100 and 120, the total of 250 falls
// to 150 and then 30, so level 3 is announced if the table has at least three rows. Row 0 is the
// cost of leaving level 1, so the stored level must be at least 1. The last row is the top level
// and is not paid for.
void NetworkPlayerManager::ShowPlayerLevelUPByAward(std::string_view award, int addExp) const {
  const Rows<cfg::PlayerEXP> levels = Config().GetPlayerEXPList();
  const int oldLevel = PlayerBaseData->PlayerLevel;
  int level = oldLevel;
  // A non-zero addExp replaces the experience named in the award text and is not added to it. The
  // sum is made in 64 bits, so a large award does not overflow it.
  int64_t exp = int64_t{PlayerBaseData->PlayerExp} + (addExp != 0 ? addExp : PlayerExpIn(award));
  while (level < Count(levels) && exp >= levels.at(level - 1)->Exp) exp -= levels[level++ - 1]->Exp;
  if (level > oldLevel) Notify(UINotifEnum::OPEN_LEVELUP_PANEL, LevelUpInfo{oldLevel, level});
}

bool NetworkPlayerManager::IsShowPayFirst() const {
  const gw::PlayerBaseData& base = *PlayerBaseData;
  return !BoughtAndAllClaimed(base.PayFirst1) || !BoughtAndAllClaimed(base.PayFirst2) ||
         !BoughtAndAllClaimed(base.PayFirst3);
}

bool NetworkPlayerManager::showPJ() const { return Config().showPJ(PlayerBaseData->ExchangeCode); }

Rows<cfg::Pay> NetworkPlayerManager::GetPayDataByType2(int shopType) const {
  return Config().GetPayDataByType2(shopType, PlayerBaseData->PlayerLevel, PlayerBaseData->pveMaxLevel);
}

void NetworkPlayerManager::GetPlayerRechageList() { requests->ReadRechargeDeliveries(); }

// The host must come without a closing slash, as one is added here.
std::string NetworkPlayerManager::GetPayNotifyUrl(std::string_view loginHost) {
  return fmt::format("{}/quick_pay/pay_notify", loginHost);
}

void NetworkPlayerManager::UpdatePlayerAllShopData(const std::vector<pb::PlayerShopItem>& states) {
  // Emptied first, so an item missing from the list is forgotten. If an id comes twice, its last
  // state stays.
  PlayerShopDic.clear();
  for (const pb::PlayerShopItem& state : states) UpdatePlayerShopData(state);
}

void NetworkPlayerManager::UpdatePlayerShopData(const pb::PlayerShopItem& state) {
  // Files a new record, so whoever holds the earlier one keeps the old values.
  PlayerShopDic[state.shopId] = Share(state);
}

Shared<pb::PlayerShopItem> NetworkPlayerManager::GetPlayerShopData(int shopId) const {
  return PlayerShopDic.ValueOr(shopId);
}

void NetworkPlayerManager::UpdateAllFormationData(const std::vector<pb::PlayerFormationData>& formations) {
  playerFormationDic.clear();
  for (const pb::PlayerFormationData& formation : formations) {
    playerFormationDic[static_cast<FormationType>(formation.formationId)] = formation.formationStr;
  }
}

void NetworkPlayerManager::UpdatePlayerFormationData(FormationType type, const std::vector<int>& heroIds) {
  std::string text;
  // The bar follows the last id too: 3 and 12 are stored as "3|12|".
  for (const int id : heroIds) text += fmt::format("{}|", id);
  playerFormationDic[type] = text;
}

// Keeps the stored order. A type with nothing saved gives an empty list, as does an empty line-up.
std::vector<int> NetworkPlayerManager::GetPlayerFormationDataByType(FormationType type) const {
  std::vector<int> heroIds;
  for (const std::string& id : Split(playerFormationDic.ValueOr(type), '|')) {
    // The closing bar leaves an empty part at the end, which must not be read as a hero id.
    if (!id.empty()) heroIds.push_back(ParseInt(id));
  }
  return heroIds;
}

void NetworkPlayerManager::EnterDungeonsOfGuide(int levelId) const {
  TempDataSave& battle = TempDataSave::Instance();
  battle.PrepareBattle(levelId, static_cast<int>(BattleType::Normal));
  battle.isFirstPass = true;
}

void NetworkPlayerManager::SavePlayerMailDict(const std::vector<pb::PlayerMailData>& mails) {
  playerMailList = ShareEach(mails);
}

void NetworkPlayerManager::SavePlayerFightReportDict(const std::vector<pb::PlayerFightReportData>& reports) {
  playerFightReportList = ShareEach(reports);
}

// A troop the player lacks gives a new record at level 1 that is not in the table, so changes to
// it are lost unless it is filed afterwards.
Shared<pb::PlayerBuduiData> NetworkPlayerManager::GeBuduiDataById(int buduiId) const {
  return _playerBuduiDataDict.ValueOr(buduiId, Share(pb::PlayerBuduiData{.buduiLevel = 1}));
}

void NetworkPlayerManager::UpDataLocalPlayerBuduiDataList(const std::vector<Shared<pb::PlayerBuduiData>>& troops) {
  for (const auto& troop : troops) {
    Shared<pb::PlayerBuduiData>& stored = _playerBuduiDataDict[troop->buduiId];
    // Whoever holds the old record sees the new values too.
    if (stored) *stored = *troop;
    // From here on the table shares the given record, so later changes reach its holders and no
    // longer those of the one before. When both are the same record, as when GrantLocally raises
    // an owned troop, neither step changes anything.
    stored = troop;
  }
}

void NetworkPlayerManager::UpDataServerPlayerBuduiDataList(const std::vector<Shared<pb::PlayerBuduiData>>& troops) {
  UpDataLocalPlayerBuduiDataList(troops);
}

// Applies skills and troops only; an award of another type has no effect here.
void NetworkPlayerManager::GrantLocally(const Award& award) {
  if (award.type == AwardType::Skill) {
    // For a skill the count is the level it gets, not a number of copies, and it replaces the
    // level in the book.
    SetChangerPlayerSkillBookDataDict({Share(pb::PlayerSkillData{.skillId = award.id, .level = award.count})});
  } else if (award.type == AwardType::Troop) {
    const auto troop = GeBuduiDataById(award.id);
    // For a new troop, one of the award goes into gaining the troop itself: an award of 3 adds 2
    // to the number, but 3 to that of an owned one. The table must be asked before the record is
    // filed below, or the troop would count as owned.
    troop->buduiNum += GetPlayerBuduiDict().contains(award.id) ? award.count : award.count - 1;
    // A troop the player lacks comes as a blank record, which must be filed under its own id.
    troop->buduiId = award.id;
    UpDataServerPlayerBuduiDataList({troop});
  }
}

void NetworkPlayerManager::SetChangerPlayerSkillBookDataDict(const std::vector<Shared<pb::PlayerSkillData>>& skills) {
  for (const auto& skill : skills) {
    _playerSkillBookDataDict[skill->skillId] = skill;
    const int topLevel = Count(Config().GetSkillIDList(skill->skillId));
    // The table shares this record, so cutting the level after filing still takes effect, and the
    // caller's record changes with it. Level 9 of a skill with 5 levels becomes 5; a skill without
    // rows keeps its level.
    if (topLevel > 0) skill->level = std::min(skill->level, topLevel);
  }
}

Row<cfg::Skills> NetworkPlayerManager::GetSkillCardsDataByQuality(int type, int notMaxSkill) const {
  // Reduces the book to id and level, so the configuration lookup needs no player records.
  std::map<int, int> bookLevels;
  for (const auto& [id, skill] : _playerSkillBookDataDict) bookLevels[id] = skill->level;
  return Config().GetSkillCardsDataByQuality(type, notMaxSkill, bookLevels);
}

}  // namespace gw
