#pragma once

#include <csignal>

namespace gw {

// SIGINT and SIGTERM: a terminal's Ctrl-C, and `kill` or the end of a desktop session. Left to their default action
// they would end the program wherever it is, in the middle of the destructors that take the data folder's lock away;
// so both programs block them in every thread, from before the first one starts to the end, and take them as a request
// to stop. One that the program was started with ignored stays ignored.

// Blocks them in the calling thread, and so in every thread that it starts afterwards. Called in `main` before any
// thread starts, and never undone.
void BlockStopSignals();

// Whether one of them has come since the last call; takes it. Never waits.
bool TakeStopSignal();

// Waits until one of them comes.
void WaitForStopSignal();

// The calling thread's mask without them, for a program that it starts: the hold is this program's own.
sigset_t MaskWithoutStopSignals();

}  // namespace gw
