/*
 * Fills the ConfigManager's tables from JSON, one named table per call. Load finds the name in
 * Entries and runs its loader: usually Keyed, which reads the records, builds the table by key and
 * then its indexes, or a special function where a table needs another shape. Most loaders read
 * through Read, which stores the records in the manager's storage, because tables, groups and
 * indexes refer to rows instead of holding their own. Each loader uses only its own table, so
 * nothing here depends on the order of loading.
 */
#include "config/TableLoader.h"

#include "config/ConfigStorage.h"
#include "config/RecordReader.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

using Store = ConfigManager;

// Maps each key to the position of its row. The table keeps a bare pointer to `rows`, so they must
// outlive it, which holds for spans from Read.
template <class Record, class Key>
Table<Record, Key> MakeTable(std::span<const Record> rows, Key Record::* key) {
  typename Table<Record, Key>::Positions positions;
  for (const Record& row : rows) {
    if constexpr (std::is_same_v<Key, std::string>) {
      // An empty text key is refused. The message counts rows from 1, while positions count from
      // 0.
      if ((row.*key).empty()) throw std::invalid_argument(fmt::format("row {} has no key", positions.size() + 1));
    }
    // The size before the insertion is the index of the current row, since every earlier row added
    // exactly one key: the third row gets 2. This and Table::size(), which counts keys, would go
    // wrong if a repeated key were skipped instead of refused.
    if (!positions.try_emplace(row.*key, static_cast<int>(positions.size())).second) {
      throw std::invalid_argument(fmt::format("the key {} occurs twice", row.*key));
    }
  }
  return {rows.data(), std::move(positions)};
}

// For columns whose values repeat: rows with the same key are gathered, where MakeTable would
// throw.
template <class Record>
Groups<Record> MakeGroups(std::span<const Record> rows, int Record::* key) {
  Groups<Record> groups;
  for (const Record& row : rows) groups.Add(row.*key, row);
  return groups;
}

// The columns form a combined key in the order given, so a lookup must pass its values in that
// same order. Swapping two int columns would still compile and find wrong rows or none.
template <class Record, class... Columns>
Index<Record> MakeIndex(const Table<Record>& table, Columns... columns) {
  Index<Record> index;
  for (const Record& row : table) index.Add({row.*columns...}, row);
  return index;
}

}  // namespace

template <class Record>
std::span<const Record> TableLoader::Read(std::string_view json) {
  const auto records = std::make_shared<const std::vector<Record>>(ReadRecords<Record>(json));
  // Keeps the records alive after this function returns. The span points into the vector's own
  // buffer, which does not move when more tables are added to the list. Loading a table again adds
  // a new set of records and leaves the earlier one in place, so rows handed out before stay
  // valid.
  store.storage->records.push_back(records);
  return *records;
}

// The loader for a table with one unique key. The record type is deduced from the table member, so
// an entry names only the table and its key column.
template <auto kTable, auto kKey>
void TableLoader::Keyed(std::string_view json) {
  using Record = std::remove_cvref_t<decltype(*(store.*kTable).begin())>;
  // The new table is complete before it is assigned, so malformed input or a repeated key throws
  // with the previous table and its indexes untouched.
  store.*kTable = MakeTable(Read<Record>(json), kKey);
  // The overload is chosen by the record type. It must run after the assignment, since it walks
  // the rows of the stored table.
  BuildIndexes(store.*kTable);
}

void TableLoader::BuildIndexes(const Table<cfg::Career>& table) {
  store.storage->careerById = MakeIndex(table, &cfg::Career::CareerId);
}

// One index gives all ranks of a career, the other a single rank by career and Type1.
void TableLoader::BuildIndexes(const Table<cfg::CareerLv>& table) {
  store.storage->ranksOfCareer = MakeIndex(table, &cfg::CareerLv::CareerId);
  store.storage->careerRank = MakeIndex(table, &cfg::CareerLv::CareerId, &cfg::CareerLv::Type1);
}

// As with careers, one index gives all rows of a hero; the other needs hero, Star and Star1
// together to find one stage.
void TableLoader::BuildIndexes(const Table<cfg::HeroStar>& table) {
  store.storage->starsOfHero = MakeIndex(table, &cfg::HeroStar::HeroId);
  store.storage->heroStarStage = MakeIndex(table, &cfg::HeroStar::HeroId, &cfg::HeroStar::Star, &cfg::HeroStar::Star1);
}

void TableLoader::BuildIndexes(const Table<cfg::EquipLv>& table) {
  store.storage->equipLevel = MakeIndex(table, &cfg::EquipLv::Lv, &cfg::EquipLv::Quality);
}

void TableLoader::BuildIndexes(const Table<cfg::EquipAdd>& table) {
  store.storage->equipAdd = MakeIndex(table, &cfg::EquipAdd::Quality, &cfg::EquipAdd::Type, &cfg::EquipAdd::TypeHero);
}

