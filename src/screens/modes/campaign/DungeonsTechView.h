#pragma once

#include "config/Records.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace gw {

// One research in the tree.
class DungeonsTechItem final : public Component {
 public:
  void Show(Row<cfg::Science> science);

  Ref<Button> SelectBtn;
  Ref<Image> IconImg, IconBorderImg;
  Ref<Text> LvlTxt, NameTxt;
  std::vector<Ref<Image>> UnlockObj;  // The links to what it unlocks.
  GW_FIELDS(SelectBtn, IconImg, IconBorderImg, LvlTxt, NameTxt, UnlockObj)
};

// The research tree, whose bonuses apply in campaign battles.
class DungeonsTechView final : public Component {
 public:
  void Show();

  Ref<Button> CloseBtn, ResetBtn, DoneBtn;
  Ref<Text> TechTxt;
  std::vector<Ref<DungeonsTechItem>> TechList;  // In the table's order.
  GW_FIELDS(CloseBtn, ResetBtn, DoneBtn, TechTxt, TechList)

 private:
  Task<> Reset();
};

// The details of one research, and its level-up.
class DungeonsTechOptView final : public Component {
 public:
  void Show(Row<cfg::Science> shown);

  Ref<Text> NameTxt, LvlTxt, DescTxt, PointTxt;
  std::vector<Ref<Text>> UnlockTxt;
  Ref<Node> PointObj;
  Ref<Image> IconImg;
  Ref<Button> CloseBtn, LvlBtn;
  GW_FIELDS(NameTxt, LvlTxt, DescTxt, PointTxt, UnlockTxt, PointObj, IconImg, CloseBtn, LvlBtn)

 private:
  void ShowPrerequisites();
  Task<> LevelUp();

  Row<cfg::Science> science;
  bool waitLvlDone = false;
};

}  // namespace gw
