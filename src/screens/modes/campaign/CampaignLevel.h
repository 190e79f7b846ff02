#pragma once

#include <string>

#include "config/Kinds.h"
#include "config/Records.h"
#include "config/Row.h"

namespace gw {

enum class CampaignTab { Normal, Difficult };
enum class LevelStyle { Cleared, Current, Locked };

inline FormationType LineUpOf(CampaignTab tab) {
  return tab == CampaignTab::Normal ? FormationType::Pve : FormationType::pveDiff;
}

// A level, and how far the player has come with it on one tab.
struct CampaignLevel {
  Row<cfg::Migong> row;
  CampaignTab tab = CampaignTab::Normal;
  LevelStyle style = LevelStyle::Locked;
  int starNum = 0;       // See SplitUtil::DecodeStarNum.
  std::string awardStr;  // "1:0:0": which of its chests have been won.
};

}  // namespace gw
