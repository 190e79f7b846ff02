#pragma once

#include "tests/support/Play.h"

namespace gw {

class BattleMainUI;

// Plays battles as a sensible player would. It reads the game's state freely, but acts only by taps and drags.
class AutoPlayer : public Play {
 protected:
  // From the hall, without the mode's own screen. A hard level is always fought as though for the first time.
  void EnterLevel(int levelId, bool isHard = false);

  // Until the victory or the defeat screen is shown; gives whether the battle was won.
  bool PlayToTheEnd(float maxSeconds = 600);
  // Plays until `condition` holds, and gives whether it did before the battle or the time ended.
  bool PlayUntil(const std::function<bool()>& condition, float maxSeconds = 600);
  // Waits for the tutorial's finger, and taps what it points at.
  void FollowFinger();
  // Rewards, new levels and offers pop up whenever they are due.
  void DismissPopups();

  // Drags the map until the point is in the clear, and gives where it is then.
  Vec2 BringIntoView(Vec3 point);
  // Taps a building or a slot, after dragging the map until it is in the clear.
  void TapInWorld(const Ref<Node>& thing);
  // Opens the ring on `site` and buys that option. Gives false if it is locked or too dear.
  bool Buy(const Ref<Node>& site, std::string_view option);
  // Takes the first card of every open skill pick.
  void PickSkills();

  static BattleMainUI& Hud();
  static Ref<Node> MainCity();
  static int Gold();
  bool IsOver();

 private:
  void TakeTurn();
  bool CallTroops();
  void Develop();
  void MeetTheEnemy();

  int turn_ = 0;
};

}  // namespace gw
