#pragma once

#include <map>

#include "screens/heroes/hero/HeroWidgets.h"
#include "ui/cells/HeroHead.h"
#include "ui/cells/NormalItem.h"

// The tabs and popups of the hero screen, which redraw one another. Those for equipment are in HeroEquipView.h.
namespace gw {

class HeroInfoView final : public HeroPart {
 public:
  Ref<HeroSummary> Summary;
  Ref<Text> ExpTxt;
  Ref<Image> LvlProgressImg;
  Ref<Button> OptBtn;
  Ref<Node> FingerObj;
  std::vector<Ref<Node>> SkillSelectImgs;
  GW_FIELDS(Summary, ExpTxt, LvlProgressImg, OptBtn, FingerObj, SkillSelectImgs)

 private:
  void Draw() override;
  void ShowTips();
  void MarkSlot(int slot);
};

// The three skill slots and the skills that can go into them.
class HeroSkillView final : public HeroPart {
 public:
  void Hide() override;
  // `index` is the slot that holds the skill. The buttons and the frame come only with a `cell` to frame.
  void ShowDetails(int skillId, std::optional<int> index, Ref<HeroSkillItem> cell);

  Ref<Button> ConfirmBtn, CloseBtn, LoadBtn, UnLoadBtn, CloseDetailsBtn;
  Ref<Node> SkillDetailsObj, SkillList, CurSelectObj;
  Ref<SkillSheet> Details;
  std::vector<Ref<HeroSkillItem>> Slots;
  Ref<HeroSkillItem> SampleSkill;
  GW_FIELDS(ConfirmBtn, CloseBtn, LoadBtn, UnLoadBtn, CloseDetailsBtn, SkillDetailsObj, SkillList, CurSelectObj,
            Details, Slots, SampleSkill)

 private:
  void Draw() override;
  void HideDetails();
  void Load(int skillId);
  Task<> ChangeSkill(int skillId, int slot);
};

class HeroLvlupView final : public HeroPart {
 public:
  Ref<Button> CloseBtn, ResetBtn, LvlUpBtn, OnekeyLvlupBtn;
  Ref<Text> NameTxt, LvlTxt, ExpTxt;
  std::vector<Ref<NormalItem>> ItemList;
  Ref<Node> ModelRoot, ModelEffectRoot;
  Ref<Image> LvlProgressImg;
  GW_FIELDS(CloseBtn, ResetBtn, LvlUpBtn, OnekeyLvlupBtn, NameTxt, LvlTxt, ExpTxt, ItemList, ModelRoot, ModelEffectRoot,
            LvlProgressImg)

 private:
  void OnEnable() override { ModelEffectRoot->SetActive(false); }
  void Draw() override;
  void LevelUp(pb::HeroUpLevelType how);
  void AskToReset();
  Task<> ChangeLevel(pb::HeroUpLevelType how, std::string success);
};

// The base of the rank-up tab and of its result.
class HeroRankPart : public HeroPart {
 public:
  // By the career's number of ranks: the group of marks, and the parent of those that light up.
  std::vector<Ref<Node>> StarTypeObjList, StarObjList;
  Ref<HeroStatLines> Stats;
  Ref<Node> UnlockObj1, UnlockObj2, UnlockObj3;  // A skill, a soldier, a proficiency.
  Ref<HeroSkillItem> UnlockSkill;
  Ref<Text> UnlockNameTxt, UnlockDescTxt, UnlockSoldierNameTxt;
  Ref<Image> UnlockSoldierImg;
  GW_FIELDS(StarTypeObjList, StarObjList, Stats, UnlockObj1, UnlockObj2, UnlockObj3, UnlockSkill, UnlockNameTxt,
            UnlockDescTxt, UnlockSoldierNameTxt, UnlockSoldierImg)

 protected:
  static Row<cfg::CareerLv> CurCareerLv();
  // None at the last rank.
  static Row<cfg::CareerLv> NextCareerLv();
  void ShowMarks(const cfg::CareerLv& rank);
  void ShowUnlock(const cfg::CareerLv& rank);
};

class HeroUpgradeView final : public HeroRankPart {
 public:
  Ref<Text> NameTxt, CurTxt, NextTxt, CurTxt2, LevelTxt;
  Ref<Node> NameObj1, NameObj2, UnlockObj, ItemObj, MaxObj;
  std::vector<Ref<NormalItem>> ItemList;
  Ref<Button> OptBtn, MaxOptBtn;
  GW_FIELDS_AFTER(HeroRankPart, NameTxt, CurTxt, NextTxt, CurTxt2, LevelTxt, NameObj1, NameObj2, UnlockObj, ItemObj,
                  MaxObj, ItemList, OptBtn, MaxOptBtn)

