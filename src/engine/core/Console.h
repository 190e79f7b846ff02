#pragma once

#include <string_view>

namespace gw {

// Writes `text` whole to `descriptor`, retrying a write cut short. Text that cannot be written (a full disk, a pipe
// whose reader has gone, a descriptor that is closed) is dropped: the caller goes on, and the write raises no signal,
// whatever the program has made of SIGPIPE. Keeps errno.
void WriteWhole(int descriptor, std::string_view text) noexcept;

// Opens /dev/null on each of standard input, output and error that is closed, so that no file opened later takes its
// number and gets the log written into it. Called first thing in `main`, before any thread starts.
void OpenStandardDescriptors() noexcept;

}  // namespace gw
