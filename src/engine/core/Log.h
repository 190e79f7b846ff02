#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace gw {

// `Error` is also used for events of normal play. `Exception` always means a fault in the code or the content.
enum class LogType { Log, Warning, Error, Exception };

class Log {
 public:
  using Listener = std::function<void(LogType type, std::string_view message, std::string_view trace)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  // Reports a caught exception, by default the one being handled.
  static void Exception(std::exception_ptr failure = std::current_exception());
  static void Write(LogType type, std::string_view message, std::string_view trace = {});

  // Messages of at least this type go to the console. At first that is `Exception`.
  static void SetConsoleLevel(LogType type);

  // Hears the messages of the creating thread for as long as it lives.
  class Subscription {
   public:
    explicit Subscription(Listener listener);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

   private:
    Listener listener_;
  };
};

// Runs `action`; a failure is logged and ends only that action.
template <class Action>
void Guarded(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    Log::Exception();
  }
}

}  // namespace gw
