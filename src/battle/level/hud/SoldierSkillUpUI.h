#pragma once

#include "battle/level/hud/SkillPickUI.h"

namespace gw {

// The skill pick for all soldiers that a completed soldier task grants. Closing it moves on to the next task.
class SoldierSkillUpUI : public SkillPickUI {
 public:
  // Opens the pick once the pointer is up and the build ring is closed.
  void SetShow();

 private:
  void Open();
  void Learn(const cfg::Skills& skill) override;
  void CheckLearnTimes() override { OnBtnCloseClick(); }
  void OnBtnCloseClick() override;
};

}  // namespace gw
