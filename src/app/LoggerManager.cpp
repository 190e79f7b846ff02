/*
 * Collects log messages that contain TAG in a queue and appends them to a file in batches. Init
 * settles the path, creates its folder and subscribes to the log; HandleLog then filters and
 * formats each message, and WriteLocal empties the queue once maxCount is reached and again on
 * quit.
 */
#include "app/LoggerManager.h"

#include <cstring>
#include <fstream>

#include "app/DebugWrapper.h"
#include "engine/core/Numbers.h"
#include "engine/io/Application.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(LoggerManager)

void LoggerManager::Init() {
  fileLogPath_ = saveLogPath.empty() ? Application::DataFolder().string() + "/LogSaveFiles/_Log.txt" : saveLogPath;
  std::error_code ignored;
  std::filesystem::create_directories(fileLogPath_.parent_path(), ignored);
  // Nothing has been queued yet, so this only opens the file in append mode, which creates it if
  // it is absent.
  WriteLocal();
  subscription_.emplace([this](LogType type, auto message, auto trace) { HandleLog(message, trace, type); });
  // Comes after the subscription, so with the default TAG and path this line qualifies for the
  // file itself: "LogSaveFiles" contains "Log".
  if (isDebug) DebugWrapper::Log("初始化日志文件成功，日志保存路径为 : " + fileLogPath_.string());
}

void LoggerManager::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  if (logString.find(TAG) == logString.npos) return;
  std::string stack;
  for (const std::string& line : Split(stackTrace, '\n')) stack += "      " + line + "\n";
  queueLogs_.push_back(fmt::format("{0} : {1}\r\n{2}  {3}", EnumName(type), logString, stack, "\n"));
  // With maxCount 1 each accepted message is written at once; with 10, nine wait in memory until
  // the tenth arrives.
  if (Count(queueLogs_) >= maxCount) WriteLocal();
}

// A file that cannot be written must not fail whoever logged: the entry at hand is lost, and the rest wait.
void LoggerManager::WriteLocal() {
  std::ofstream file(fileLogPath_, std::ios::app | std::ios::binary);
  while (!queueLogs_.empty()) {
    // The flush makes a failed write show in the check below, before another entry is taken from
    // the queue.
    file << queueLogs_.front() << std::flush;
    queueLogs_.pop_front();
    if (!file) return;
  }
}

std::string LoggerManager::ReadLogFile() const {
  std::ifstream file(fileLogPath_, std::ios::binary);
  if (!file) return std::string("日志文件读取错误:") + std::strerror(errno);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace gw
