/*
 * Finds missions and event tasks by type, level, day or season, and decodes the progress texts of
 * the seven-day and order tasks. DecodeProgress splits a text into entries of numbers, the Decode
 * methods give those numbers names, and the Get methods search the decoded list for one ID. The
 * single lookups therefore parse the whole text on each call, so a caller that needs several
 * entries does better to decode once.
 */
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

// The first `fieldCount` numbers of each entry, of which the first is its id.
std::vector<std::vector<int>> DecodeProgress(std::string_view text, int fieldCount) {
  std::vector<std::vector<int>> entries;
  // Empty text means no progress yet and is not an error.
  if (text.empty()) return entries;
  std::unordered_set<int> ids;
  for (const std::string& entry : Split(text, '|')) {
    const int id = entries.emplace_back(SplitUtil::Fields(entry, 0, fieldCount, text)).front();
    // Rejecting a repeated ID, as in 7, 8, 7, guarantees that a search by ID has at most one
    // match.
    if (!ids.insert(id).second) throw std::invalid_argument(fmt::format("{} occurs twice in \"{}\"", id, text));
  }
  return entries;
}

// Returns a copy, because the callers pass a temporary list that is gone after the call, and a
// pointer into it would dangle.
template <class Item>
std::optional<Item> FindById(const std::vector<Item>& items, int Item::* idField, int id) {
  const auto found = std::ranges::find(items, id, idField);
  return found == items.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

// An unknown type throws. The result refers to the store's own map, so it must not outlive that
// map's entry.
const Groups<cfg::Mission>& ConfigManager::MissionTypeDict(int taskType) const {
  const auto found = MissionTypeLevelIDDict.find(taskType);
  if (found == MissionTypeLevelIDDict.end()) throw std::out_of_range(fmt::format("no mission is of type {}", taskType));
  return found->second;
}

const Rows<cfg::Mission>& ConfigManager::GetFindNowTaskDataDict(int taskType, int level) const {
  return MissionTypeDict(taskType).Find(level);
}

Row<cfg::Mission> ConfigManager::FindLevelFirstTaskData(int taskType, int level) const {
  return MissionTypeDict(taskType).First(level);
}

Rows<cfg::Qitask> ConfigManager::GetQitaskDataByDay(int day) const {
  return QitaskDict.Where([day](const auto& row) { return row.Day == day; });
}

Rows<cfg::Qipack> ConfigManager::GetQipackDataByDay(int day) const {
  return QipackDict.Where([day](const auto& row) { return row.Day == day; });
}

Rows<cfg::Zhanlin> ConfigManager::GetZhanlins(int season) const {
  return ZhanlinDict.Where([season](const auto& row) { return row.Zlid == season; });
}

Rows<cfg::Zhanlintask> ConfigManager::GetZhanlinTasks(int type) const {
  return ZhanlintaskDict.Where([type](const auto& row) { return row.Type == type; });
}

std::vector<SevenTaskDetailsItem> ConfigManager::DecodeSevenTaskDetails(std::string_view text) {
  std::vector<SevenTaskDetailsItem> tasks;
  // Fields are assigned by position, so their order in the text must match the order of the
  // struct's members.
  for (const std::vector<int>& fields : DecodeProgress(text, 3)) tasks.push_back({fields[0], fields[1], fields[2]});
  return tasks;
}

std::vector<SevenTaskGiftItem> ConfigManager::DecodeSevenTaskGifts(std::string_view text) {
  std::vector<SevenTaskGiftItem> gifts;
  for (const std::vector<int>& fields : DecodeProgress(text, 2)) gifts.push_back({fields[0], fields[1]});
  return gifts;
}

std::vector<OrderTaskDetailsItem> ConfigManager::DecodeOrderTaskDetails(std::string_view text) {
  // Works without conversion because both item types are one and the same; if they ever differ,
  // this needs its own decoding.
  return DecodeSevenTaskDetails(text);
}

// A repeated ID anywhere in the text throws, even if the wanted task is intact; a task that is
// merely absent gives nullopt.
std::optional<SevenTaskDetailsItem> ConfigManager::GetSevenTaskDetails(std::string_view text, int taskId) {
  return FindById(DecodeSevenTaskDetails(text), &SevenTaskDetailsItem::TaskID, taskId);
}

std::optional<SevenTaskGiftItem> ConfigManager::GetSevenTaskGift(std::string_view text, int giftId) {
  return FindById(DecodeSevenTaskGifts(text), &SevenTaskGiftItem::GiftID, giftId);
}

std::optional<OrderTaskDetailsItem> ConfigManager::GetOrderTaskDetails(std::string_view text, int taskId) {
  return GetSevenTaskDetails(text, taskId);
}

}  // namespace gw
