#pragma once

#include "proto/Arena.pb.h"
#include "screens/modes/ModeScreen.h"

// The slots and rows of the arena screen.
namespace gw {

class ArenaMapItem final : public Component {
 public:
  void Show(const pb::PlayerArenaMatchInfoPB& opponent);

  Ref<Button> FightBtn;
  Ref<Node> NoWinObj, WinObj, ModelRoot;
  Ref<Text> NameTxt, FightNumTxt;
  GW_FIELDS(FightBtn, NoWinObj, WinObj, ModelRoot, NameTxt, FightNumTxt)
};

// A medal for the first three places, and a title for the others.
class ArenaPlace final : public Component {
 public:
  void Show(int place, std::string_view title);

  std::vector<Ref<Node>> Medals;
  Ref<Text> RankTxt;
  GW_FIELDS(Medals, RankTxt)
};

class ArenaRankItem final : public Component {
 public:
  void Show(const pb::PlayerArenaInfoPB* entry, int place);

  Ref<Node> StyleObj1, StyleObj2;  // A filled row, and an empty one.
  Ref<ArenaPlace> Place;
  Ref<Text> NameTxt, FightNumTxt, ScoreTxt;
  GW_FIELDS(StyleObj1, StyleObj2, Place, NameTxt, FightNumTxt, ScoreTxt)
};

class ArenaRewardItem final : public Component {
 public:
  void Show(const cfg::Rankreward& row, int place);

  Ref<ArenaPlace> Place;
  std::vector<Ref<NormalItem>> normalItems;
  GW_FIELDS(Place, normalItems)
};

class ArenaReportItem final : public Component {
 public:
  void Show(const pb::PlayerArenaReportInfoPB& report);

  Ref<Node> SelectObj;
  Ref<Text> TimeTxt, ResultTxt;
  Ref<Button> SelectBtn;
  GW_FIELDS(SelectObj, TimeTxt, ResultTxt, SelectBtn)
};

}  // namespace gw
