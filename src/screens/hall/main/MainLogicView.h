#pragma once

#include "engine/widgets/Widgets.h"

namespace gw {

// The hall's feature buttons with their gates, the idle reward, the offers and the display models.
class MainLogicView final : public Component {
 public:
  // Energy, power and pieces.
  void UpdateInfo();
  // Greys what is locked, and shows the offers that run.
  void RefreshFunc();
  void UpdateHook();
  void UpdateLimitGift();
  void UpdateSupportGift();
  // Shows the season pass while a season runs.
  void UpdateOrder();
  // Opens the support gift, once for each pack and player.
  static void CheckSupportGift();
  void ShowVfx(bool visible);

  Ref<Text> EnergyText, PowerText, PieceText;
  std::vector<Ref<Node>> VfxGoList;
  Ref<Node> Root;
  Ref<Button> HeroBtn, EquipBtn, CallBtn, DungeonsBtn, TechBtn, BagBtn, ShopBtn, TaskBtn, CopyBtn, ArenaBtn, BossBtn,
      EndlessTowerBtn, HookBtn, EnergyBtn;
  std::vector<Ref<Image>> EquipImgs, TechImgs, CopyImgs, ArenaImgs, BossImgs;
  Ref<Button> PayFirstBtn, SevenTaskBtn, LimitGiftBtn, SupportGiftBtn, OrderBtn;
  // The daily events, the commander, the skill academy and the mercenary camp.
  Ref<Button> huodongBtn, TroopsUniverBtn, skillBtn, troopsBtn;
  Ref<Node> SignBtn;  // Around the panel's button of that name, so that the conditions of both hold.
  std::vector<Ref<Node>> HookObjs;
  Ref<Image> LimitGiftImg;
  Ref<Text> LimitGiftNameTxt, LimitGiftTimeTxt, SupportGiftTimeTxt;
  GW_FIELDS(EnergyText, PowerText, PieceText, VfxGoList, Root, HeroBtn, EquipBtn, CallBtn, DungeonsBtn, TechBtn, BagBtn,
            ShopBtn, TaskBtn, CopyBtn, ArenaBtn, BossBtn, EndlessTowerBtn, HookBtn, EnergyBtn, EquipImgs, TechImgs,
            CopyImgs, ArenaImgs, BossImgs, PayFirstBtn, SevenTaskBtn, LimitGiftBtn, SupportGiftBtn, OrderBtn,
            huodongBtn, TroopsUniverBtn, skillBtn, troopsBtn, SignBtn, HookObjs, LimitGiftImg, LimitGiftNameTxt,
            LimitGiftTimeTxt, SupportGiftTimeTxt)

 private:
  void Start() override;
  void BindFeatures();
  Task<> LoadModel();
  void RefreshPayFirst();
  void RefreshSevenTask();
};

}  // namespace gw