void TableLoader::BuildIndexes(const Table<cfg::EquipEnchant>& table) {
  store.storage->enchantByType = MakeIndex(table, &cfg::EquipEnchant::Enchanttype);
}

// The same ID1 is indexed twice: with Lv to find a given level, and with Nextid to find the row
// that leads to a given next one.
void TableLoader::BuildIndexes(const Table<cfg::SoldierAdd>& table) {
  store.storage->soldierResearchLevel = MakeIndex(table, &cfg::SoldierAdd::ID1, &cfg::SoldierAdd::Lv);
  store.storage->soldierResearchByNext = MakeIndex(table, &cfg::SoldierAdd::ID1, &cfg::SoldierAdd::Nextid);
}

void TableLoader::BuildIndexes(const Table<cfg::Migong>& table) {
  store.storage->levelsOfChapter = MakeIndex(table, &cfg::Migong::ChaptersId);
  int chapters = 0;
  for (const cfg::Migong& level : table) {
    // This is the highest chapter number among the Normal levels, not a count of different
    // chapters: chapters 1, 2 and 5 give 5. Levels of other types are ignored, and without a
    // Normal level the result is 0.
    if (static_cast<BattleType>(level.LevelType) == BattleType::Normal) chapters = std::max(chapters, level.ChaptersId);
  }
  store.storage->chapterCount = chapters;
}

void TableLoader::BuildIndexes(const Table<cfg::Dungeon>& table) {
  store.storage->dungeonByDifficulty = MakeIndex(table, &cfg::Dungeon::type, &cfg::Dungeon::Difficulty);
}

void TableLoader::BuildIndexes(const Table<cfg::Boundless>& table) {
  // Rows are added one by one below, so the index has to be emptied first or a second load would
  // mix old rows with new ones.
  store.storage->boundlessByAtt = {};
  for (const cfg::Boundless& buff : table) {
    // Att is a text column. A row whose text is not a single integer is left out of this index but
    // can still be found by its Id in the table.
    if (const std::optional<int> att = TryParseInt(buff.Att)) store.storage->boundlessByAtt.Add({*att}, buff);
  }
}

// Both indexes end in Concern and Lv and differ only in how the building is named, by Type1 or by
// BuildId.
void TableLoader::BuildIndexes(const Table<cfg::FightUp>& table) {
  store.storage->buildingByType = MakeIndex(table, &cfg::FightUp::Type1, &cfg::FightUp::Concern, &cfg::FightUp::Lv);
  store.storage->buildingById = MakeIndex(table, &cfg::FightUp::BuildId, &cfg::FightUp::Concern, &cfg::FightUp::Lv);
}

void TableLoader::LoadActivities(std::string_view json) {
  // Both views are built from one read, so they refer to the same records. Type may repeat, but
  // ActivityID must be unique.
  const auto rows = Read<cfg::Activity>(json);
  store.ActivityListDict = MakeGroups(rows, &cfg::Activity::Type);
  store.ActivityDict = MakeTable(rows, &cfg::Activity::ActivityID);
}

void TableLoader::LoadBlockedWords(std::string_view json) {
  const auto rows = Read<cfg::Pingbizi>(json);
  // These rows have no key, so a word that occurs twice is not an error.
  store.PingbiziDataList.assign(rows.begin(), rows.end());
}

void TableLoader::LoadEndlessBossSkills(std::string_view json) {
  store.BattleWuJinPaTaDict = MakeGroups(Read<cfg::BattleWuJinPaTa>(json), &cfg::BattleWuJinPaTa::WuJinID);
}

void TableLoader::LoadFight(std::string_view json) {
  const auto rows = Read<cfg::Fight>(json);
  // Without this check, front() on an empty span would be undefined. Rows after the first are
  // ignored.
  if (rows.empty()) throw std::invalid_argument("it has no row");
  store.FightBaseDic = rows.front();
}

// Builds the table by MissionID and, from it, the missions of each type and level in ascending
// MissionID. File order is not enough for the second: rows 12, 5 and 9 of one type and level must
// come out as 5, 9, 12.
void TableLoader::LoadMissions(std::string_view json) {
  store.MissionDict = MakeTable(Read<cfg::Mission>(json), &cfg::Mission::MissionID);
  std::map<int, Groups<cfg::Mission>> inFileOrder;
  for (const cfg::Mission& mission : store.MissionDict) inFileOrder[mission.Type].Add(mission.Level, mission);

  // Add extends whatever is there, so groups from an earlier load have to go first.
  store.MissionTypeLevelIDDict.clear();
  for (const auto& [type, groups] : inFileOrder) {
    for (auto [level, missions] : groups) {
      // Sorts before anything is added, because the final groups keep the order in which missions
      // arrive.
      std::ranges::sort(missions, {}, [](Row<cfg::Mission> mission) { return mission->MissionID; });
      for (const Row<cfg::Mission> mission : missions) store.MissionTypeLevelIDDict[type].Add(level, mission);
    }
  }
}

