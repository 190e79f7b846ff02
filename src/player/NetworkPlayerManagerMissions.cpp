/*
 * Works out how far the player has got with missions and season tasks. Mission entries live as
 * '|'-separated text in one small event record per task type. A refresh parses the records into
 * missionStrDict, brings the current group's entries up to date, writes them back as text and
 * parses again, so the cache must be rebuilt after each change of a record. Progress comes from
 * the player's present state where that can be counted, and otherwise from the stored number.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"

namespace gw {
namespace {

constexpr int kLastMissionKind = TaskKind::Research;

int RecordIdOf(int taskType) {
  switch (taskType) {
    case kMainLineTasks: return OneEventId::kMainLineTasks;
    case kAchievementTasks: return OneEventId::kAchievements;
    case kDailyTasks: return OneEventId::kDailyTasks;
  }
  throw std::out_of_range(fmt::format("there is no task type {}", taskType));
}

// The text "0" marks a record without entries, which is also what a new record is created with.
// Empty pieces, as from a doubled '|', are skipped before parsing.
std::vector<MissionEntry> EntriesOf(const PlayerOneEventData& record) {
  std::vector<MissionEntry> entries;
  if (record.EventStr == "0") return entries;
  for (const std::string& piece : Split(record.EventStr, '|')) {
    if (!piece.empty()) entries.push_back(MissionEntry::Parse(piece));
  }
  return entries;
}

std::string TextOf(const std::vector<MissionEntry>& entries) {
  std::vector<std::string> pieces;
  for (const MissionEntry& entry : entries) pieces.push_back(entry.Stored());
  return Join(pieces, "|");
}

MissionEntry StoredEntry(const std::map<int, MissionEntry>& stored, int missionId) {
  const auto found = stored.find(missionId);
  return found == stored.end() ? MissionEntry{missionId} : found->second;
}

// Done missions come first, then open ones, and the rest, such as claimed ones, go last.
int DisplayOrder(const MissionEntry& entry) {
  if (entry.state == MissionState::Done) return 0;
  return entry.state == MissionState::Open ? 1 : 2;
}

}  // namespace

// An empty result means that the kind cannot be read from the player's state and the caller must
// use its stored count. That differs from 0, which is a real answer: Uncounted stays at 0 whatever
// is stored.
std::optional<int> NetworkPlayerManager::LiveProgress(int kind, int useId) const {
  switch (kind) {
    // This is a yes or no, not a level: with useId 25 and a pveMaxLevel of 31 the progress is 1,
    // so a target above 1 could not be met.
    case TaskKind::CampaignLevel: return PlayerBaseData->pveMaxLevel >= useId ? 1 : 0;
    case TaskKind::HeroesOfLevel: return GetHeroLvNum(useId);
    case TaskKind::HeroesOfStar: return GetHeroStarNum(useId);
    case TaskKind::Heroes: return Count(PlayerHeroDic);
    case TaskKind::EquipmentWorn: return GetHeroEquipNum();
    case TaskKind::EquipmentOfQuality: return GetEquipNumByQuality(useId);
    case TaskKind::Uncounted: return 0;
    case TaskKind::CampaignStars: return GetDungeonsStarNum();
    case TaskKind::SoldierResearch: return GetSoldierTechTotalLv();
    default: return std::nullopt;
  }
}

// Each task table passes the last kind it accepts, and a kind outside 1 to lastKind counts as no
// progress, even if a number is stored.
int NetworkPlayerManager::TaskProgress(int kind, int useId, int storedNum, int lastKind) const {
  if (kind < 1 || kind > lastKind) return 0;
  return LiveProgress(kind, useId).value_or(storedNum);
}

int NetworkPlayerManager::GetSevenTaskCurNum(const std::optional<SevenTaskDetailsItem>& task) const {
  const Row<cfg::Qitask> row = task ? Config().GetQitaskData(task->TaskID) : nullptr;
  return row ? TaskProgress(row->Type, row->UseId, task->Num, TaskKind::SoldierResearch) : 0;
}

int NetworkPlayerManager::GetOrderTaskCurNum(const std::optional<OrderTaskDetailsItem>& task) const {
  const Row<cfg::Zhanlintask> row = task ? Config().GetZhanlinTask(task->TaskID) : nullptr;
  return row ? TaskProgress(row->Subtype, row->UseId, task->Num, TaskKind::ArenaFights) : 0;
}

std::map<int, MissionEntry> NetworkPlayerManager::missionsOneEvetStrDict() {
  std::map<int, MissionEntry> merged;
  for (const int taskType : {kDailyTasks, kMainLineTasks, kAchievementTasks}) {
    const int recordId = RecordIdOf(taskType);
    // The main-line and achievement records are created on first use, so that the next line has
    // something to read. The daily record must already exist, since using an absent record throws.
    if (taskType != kDailyTasks && !GetFindOneEventData(recordId)) CreateOneEvent(recordId, 1, "0");
    // If an id occurs in more than one record the later type wins: achievements over main line,
    // main line over daily.
    for (const MissionEntry& entry : EntriesOf(*GetFindOneEventData(recordId))) merged[entry.id] = entry;
  }
  return merged;
}

const Rows<cfg::Mission>& NetworkPlayerManager::CurrentMissionGroup(int taskType) {
  const Groups<cfg::Mission>& groups = Config().MissionTypeDict(taskType);
  if (taskType != kMainLineTasks) return groups.Find(1);
  const auto record = GetFindOneEventData(OneEventId::kMainLineTasks);
  if (record->Extend <= 0) {
    record->Extend = 1;
    SingerUpDatePlayerOneEventServerDict({record});
  }
  // Past the last group the player stays on it: with groups 1 to 5 and Extend at 7, group 5 is
  // returned. This relies on groups being numbered from 1 without gaps.
  return groups.Find(groups.contains(record->Extend) ? record->Extend : Count(groups));
}

MissionEntry NetworkPlayerManager::RefureCommonTaskTypeOneEvet(const cfg::Mission& mission,
                                                               const std::map<int, MissionEntry>& stored,
                                                               int num) const {
  MissionEntry entry = StoredEntry(stored, mission.MissionID);
  entry.target = mission.UseNum;
  // Neither the progress nor the state ever falls.
  const int reported = Truncate(static_cast<double>(entry.progress) + num);
  entry.progress = std::max(entry.progress, TaskProgress(mission.SubType, mission.UseId, reported, kLastMissionKind));
  // Done and Claimed are kept even if the configured target has since been raised above the
  // progress.
  if (entry.state != MissionState::Done && entry.state != MissionState::Claimed) {
    entry.state = entry.progress >= entry.target ? MissionState::Done : MissionState::Open;
  }
  return entry;
}

// With onlyChaxun the upload is skipped, but the local record is still rewritten. A nonzero num is
// added on every call, so report each event once.
std::vector<MissionEntry> NetworkPlayerManager::MissionListStr(int taskType, int subType, int num, bool onlyChaxun) {
  missionStrDict = missionsOneEvetStrDict();
  std::vector<MissionEntry> entries;
  for (const Row<cfg::Mission> mission : CurrentMissionGroup(taskType)) {
    // Missions of other subtypes get 0, which still refreshes those whose progress is read live.
    entries.push_back(RefureCommonTaskTypeOneEvet(*mission, missionStrDict, mission->SubType == subType ? num : 0));
  }
  const auto record = GetFindOneEventData(RecordIdOf(taskType));
  // Only the current group is written, so entries of an earlier group leave the record here.
  record->EventStr = TextOf(entries);
  if (!onlyChaxun) SingerUpDatePlayerOneEventServerDict({record});
  missionStrDict = missionsOneEvetStrDict();
  // Sorting comes after the text is stored, so the record keeps the table's order and only the
  // returned list is arranged for display.
  std::ranges::stable_sort(entries, {}, DisplayOrder);
  return entries;
}

bool NetworkPlayerManager::MissionCompete(int kind, int useId, int target, int missionId) {
  if (kind < 1 || kind > kLastMissionKind) return target <= 0;
  // Equipment that has been taken apart since still counts.
  const std::optional<int> live = kind == TaskKind::EquipmentOfQuality ? std::nullopt : LiveProgress(kind, useId);
  // A live value decides alone, without reading the records; only the other kinds fall back on the
  // stored progress.
  if (live) return *live >= target;
  missionStrDict = missionsOneEvetStrDict();
  return StoredEntry(missionStrDict, missionId).progress >= target;
}

// Rewrites and uploads all three records, even if no entry has the given id.
void NetworkPlayerManager::ChangTaskOneEvent(int taskId, MissionState state) {
  constexpr std::array kTaskTypes = {kMainLineTasks, kAchievementTasks, kDailyTasks};
  std::vector<Shared<PlayerOneEventData>> records;
  std::map<int, std::vector<MissionEntry>> entriesOfType;
  for (const int taskType : kTaskTypes) {
    for (MissionEntry entry : EntriesOf(*records.emplace_back(GetFindOneEventData(RecordIdOf(taskType))))) {
      if (entry.id == taskId) entry.state = state;
      // Entries are filed under the type the table gives their mission, not the record they came
      // from, and those no longer in the table are dropped. All records are therefore read before
      // the first is written.
      if (const auto mission = Config().FindMissionData(entry.id)) entriesOfType[mission->Type].push_back(entry);
    }
  }
  // records and kTaskTypes run in the same order, which pairs each record with its type. A type
  // without entries gets an empty list.
  for (size_t i = 0; i < records.size(); ++i) records[i]->EventStr = TextOf(entriesOfType[kTaskTypes[i]]);
  missionStrDict = missionsOneEvetStrDict();
  SingerUpDatePlayerOneEventServerDict(records);
}

}  // namespace gw
