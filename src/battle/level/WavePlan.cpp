/*
 * Turns the packed text cells of a level's row into waves, monster libraries and bosses. All
 * parsing happens in the constructor, and the queries only read its results. Entries are split at
 * '|' in each cell, while the separator inside an entry differs from cell to cell.
 */
#include "battle/level/WavePlan.h"

#include "battle/units/UnitKinds.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

// A cell that stands for none gives no entries, so the constructor's loops add nothing for it.
std::vector<std::vector<std::string>> Entries(std::string_view cell, char fieldSeparator) {
  std::vector<std::vector<std::string>> entries;
  if (SplitUtil::IsNone(cell)) return entries;
  for (const std::string& entry : Split(cell, '|')) entries.push_back(Split(entry, fieldSeparator));
  return entries;
}

}  // namespace

bool WavePlan::Group::Admits(int monsterId) const {
  const bool flies = Config().FightMonsterDict.At(monsterId)->Career == CareerKind::Flyer;
  return kind == MonsterKind::Any || kind == (flies ? MonsterKind::Flying : MonsterKind::Ground);
}

WavePlan::WavePlan(const cfg::Migong& migong) {
  for (const auto& fields : Entries(migong.TroopLib, ':')) {
    // When a library number is repeated, emplace keeps the first entry.
    troopLibs.emplace(ParseInt(fields.at(0)), ParseInts(fields.at(1), ','));
  }
  for (const auto& fields : Entries(migong.BossMonster, '#')) {
    libraryChoices.push_back({ParseInt(fields.at(0)), ParseInt(fields.at(1))});
  }
  for (const auto& fields : Entries(migong.BOSS, '#')) {
    bosses.push_back({ParseInt(fields.at(0)), ParseInts(fields.at(1), ','), ParseInt(fields.at(2))});
  }
  // An entry here is a whole wave and its fields are groups: "a#b|c" gives two waves, the first
  // with two groups.
  for (const auto& groups : Entries(migong.Export, '#')) {
    std::vector<Group>& wave = waves.emplace_back();
    for (const std::string& group : groups) {
      const std::vector<int> fields = SplitUtil::Fields(group, 0, 3, migong.Export);
      wave.push_back({fields[0], fields[1], static_cast<MonsterKind>(fields[2])});
    }
  }
}

const std::vector<int>* WavePlan::MonstersOf(int wave) const {
  // The first limit that reaches the wave wins, so the entries must rise: with limits 3 and 6,
  // wave 4 takes the second. A wave past the last limit falls back to library 0.
  const auto choice = std::ranges::find_if(libraryChoices, [wave](const auto& each) { return each.waveMax >= wave; });
  const auto library = troopLibs.find(choice == libraryChoices.end() ? 0 : choice->troopLibIdx);
  return library == troopLibs.end() ? nullptr : &library->second;
}

std::vector<WavePlan::BossMonsterWave> WavePlan::BossesOf(int wave) const {
  std::vector<BossMonsterWave> found = bosses;
  std::erase_if(found, [wave](const BossMonsterWave& entry) { return entry.showWave != wave; });
  return found;
}

}  // namespace gw
