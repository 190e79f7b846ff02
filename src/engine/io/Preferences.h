#pragma once

#include <string>

namespace gw {

// Small settings by key, kept in the data folder in plain text: secrets belong in the CredentialStore. A key that is
// absent, or holds another type, gives the default. Changes are saved within a second, and when the application ends.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // Writes the changes now. A failure is logged.
  static void Save();
};

}  // namespace gw