 private:
  void Draw() override;
  void ShowTitle(int rank, bool isMax);
  void ShowItem(const cfg::CareerLv& rank, bool isMax);
  Task<> RankUp(bool canPay);
};

class HeroUpgradeTipsView final : public HeroRankPart {
 public:
  std::vector<Ref<Node>> UnlockPropObjList;
  std::vector<Ref<Text>> UnlockPropTxts;
  Ref<Button> CloseBtn;
  GW_FIELDS_AFTER(HeroRankPart, UnlockPropObjList, UnlockPropTxts, CloseBtn)

 private:
  void Draw() override;
};

// Star-up.
class HeroBreakView final : public HeroPart {
 public:
  Ref<Button> CloseBtn, AddBtn, BreakBtn;
  Ref<HeroHead> Head;
  Ref<Text> NameTxt, StarPropTxt, ItemNumTxt;
  Ref<Node> StarObjList1, StarObjList2, PropObjList;
  std::vector<Ref<Image>> StarImgList;
  std::vector<Ref<Node>> UpObjList, SelectObjList;
  std::vector<Ref<Button>> StarBtnList;
  std::vector<Ref<Text>> PropDescTxt;
  Ref<Image> ItemBgImg, ItemBorderImg, ItemImg;
  GW_FIELDS(CloseBtn, AddBtn, BreakBtn, Head, NameTxt, StarPropTxt, ItemNumTxt, StarObjList1, StarObjList2, PropObjList,
            StarImgList, UpObjList, SelectObjList, StarBtnList, PropDescTxt, ItemBgImg, ItemBorderImg, ItemImg)

 private:
  void Draw() override;
  void ShowStages();
  void SelectStar(int stage);
  void ShowItem();
  Task<> StarUp(bool canPay);
};

class HeroBreakTipsView final : public HeroPart {
 public:
  Ref<Button> CloseBtn;
  // Before and after.
  Ref<HeroHead> Head1, Head2;
  Ref<HeroSkillItem> Skill1, Skill2;
  Ref<Text> PropTxt;
  GW_FIELDS(CloseBtn, Head1, Head2, Skill1, Skill2, PropTxt)

 private:
  void Draw() override;
};

class HeroSoldierItem;

class HeroSoldierView final : public HeroPart {
 public:
  Task<> OptBtnClick(int soldierId);

  Ref<SoldierSheet> Soldier;
  std::vector<Ref<Node>> LvlImgObjList;
  Ref<Text> TargetTxt, CostTxt;
  Ref<HeroSoldierItem> SampleSoldier;
  Ref<Node> SoldierList;
  GW_FIELDS(Soldier, LvlImgObjList, TargetTxt, CostTxt, SampleSoldier, SoldierList)

  int selectSoldierId = 0;  // The kind that is looked at; 0 is the hero's own.

 private:
  void Draw() override;
};

class HeroSoldierItem final : public Component {
 public:
  void Show(Ref<HeroSoldierView> view, const cfg::Creature& soldier, bool isUnlocked);

  Ref<Image> Img, CampImg;
  Ref<Text> NameTxt;
  Ref<Node> SelectImg, CurSelectImg, GrayImg;
  Ref<Button> SelectBtn, OptBtn;
  GW_FIELDS(Img, CampImg, NameTxt, SelectImg, CurSelectImg, GrayImg, SelectBtn, OptBtn)
};

// Turns the fragments of heroes with six stars into soul stones.
class HeroDecomposView final : public HeroPart {
 public:
  void OnItemClick(ItemRecord itemData);

  Ref<Text> ItemNumTxt;
  Ref<Button> CloseBtn, SelectBtn, OptBtn;
  Ref<Node> ItemList;
  Ref<NormalItem> HeroNormalItem;
  GW_FIELDS(ItemNumTxt, CloseBtn, SelectBtn, OptBtn, ItemList, HeroNormalItem)

 private:
  void Draw() override;
  void AddCell(const ItemRecord& stack);
  void ShowItemNum();
  Task<> Salvage();

  OrderedMap<int64_t, int64_t> SelectDic;  // The picked stacks' yields, by unique id.
  std::vector<Ref<NormalItem>> normalItems;
};

}  // namespace gw
