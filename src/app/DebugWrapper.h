/*
 * Puts the local time in front of a message and hands it to the engine's log; the three public
 * calls differ only in the LogType they pass to Write. The message goes in as a format argument,
 * so braces inside it are not read as fields by this formatting.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gw {

// Logs with the local time in front.
class DebugWrapper {
 public:
  static void Log(std::string_view info) { Write(LogType::Log, info); }
  static void LogWarning(std::string_view info) { Write(LogType::Warning, info); }
  static void LogError(std::string_view info) { Write(LogType::Error, info); }

  static std::string TimeFormat(const DateTime& now) { return now.Format("yyyy-MM-dd HH:mm:ss:ffff"); }
  static std::string TimeDay(const DateTime& now) { return now.Format("yyyy-MM-dd"); }

 private:
  static void Write(LogType type, std::string_view info) {
    gw::Log::Write(type, fmt::format("{}  : {}", TimeFormat(Time::LocalNow()), info));
  }
};

}  // namespace gw
