#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"
#include "screens/modes/campaign/CampaignLevel.h"

namespace gw {

struct Award;

// One reward of a level, ticked once it has been obtained.
class DungeonsRewardItem final : public Component {
 public:
  void Show(int itemId, int itemNum, bool isObtained);

  Ref<Image> Img, ImgBg, ImgBorder;
  Ref<Text> NumTxt;
  Ref<Node> StateObj;
  GW_FIELDS(Img, ImgBg, ImgBorder, NumTxt, StateObj)
};

// The level panel: what a level costs and gives, and the buttons to fight or sweep it.
class DungeonsOptView final : public Component {
 public:
  void Show(CampaignLevel shown);
  void RefreshEnergy();

  Ref<Text> TitleTxt, TitleTxt1, LvlTxt;
  std::vector<Ref<Node>> StarObjList;
  std::vector<Ref<Text>> EnergyTxtList;
  Ref<Button> CloseBtn, FightBtn1, FightBtn2, SweepBtn;
  Ref<Node> StyleObj1, StyleObj2, RewardList1, RewardList2, RewardList3, PosObj1, PosObj2;
  Ref<DungeonsRewardItem> RewardItem;
  Ref<Image> SceneImg;
  GW_FIELDS(TitleTxt, TitleTxt1, LvlTxt, StarObjList, EnergyTxtList, CloseBtn, FightBtn1, FightBtn2, SweepBtn,
            StyleObj1, StyleObj2, RewardList1, RewardList2, RewardList3, PosObj1, PosObj2, RewardItem, SceneImg)

 private:
  void ShowInfo();
  void ShowItem();
  void ShowChests();
  void AddReward(const Ref<Node>& row, const Award& reward, bool isObtained);
  void ShowStyle();
  void ShowLvl();
  void ShowBtn();
  int NeedLvl() const;
  // Offers more energy when there is too little.
  bool CheckEnergy();
  void Fight();
  void SetBeginMigongData();
  void Sweep();

  CampaignLevel level;
};

}  // namespace gw
