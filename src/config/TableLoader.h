#pragma once

#include "config/ConfigManager.h"

namespace gw {

// Knows the shape of each table in the store, and fills it from the table's JSON text.
class TableLoader {
 public:
  explicit TableLoader(ConfigManager& store) : store(store) {}

  static std::vector<std::string> Names();
  // Throws, with the reason, before the table has changed.
  void Load(std::string_view name, std::string_view json);

 private:
  struct Entry {
    std::string_view name;
    void (TableLoader::*load)(std::string_view json);
  };
  static std::span<const Entry> Entries();

  template <class Record>
  std::span<const Record> Read(std::string_view json);
  template <auto kTable, auto kKey>
  void Keyed(std::string_view json);

  void LoadActivities(std::string_view json);
  void LoadBlockedWords(std::string_view json);
  void LoadEndlessBossSkills(std::string_view json);
  void LoadFight(std::string_view json);
  void LoadMissions(std::string_view json);
  void LoadRandomNames(std::string_view json);
  void LoadSkills(std::string_view json);

  // Most tables are looked up by their key only.
  void BuildIndexes(const auto&) {}
  void BuildIndexes(const Table<cfg::Boundless>& table);
  void BuildIndexes(const Table<cfg::Career>& table);
  void BuildIndexes(const Table<cfg::CareerLv>& table);
  void BuildIndexes(const Table<cfg::Dungeon>& table);
  void BuildIndexes(const Table<cfg::EquipAdd>& table);
  void BuildIndexes(const Table<cfg::EquipEnchant>& table);
  void BuildIndexes(const Table<cfg::EquipLv>& table);
  void BuildIndexes(const Table<cfg::FightUp>& table);
  void BuildIndexes(const Table<cfg::HeroStar>& table);
  void BuildIndexes(const Table<cfg::Migong>& table);
  void BuildIndexes(const Table<cfg::SoldierAdd>& table);

  ConfigManager& store;
};

}  // namespace gw
