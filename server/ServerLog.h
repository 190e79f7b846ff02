#pragma once

#include <fmt/format.h>

#include <unistd.h>

namespace gw::server {

// Writes one line, formatted and ended here, whole to `descriptor`. A line that cannot be written (a full disk, a pipe
// whose reader has gone, a descriptor that is closed) is dropped: the server goes on, and the write raises no signal.
void WriteLine(int descriptor, fmt::string_view format, fmt::format_args args) noexcept;

// The server's log, on standard error.
template <class... Args>
void WriteLog(fmt::format_string<Args...> format, Args&&... args) noexcept {
  WriteLine(STDERR_FILENO, format, fmt::make_format_args(args...));
}

// What the operator, or a program that started the server, reads on standard output.
template <class... Args>
void WriteOut(fmt::format_string<Args...> format, Args&&... args) noexcept {
  WriteLine(STDOUT_FILENO, format, fmt::make_format_args(args...));
}

}  // namespace gw::server
