#pragma once

#include "config/SoldierResearch.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Research.pb.h"
#include "ui/cells/NormalItem.h"

namespace gw {

// SoldierAdd::Type2.
inline constexpr int kAttributeNode = 1, kSoldierNode = 2;

// The locks as they stand for the player.
SoldierResearch OwnSoldierResearch();
// "Lv:3/10".
std::string LevelTextOf(const cfg::SoldierAdd& node);
Task<> ShowSoldierOf(Row<cfg::SoldierAdd> node, Ref<Node> slot, std::string clip);

// One node of soldier research: what it gives now and next, its costs and conditions, and the button that raises it.
class SoldierTechInfoView final : public Component {
 public:
  void Show(Row<cfg::SoldierAdd> row);
  void RefreshShow();
  void TechLevelUp(const pb::PlayerSoldierTech& record);

  Ref<Button> closeInfoBtn, updateBtn;
  Ref<Node> techIconParent, spineRoot, lvUpEffect;
  Ref<Image> techIcon;
  Ref<Text> techName, techLv, lvUpEffectText;
  // One of these three is shown: at level 0, on the way, and at the top.
  Ref<Node> firstAtiveRoot, updateRoot, maxRoot;
  Ref<Text> curLvDesc2, curLvDesc, nextLvDesc, curLvDesc1;
  Ref<Node> costPanel, costGoldPanel;
  Ref<Text> costGold;
  std::vector<Ref<NormalItem>> costItems;
  std::vector<Ref<Node>> condItems;
  GW_FIELDS(closeInfoBtn, updateBtn, techIconParent, spineRoot, lvUpEffect, techIcon, techName, techLv, lvUpEffectText,
            firstAtiveRoot, updateRoot, maxRoot, curLvDesc2, curLvDesc, nextLvDesc, curLvDesc1, costPanel,
            costGoldPanel, costGold, costItems, condItems)

 private:
  void ShowCosts(const std::string& cost) const;
  void ShowConditions() const;
  Task<> ShowBanner();
  void HideBanner() const;

  Row<cfg::SoldierAdd> soldierAdd;
  Task<> banner_;
};

}  // namespace gw
