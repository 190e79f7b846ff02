#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace gw {

// Appends the log messages that contain a tag to a file. It hears the main thread only, so it needs no lock.
class LoggerManager final : public Component {
 public:
  // The whole file, or why it cannot be read.
  std::string ReadLogFile() const;

  std::string TAG = "Log";  // Empty lets every message through.
  std::string saveLogPath;  // Empty: in the data folder.
  bool isDebug = true;
  int maxCount = 1;  // So many entries gather before they are written.
  GW_FIELDS(TAG, saveLogPath, isDebug, maxCount)

 private:
  void Awake() override { Init(); }
  void OnApplicationQuit() override { WriteLocal(); }

  void Init();
  void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
  void WriteLocal();

  std::filesystem::path fileLogPath_;
  std::deque<std::string> queueLogs_;
  std::optional<Log::Subscription> subscription_;
};

}  // namespace gw
