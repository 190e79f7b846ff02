#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"
#include "screens/modes/campaign/CampaignLevel.h"

namespace gw {

// A level's marker on the map.
class DungeonsMapItem final : public Component {
 public:
  void Show(const CampaignLevel& level);

  Ref<Button> SelectBtn;
  Ref<Text> DungeonsText;
  Ref<Node> FightObj, StarObjRoot, StarObj, DungeonsImg, DungeonsGrayImg;
  GW_FIELDS(SelectBtn, DungeonsText, FightObj, StarObjRoot, StarObj, DungeonsImg, DungeonsGrayImg)
};

// The campaign's map: one chapter at a time, on the normal or the difficult tab.
class DungeonsMapView final : public Component {
 public:
  // Opens at the chapter that the player has reached.
  void Show();
  void ShowRes();
  void ShowFormationTips();
  // The tutorial's step after the line-up.
  void PointAtLevel();

  Ref<Text> GoldText, GemText, PieceText, EnergyText, TitleText;
  Ref<Button> EnergyBtn, HeroBtn, FormatBtn, TowerBtn, TechBtn, LeftBtn, RightBtn, NormalBtn, DiffBtn;
  Ref<Node> NormalSelectImg, DiffSelectImg, DiffLockImg, FormatTipsObj, GuideBtn, GuideObj;
  Ref<Image> ChapterBg;
  std::vector<Ref<DungeonsMapItem>> DungeonsMapItemList;
  GW_FIELDS(GoldText, GemText, PieceText, EnergyText, TitleText, EnergyBtn, HeroBtn, FormatBtn, TowerBtn, TechBtn,
            LeftBtn, RightBtn, NormalBtn, DiffBtn, NormalSelectImg, DiffSelectImg, DiffLockImg, FormatTipsObj, GuideBtn,
            GuideObj, ChapterBg, DungeonsMapItemList)

 private:
  void InitData();
  void ShowBtn();
  void SelectTab(CampaignTab tab);
  void ShowChapter(int chapter);
  Task<> ShowPicture(std::string address);
  CampaignLevel LevelAt(Row<cfg::Migong> row, int slot) const;
  void RefreshGuide();

  CampaignTab curSelectType = CampaignTab::Normal;  // It stays from one opening to the next.
  int curSelectChapter = 1;
  int maxLevel = 0;                                       // The tab's level to fight next.
  std::vector<std::string> threeStarPassList, awardList;  // An entry for each level of the campaign.
};

}  // namespace gw
