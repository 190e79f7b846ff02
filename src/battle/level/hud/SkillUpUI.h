#pragma once

#include "battle/level/hud/SkillPickUI.h"

namespace gw {

class Text;

// The skill pick that a hero earns with each battle level. Heroes take their turns from a queue.
class SkillUpUI : public SkillPickUI {
 public:
  // With `isShowUI`, a popup that is not open opens when this hero is the only one waiting.
  void QueueShow(int heroId, bool isShowUI);

  Ref<Text> lbLearnTimes;
  GW_FIELDS_AFTER(SkillPickUI, lbLearnTimes)

 private:
  void LoopShow();
  void SetShow();
  void Learn(const cfg::Skills& skill) override;
  void CheckLearnTimes() override { LoopShow(); }

  int heroId_ = 0;
  std::vector<int> queueShowList_;
};

}  // namespace gw
