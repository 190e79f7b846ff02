#pragma once

#include "screens/heroes/hero/HeroWidgets.h"

namespace gw {

// A career in the tree.
class UpgradeItem final : public Component {
 public:
  // Without an action it has no button and no marks.
  void Show(const cfg::Career& career, const pb::PlayerHeroData& hero, Action onTap = {});
  void SetSelected(bool isSelected);

  Ref<Text> CareerName;
  Ref<Node> ModelRoot, UnlockObj, CurObj, SelectObj1, SelectObj2, MaskImg;
  Ref<Button> SelectBtn;
  GW_FIELDS(CareerName, ModelRoot, UnlockObj, CurObj, SelectObj1, SelectObj2, MaskImg, SelectBtn)

 private:
  Task<> ShowModel(std::string address, bool isLearned);
};

// A soldier that a career unlocks.
struct UpgradeSoldierItem final : Component {
  Ref<Image> Img, CampImg;
  Ref<Text> NameTxt;
  Ref<Button> SelectBtn;
  GW_FIELDS(Img, CampImg, NameTxt, SelectBtn)
};

// A hero's career tree, and the transfer from one career to another.
class UpgradeBaseView final : public Component {
 public:
  void Show();

  Ref<Button> CloseBtn, ClosePopupBtn, OptBtn;
  // The trees with one road and with two.
  Ref<Node> RoadObj1, RoadObj2;
  std::vector<Ref<UpgradeItem>> RoadItemList1, RoadItemList2;
  // The chosen career.
  Ref<UpgradeItem> SelectItem;
  Ref<HeroSkillItem> SkillItem;
  Ref<UpgradeSoldierItem> SoldierItem;
  Ref<Node> SkillList, SoldierList, NoSkillsTxt, NoSoldiersTxt;
  // The popups.
  Ref<SoldierSheet> SoldierObj;
  Ref<SkillSheet> SkillObj;
  Ref<Node> OptStyleObj1, OptStyleObj2, DoneObj, DoneModelRoot;
  Ref<Button> OptStyleBtn1_1, OptStyleBtn1_2, OptStyleBtn2_1, OptStyleBtn2_2, DoneBtn;
  std::vector<Ref<Image>> OptItemImgs;
  std::vector<Ref<Text>> OptItemNumTxts, propTxts;
  Ref<Text> OptTipsTxt;
  std::vector<Ref<Node>> DoneUpObjList, DoneDownObjList;
  GW_FIELDS(CloseBtn, ClosePopupBtn, OptBtn, RoadObj1, RoadObj2, RoadItemList1, RoadItemList2, SelectItem, SkillItem,
            SoldierItem, SkillList, SoldierList, NoSkillsTxt, NoSoldiersTxt, SoldierObj, SkillObj, OptStyleObj1,
            OptStyleObj2, DoneObj, DoneModelRoot, OptStyleBtn1_1, OptStyleBtn1_2, OptStyleBtn2_1, OptStyleBtn2_2,
            DoneBtn, OptItemImgs, OptItemNumTxts, propTxts, OptTipsTxt, DoneUpObjList, DoneDownObjList)

 private:
  void OpenPopup(Node& popup);
  void ClosePopup();
  void ShowUpgradeList();
  void OnSelect(Row<cfg::Career> career, const Ref<UpgradeItem>& node);
  void ShowDetails();
  void AddSoldier(Row<cfg::Creature> soldier);
  void DecideTransfer();
  void AskForCost(const std::string& cost);
  Task<> Transfer(std::string cost);
  void ShowDone(const cfg::Career& before);

  Row<cfg::Career> SelectCareer;
};

}  // namespace gw
