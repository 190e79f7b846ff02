/*
 * Damages valid samples at random and feeds them to every reader, then to a running client as
 * server messages, which must afterwards still be able to log in.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "tests/soak/Readers.h"
#include "tests/soak/Soak.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

// Any position up to the end suits all four edits, even in an empty string. The third repeats a
// piece in place: "abcd" at 1 with length 2 becomes "abcbcd".
std::string Mutated(std::string bytes, RandomSource& dice) {
  for (int changes = dice.Range(0, 4); changes > 0; --changes) {
    const int at = dice.Range(0, Count(bytes));
    const auto any = static_cast<char>(dice.Range(0, 256));
    switch (dice.Range(0, 4)) {
      case 0: bytes.insert(at, 1, any); break;
      case 1: bytes.erase(at, 1); break;
      case 2: bytes.insert(at, bytes.substr(at, dice.Range(1, 9))); break;
      default: bytes.replace(at, 1, 1, any);
    }
  }
  return bytes;
}

using HostileInputSoak = Play;

// The fuzzer does the same with more cunning.
TEST_F(HostileInputSoak, NoReaderCrashesOnDamagedInput) {
  RandomSource dice;
  for (const Reader& reader : AllReaders()) {
    for (int run = 0; run < Soak::Length(500, 5000); ++run) {
      Feed(reader, Mutated(reader.samples[run % reader.samples.size()], dice));
    }
  }
  TakeExceptions();
}

TEST_F(HostileInputSoak, TheClientSurvivesAnyMessageFromTheServer) {
  expectsReconnect = true;
  EnterHall();
  RandomSource dice;
  const std::vector<Reader> readers = AllReaders();
  for (const std::string& frame : readers.front().samples) {
    // The first reader's samples must be whole frames of at least four bytes. Only the body is
    // damaged; bytes 2 and 3 keep their number, low byte first.
    server.Game().Broadcast(pb::WriteFrame(static_cast<uint8_t>(frame[2]) | static_cast<uint8_t>(frame[3]) << 8,
                                           Mutated(frame.substr(4), dice)));
    Step(2);
  }
  TakeExceptions();
  Relaunch();
  LogIn();
  EXPECT_TRUE(IsShown("MainPanel"));
}

}  // namespace
}  // namespace gw
