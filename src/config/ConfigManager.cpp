/*
 * Fills the store of game tables and answers a few of its lookups. The ways of loading all end at
 * TableLoader and differ in what a bad table does: Init and LoadTable log it and carry on, while
 * LoadFiles and LoadFolder throw at the first one. Init may return before its texts have arrived,
 * so a lookup made too early can find its table still empty.
 */
#include "config/ConfigManager.h"

#include <fstream>

#include "config/ConfigStorage.h"
#include "config/TableLoader.h"
#include "config/Tunables.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singleton.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

struct ClientTables : Singleton<ClientTables> {
  ConfigManager store;
};

bool LoadIfPresent(ConfigManager& store, const std::string& name, const std::optional<std::string>& json) {
  if (json) return store.LoadTable(name, *json);
  Log::Error("Table {} cannot be loaded: it is missing", name);
  return false;
}

// An empty file gives an empty text, not nullopt; only a file that cannot be opened counts as
// missing.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

ConfigManager& ConfigManager::Instance() { return ClientTables::Instance().store; }

ConfigManager::ConfigManager() : storage(std::make_shared<Storage>()) {}

ConfigManager::~ConfigManager() = default;

void ConfigManager::Init(const TextLoader& load) {
  for (const std::string& name : TableNames()) {
    // The text may arrive after the store is gone. The weak pointer expires with the storage, so a
    // late text is dropped before the store is touched.
    load(name, [this, name, alive = std::weak_ptr(storage)](std::optional<std::string> json) {
      if (!alive.expired()) LoadIfPresent(*this, name, json);
    });
  }
}

void ConfigManager::LoadFiles(const std::function<std::filesystem::path(const std::string& name)>& fileOf) {
  for (const std::string& name : TableNames()) {
    const std::filesystem::path file = fileOf(name);
    try {
      const std::optional<std::string> json = ReadFile(file);
      if (!json) throw std::runtime_error("it is missing");
      TableLoader(*this).Load(name, *json);
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("the table {} in {} cannot be loaded: {}", name, file.string(), error.what()));
    }
  }
}

void ConfigManager::LoadFolder(const std::filesystem::path& folder) {
  LoadFiles([&folder](const std::string& name) { return folder / (name + ".json"); });
}

bool ConfigManager::LoadTable(std::string_view name, std::string_view json) {
  try {
    TableLoader(*this).Load(name, json);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Table {} cannot be loaded: {}", name, error.what());
    return false;
  }
}

std::vector<std::string> ConfigManager::TableNames() { return TableLoader::Names(); }

const std::string& ConfigManager::GetLanguageByKey(const std::string& key) const {
  return languageDataDict.At(key)->Zhcn;
}

// The name is folded, so that "ＡＤＭＩＮ" holds "admin"; the words are taken as the table writes them.
bool ConfigManager::IsPingbizi(std::string_view nowValue) const {
  const std::string text = FoldedForm(nowValue);
  // An empty word is skipped because it would be found in every text and so block every name.
  return std::ranges::none_of(PingbiziDataList, [&text](Row<cfg::Pingbizi> word) {
    return !word->des.empty() && text.find(word->des) != std::string::npos;
  });
}

// An Ids of 12.9 opens the gate at 12.
bool ConfigManager::IsGateOpen(int gateId, int reached) const {
  return reached >= Truncate(GetConfiguration(gateId)->Ids);
}

// Ids1 holds the amount at level 1 and Ids the growth per level. With 100 and 2.5, level 4 gives
// 107.5, cut to 107; a ceiling of 105 would make it 105.
int ConfigManager::GetMaxEnergy(int playerLevel) const {
  const Row<cfg::configuration> growth = ConfigurationDict.At(Tunable::kMaxEnergy);
  const float grown = ParseFloat(growth->Ids1) + growth->Ids * static_cast<float>(playerLevel - 1);
  return std::min(Truncate(grown), Truncate(ParseFloat(ConfigurationDict.At(Tunable::kEnergyCeiling)->Ids1)));
}

}  // namespace gw
