#pragma once

namespace gw {

enum class Elementala;

// A special strike that follows a unit's physical hits. It is off while `skillBase` is below 1.
struct effectBuff {
  int skillBase = 0;
  int skillFactor = 0;  // Percent of the attacker's Ap.
  Elementala magicSys{};

  // The ice strike's slow.
  int hitPercent = 0;
  int buffId = 0;  // The BuffType whose template it shows.
  int dur = 0;     // Seconds.
  int buffBase1 = 0;
};

// A timed status that a unit's hits may inflict: a value of StatusC::myBuffDict.
struct BuffInfo {
  int buffid = 0;
  int buffDuration = 0;  // Seconds.
  int buffPercent = 0;
  int buffValue = 0;
  int buffValue2 = 0;
};

}  // namespace gw
