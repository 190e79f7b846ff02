#pragma once

#include "config/Records.h"
#include "config/Row.h"
#include "engine/core/Signal.h"

// The chain of guiding goals, which both the hall and the campaign show.
namespace gw {

class KeySet;

// Whether a tutorial or building step is among those recorded as done.
bool IsHallStepDone(int step);

// None once the chain has ended.
Row<cfg::MissionLeader> CurrentLeaderGoal();
bool IsLeaderGoalReached(const cfg::MissionLeader& goal);

// Draws the current goal into the widgets of the piece `MissionLeaderDetails`. Its claim and its shortcut end with
// `close`.
void ShowLeaderGoalDetails(const KeySet& widgets, Action close);

}  // namespace gw