void TableLoader::LoadRandomNames(std::string_view json) {
  decltype(store.randomNameDict) pieces;
  // Calls ReadRecords directly, not Read: the strings are copied out, so the records need not
  // outlive the loop.
  for (const cfg::RandName& row : ReadRecords<cfg::RandName>(json)) {
    pieces[0].push_back(row.Boyname1);
    pieces[1].push_back(row.Boyname2);
    pieces[2].push_back(row.Girname1);
    pieces[3].push_back(row.Girname2);
  }
  // Replaces all four lists at once after reading has succeeded, so a failure leaves the old
  // names, and a second load does not append to them.
  store.randomNameDict = std::move(pieces);
}

void TableLoader::LoadSkills(std::string_view json) {
  const auto rows = Read<cfg::Skills>(json);
  // Several rows may share a skillid and form a group, while ID identifies a single row.
  store.SkillListDict = MakeGroups(rows, &cfg::Skills::skillid);
  store.SkillDict = MakeTable(rows, &cfg::Skills::ID);
}

// In the order in which the start asks for them: texts, heroes, items, shop and levels, then careers, equipment,
// research, the battle and the side modes. One request of "Activity" fills both of its tables.
std::span<const TableLoader::Entry> TableLoader::Entries() {
  // Load and Names both work from this list, so a table without an entry here can be neither
  // loaded nor listed. The array is static, which keeps the returned span valid and lets iterators
  // from separate calls be compared.
  static constexpr Entry kEntries[] = {
      {"GlobalSet", &TableLoader::Keyed<&Store::globalSetDict, &cfg::GlobalSet::ID>},
      {"Pingbizi", &TableLoader::LoadBlockedWords},
      {"Language", &TableLoader::Keyed<&Store::languageDataDict, &cfg::Language::Keyid>},
      {"RandName", &TableLoader::LoadRandomNames},
      {"Creature", &TableLoader::Keyed<&Store::allBaseCreatureDataDict, &cfg::Creature::ID>},
      {"EXP", &TableLoader::Keyed<&Store::EXPDict, &cfg::EXP::Level>},
      {"PlayerEXP", &TableLoader::Keyed<&Store::PlayerEXPDict, &cfg::PlayerEXP::Level>},
      {"Item", &TableLoader::Keyed<&Store::ItemDict, &cfg::Item::ID>},
      {"EquipRand", &TableLoader::Keyed<&Store::EquipRandDict, &cfg::EquipRand::RandId>},
      {"BoxReward", &TableLoader::Keyed<&Store::BoxDict, &cfg::BoxReward::BoxId>},
      {"Portrait", &TableLoader::Keyed<&Store::PortraitDict, &cfg::Portrait::TouXiangId>},
      {"Shop", &TableLoader::Keyed<&Store::ShopDict, &cfg::Shop::ShopID>},
      {"Pay", &TableLoader::Keyed<&Store::PayDict, &cfg::Pay::Id>},
      {"Jijin", &TableLoader::Keyed<&Store::JijinDict, &cfg::Jijin::Id>},
      {"Fundation", &TableLoader::Keyed<&Store::FundationDict, &cfg::Fundation::Id>},
      {"RmbAward", &TableLoader::Keyed<&Store::RmbAwardDict, &cfg::RmbAward::Id>},
      {"Skills", &TableLoader::LoadSkills},
      {"Endless", &TableLoader::Keyed<&Store::EndLessDict, &cfg::Endless::LevelID>},
      {"Mission", &TableLoader::LoadMissions},
      {"MissionLeader", &TableLoader::Keyed<&Store::MissionLeaderDict, &cfg::MissionLeader::id>},
      {"LoginAward", &TableLoader::Keyed<&Store::LoginAwardDict, &cfg::LoginAward::Day>},
      {"Activity", &TableLoader::LoadActivities},
      {"Migong", &TableLoader::Keyed<&Store::MigongDict, &cfg::Migong::MiGongID>},
      {"Migongzhanshi", &TableLoader::Keyed<&Store::MigongzhanshiDict, &cfg::Migongzhanshi::ShijianID>},
      {"Entourage", &TableLoader::Keyed<&Store::EntourageDict, &cfg::Entourage::SuiChongId>},
      {"SkillGroup", &TableLoader::Keyed<&Store::SkillGroupDict, &cfg::SkillGroup::ID>},
      {"BattleWuJinPaTa", &TableLoader::LoadEndlessBossSkills},
      {"XunLianChang", &TableLoader::Keyed<&Store::XunLianChangDict, &cfg::XunLianChang::PveId>},
      {"CareerLv", &TableLoader::Keyed<&Store::CareerLvDict, &cfg::CareerLv::ID>},
      {"Career", &TableLoader::Keyed<&Store::CareerDict, &cfg::Career::ID>},
      {"HeroStar", &TableLoader::Keyed<&Store::HeroStarDict, &cfg::HeroStar::ID>},
      {"configuration", &TableLoader::Keyed<&Store::ConfigurationDict, &cfg::configuration::ID>},
      {"EquipAdd", &TableLoader::Keyed<&Store::EquipAddDict, &cfg::EquipAdd::ID>},
      {"EquipLv", &TableLoader::Keyed<&Store::EquipLvDict, &cfg::EquipLv::ID>},
      {"EquipNewRand", &TableLoader::Keyed<&Store::EquipNewRandDict, &cfg::EquipNewRand::Randid>},
      {"EquipEnchant", &TableLoader::Keyed<&Store::EquipEnchantDict, &cfg::EquipEnchant::id>},
      {"SoldierBase", &TableLoader::Keyed<&Store::SoldierBaseDict, &cfg::SoldierBase::AddID>},
      {"SoldierAdd", &TableLoader::Keyed<&Store::SoldierAddDict, &cfg::SoldierAdd::ID>},
      {"Summon", &TableLoader::Keyed<&Store::SummonDict, &cfg::Summon::Type>},
      {"Fight", &TableLoader::LoadFight},
      {"Monster", &TableLoader::Keyed<&Store::FightMonsterDict, &cfg::Monster::id>},
      {"FightUp", &TableLoader::Keyed<&Store::FightUpDict, &cfg::FightUp::ID>},
      {"Buff", &TableLoader::Keyed<&Store::FightBuffDict, &cfg::Buff::ID>},
      {"Soldiers", &TableLoader::Keyed<&Store::FightSoldierSkillDict, &cfg::Soldiers::Id>},
      {"Attdesc", &TableLoader::Keyed<&Store::AttdescDict, &cfg::Attdesc::Attributeid>},
      {"BuildShow", &TableLoader::Keyed<&Store::BuildShowDict, &cfg::BuildShow::ID>},
      {"Science", &TableLoader::Keyed<&Store::ScienceDict, &cfg::Science::Id>},
      {"Scienceatt", &TableLoader::Keyed<&Store::ScienceattDict, &cfg::Scienceatt::Attributeid>},
      {"Dungeon", &TableLoader::Keyed<&Store::DungeonDict, &cfg::Dungeon::Id>},
      {"Exchangecode", &TableLoader::Keyed<&Store::ExchangecodeDict, &cfg::Exchangecode::Id>},
      {"Guide", &TableLoader::Keyed<&Store::GuideDict, &cfg::Guide::id>},
      {"Qipack", &TableLoader::Keyed<&Store::QipackDict, &cfg::Qipack::Id>},
      {"Qitask", &TableLoader::Keyed<&Store::QitaskDict, &cfg::Qitask::Id>},
      {"Boundless", &TableLoader::Keyed<&Store::BoundlessDict, &cfg::Boundless::Id>},
      {"Boundlesspack", &TableLoader::Keyed<&Store::BoundlesspackDict, &cfg::Boundlesspack::Id>},
      {"Robot", &TableLoader::Keyed<&Store::RobotDict, &cfg::Robot::Id>},
      {"Rankreward", &TableLoader::Keyed<&Store::RankrewardDict, &cfg::Rankreward::Id>},
      {"Xboss", &TableLoader::Keyed<&Store::XbossDict, &cfg::Xboss::Id>},
      {"Xbossreward", &TableLoader::Keyed<&Store::XbossrewardDict, &cfg::Xbossreward::Id>},
      {"Zlpack", &TableLoader::Keyed<&Store::ZlpackDict, &cfg::Zlpack::Id>},
      {"Zhanlin", &TableLoader::Keyed<&Store::ZhanlinDict, &cfg::Zhanlin::Id>},
      {"Zhanlintask", &TableLoader::Keyed<&Store::ZhanlintaskDict, &cfg::Zhanlintask::Id>},
  };
  return kEntries;
}

// The name must match exactly, including case: "configuration" starts with a small letter. Neither
// the exception below nor those thrown by the loaders above say which table failed, so a caller
// that reports them has to add the name itself.
void TableLoader::Load(std::string_view name, std::string_view json) {
  const auto entry = std::ranges::find(Entries(), name, &Entry::name);
  if (entry == Entries().end()) throw std::invalid_argument("there is no such table");
  (this->*entry->load)(json);
}

// Gives the names in the order of Entries, so loading them one after another follows the order of
// the start.
std::vector<std::string> TableLoader::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries()) names.emplace_back(entry.name);
  return names;
}

}  // namespace gw
