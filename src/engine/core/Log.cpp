/*
 * Sends a message to standard error if its type reaches the console level, and then to the
 * listeners of the thread that wrote it. The level is shared by all threads but the listeners are
 * not, so a Subscription has to end on the thread that made it.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <atomic>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Enums.h"

namespace gw {
namespace {

std::atomic<LogType> consoleLevel = LogType::Exception;
thread_local std::vector<Log::Listener*> listeners;

}  // namespace

void Log::Exception(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    Write(LogType::Exception, exception.what(), TypeName(typeid(exception)));
  } catch (...) {
    Write(LogType::Exception, "unknown exception");
  }
}

void Log::Write(LogType type, std::string_view message, std::string_view trace) {
  if (type >= consoleLevel) WriteWhole(STDERR_FILENO, fmt::format("{}: {}\n", EnumName(type), message));
  // Goes by index because a listener may subscribe another, and the vector may then move its
  // elements.
  for (size_t i = 0; i < listeners.size(); ++i) (*listeners[i])(type, message, trace);
}

void Log::SetConsoleLevel(LogType type) { consoleLevel = type; }

// The list holds the address of this member, so the object must stay where it is while subscribed.
Log::Subscription::Subscription(Listener listener) : listener_(std::move(listener)) { listeners.push_back(&listener_); }

Log::Subscription::~Subscription() { std::erase(listeners, &listener_); }

}  // namespace gw
