#pragma once

#include "config/Records.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace gw {

// A kind of tower, in the list or in a slot.
class DungeonsTowerItem final : public Component {
 public:
  void Show(Row<cfg::FightUp> kind, bool isUsed, bool isLocked, Action onTap);
  void ShowEmpty();

  Ref<Button> SelectBtn;
  Ref<Image> IconImg;
  Ref<Node> UnlockObj, SelectObj, UsedObj, EmptyObj;  // The lock; the frame; the mark; all that an empty slot hides.
  GW_FIELDS(SelectBtn, IconImg, UnlockObj, SelectObj, UsedObj, EmptyObj)

  Row<cfg::FightUp> fightUp;
};

// Chooses the six buildings that battles offer on an empty site.
class DungeonsTowerView final : public Component {
 public:
  void Show();

  Ref<Button> CloseBtn, OptBtn1, OptBtn2, OptBtn3;  // Close; place; placed already; locked.
  Ref<DungeonsTowerItem> TowerItem;
  std::vector<Ref<DungeonsTowerItem>> CurTowerList;
  Ref<Text> DescTxt, CostTxt, LvlTxt, LockTxt;
  Ref<Node> TowerList, SpineRoot, MaskObj;  // The mask shows while the player chooses a slot to replace.
  GW_FIELDS(CloseBtn, OptBtn1, OptBtn2, OptBtn3, TowerItem, CurTowerList, DescTxt, CostTxt, LvlTxt, LockTxt, TowerList,
            SpineRoot, MaskObj)

 private:
  void ShowCfgList();
  void ShowCurList();
  void ShowInfo();
  void Select(Row<cfg::FightUp> kind);
  void SelectCurTower(int slot, Row<cfg::FightUp> kind);
  void Place();
  Task<> PlaceInto(int slot);

  std::vector<Ref<DungeonsTowerItem>> CfgTowerList;
  Row<cfg::FightUp> CurSelectTower;  // It stays from one opening to the next.
};

}  // namespace gw
