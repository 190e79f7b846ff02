/*
 * Keeps a set of tasks as entries of id, count and claimed state, and measures whether a goal is
 * met. A caller builds a sheet from saved text, changes it and has to save Text() again, since the
 * sheet holds its own entries. A claim goes by LiveProgress for the kinds it knows and by the
 * entry's own count for the others, then marks the entry, which works once.
 */
#include "server/features/TaskSheet.h"

#include "config/SplitUtil.h"
#include "server/Player.h"

namespace gw::server {
namespace {

int Sum(const auto& range, auto valueOf) {
  int sum = 0;
  for (const auto& element : range) sum += valueOf(element);
  return sum;
}

}  // namespace

std::optional<int> LiveProgress(Player& player, const TaskGoal& goal) {
  const Account& account = player.account;
  switch (goal.kind) {
    // The comparison becomes 1 or 0, so a goal of this kind can ask for no more than 1.
    case TaskKind::CampaignLevel: return player.base.pveMaxLevel >= goal.subject;
    case TaskKind::HeroesOfLevel: return Sum(account.heroes, [&](auto& hero) { return hero.heroLv >= goal.subject; });
    case TaskKind::HeroesOfStar: return Sum(account.heroes, [&](auto& hero) { return hero.starLevel >= goal.subject; });
    case TaskKind::Heroes: return Count(account.heroes);
    case TaskKind::EquipmentWorn:
      return Sum(account.heroes, [](auto& hero) { return Sum(hero.equipList, [](int64_t uid) { return uid != 0; }); });
    case TaskKind::EquipmentOfQuality:
      return Sum(account.items, [&](auto& item) {
        const Row<cfg::Item> row = player.tables.ItemDict.At(item.itemid);
        return row->Type == kEquipmentItem && row->Quality >= goal.subject;
      });
    // This is 0 rather than nothing, so that a claim does not fall back on the count in the sheet.
    case TaskKind::Uncounted: return 0;
    case TaskKind::CampaignStars:
      return Sum(ParseInts(player.Event(OneEventId::kCampaignStars).eventStr, '|'),
                 [](int code) { return Sum(SplitUtil::DecodeStarNum(code), std::identity()); });
    case TaskKind::SoldierResearch: return Sum(account.soldierTechs, [](auto& tech) { return tech.techLv; });
    default: return std::nullopt;
  }
}

// The reference holds until another entry is added, which may move the list.
TaskDetailsItem& TaskSheet::Entry(int taskId) {
  const auto found = std::ranges::find(entries, taskId, &TaskDetailsItem::TaskID);
  return found != entries.end() ? *found : entries.emplace_back(taskId);
}

void TaskSheet::Add(int taskId, int count) {
  int& total = Entry(taskId).Num;
  // Adding as double avoids integer overflow, and a negative count adds nothing.
  total = Truncate(static_cast<double>(total) + std::max(count, 0));
}

void TaskSheet::Claim(Player& player, int taskId, const TaskGoal& goal) {
  Require(LiveProgress(player, goal).value_or(Entry(taskId).Num) >= goal.count, "任务尚未完成");
  MarkClaimed(taskId);
}

void TaskSheet::MarkClaimed(int taskId) { Require(std::exchange(Entry(taskId).State, 1) == 0, "奖励已领取"); }

std::string TaskSheet::Text() const {
  std::vector<std::string> texts;
  for (const auto& [id, count, state] : entries) texts.push_back(fmt::format("{}:{}:{}", id, count, state));
  return Join(texts, "|");
}

}  // namespace gw::server
