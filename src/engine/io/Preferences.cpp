/*
 * Holds the settings as one JSON object in memory, read when PreferenceFile is made and written
 * back whole by Save. Set compares the new value with the stored one and calls SaveSoon only for a
 * real change. SaveSoon waits a second, so that a burst of changes shares one write; an explicit
 * Save or the destructor writes what is still unsaved.
 */
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Wait.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"

namespace gw {
namespace {

using Json = nlohmann::json;

struct PreferenceFile : Singleton<PreferenceFile> {
  PreferenceFile() {
    const auto text = ReadFile(path);
    if (!text) return;
    // With exceptions off, malformed text gives a discarded value. That is no object, so it takes
    // the same path as valid JSON of another kind, such as a list.
    Json stored = Json::parse(*text, nullptr, false);
    if (stored.is_object()) {
      values = std::move(stored);
      return;
    }
    const std::string aside = path.string() + ".damaged";
    std::error_code ignored;
    // Moved away now, because the next save would overwrite it. A failed rename is ignored, and
    // the settings start empty either way.
    std::filesystem::rename(path, aside, ignored);
    Log::Warning("The preferences were damaged and are set aside as {}", aside);
  }

  ~PreferenceFile() override { Save(); }

  void Set(const std::string& key, Json value) {
    Json& stored = values[key];
    // JSON holds 1 and 1.0 equal, but the getters tell them apart, so a change from integer to
    // float must be saved too. A new key starts as null, which differs from any number or string.
    if (stored != value || stored.is_number_float() != value.is_number_float()) SaveSoon();
    stored = std::move(value);
  }

  Task<> SaveSoon() {
    changed = true;
    // While a save is due, further changes only set `changed`, and the waiting call writes them
    // all.
    if (std::exchange(isSaveDue, true)) co_return;
    co_await WaitUnscaledSeconds(1);
    isSaveDue = false;
    Save();
  }

  // The type is tested before the conversion, so nothing is converted: a stored 1.5 gives GetInt
  // its fallback, and a stored integer 3 gives GetFloat its own.
  template <class Value>
  Value Get(const std::string& key, bool (Json::*hasType)() const noexcept, const Value& fallback) const {
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->get<Value>() : fallback;
  }

  void Save() {
    if (!changed) return;
    try {
      // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and nothing
      // could be saved.
      WriteFileAtomically(path, values.dump(2, ' ', false, Json::error_handler_t::replace));
      changed = false;
    } catch (const std::exception& failure) {
      Log::Error("The preferences could not be saved: {}", failure.what());
    }
  }

  std::filesystem::path path = Application::DataFolder() / "preferences.json";
  Json values = Json::object();
  bool changed = false;  // It stays set after a failed save, so that the next one tries again.
  bool isSaveDue = false;
};

PreferenceFile& File() { return PreferenceFile::Instance(); }

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
  return File().Get(key, &Json::is_number_integer, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  return File().Get(key, &Json::is_number_float, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return File().Get(key, &Json::is_string, fallback);
}

void Preferences::SetInt(const std::string& key, int value) { File().Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { File().Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { File().Set(key, value); }

void Preferences::Save() { File().Save(); }

}  // namespace gw
