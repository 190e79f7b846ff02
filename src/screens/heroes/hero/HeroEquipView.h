#pragma once

#include "screens/heroes/hero/HeroWidgets.h"
#include "ui/widgets/AdaptiveReuseGrid.h"

namespace gw {

// A piece of equipment, or room for one. A tap opens the comparison.
class HeroEquipItem final : public Component {
 public:
  void Show(ItemRecord piece, bool isWorn);

  Ref<Image> Img, BorderImg, BgImg;
  Ref<Text> LvTxt;
  Ref<Node> StarObjList;
  Ref<Button> SelectBtn;
  OptionalRef<Node> MaskImg;  // Over a piece that the hero cannot wear.
  GW_FIELDS(Img, BorderImg, BgImg, LvTxt, StarObjList, SelectBtn, MaskImg)
};

// A row of spare pieces.
struct HeroEquipGroup final : Component {
  std::vector<Ref<HeroEquipItem>> equipItems;
  GW_FIELDS(equipItems)
};

// What the hero wears, and what nobody wears.
class HeroEquipView final : public HeroPart {
 public:
  // The piece that the hero wears in a slot, if any.
  static ItemRecord Worn(EquipType slot);

  Ref<Toggle> AllTog, WeaponTog, ClothesTog, ShoesTog, NecklaceTog;
  Ref<HeroEquipGroup> EquipGroupObj;
  Ref<AdaptiveReuseGrid> EquipGroupListParent;
  std::vector<Ref<HeroEquipItem>> HeroEquipList;
  // The worn pieces' skills.
  std::vector<Ref<Node>> PropItemObjList;
  std::vector<Ref<Text>> PropNameList, PropNumList;
  GW_FIELDS(AllTog, WeaponTog, ClothesTog, ShoesTog, NecklaceTog, EquipGroupObj, EquipGroupListParent, HeroEquipList,
            PropItemObjList, PropNameList, PropNumList)

 private:
  void Awake() override;
  void Draw() override;
  void ShowTab(EquipType type);
  void ShowHeroEquipList();

  EquipType curTab = EquipType::Default;
  std::vector<ItemRecord> spare_;  // The tab's list, in its order.
};

// One half of the comparison: all about a piece.
class HeroEquipCard final : public Component {
 public:
  // Hides itself without a piece.
  void Show(ItemRecord piece);

  Ref<Text> NameTxt, LvTxt, ExpTxt, SkillNameTxt, SkillDescTxt, StateTxt;
  Ref<Image> ExpImg, BorderImg, BgImg, Img, SkillBgImg;
  Ref<Node> StarObjList;
  Ref<Node> SkillObj1, SkillObj2, EncObj1, EncObj2;  // Each block, and what stands in for it.
  std::vector<Ref<Text>> PropNameTxts, PropNumTxts, EncPropNameTxtList, EncPropValueTxtList;
  std::vector<Ref<Node>> EncPropObjList;
  Ref<Button> LockBtn, UnlockBtn;  // Named for the state in which they show.
  Ref<Button> OptBtn;
  GW_FIELDS(NameTxt, LvTxt, ExpTxt, SkillNameTxt, SkillDescTxt, StateTxt, ExpImg, BorderImg, BgImg, Img, SkillBgImg,
            StarObjList, SkillObj1, SkillObj2, EncObj1, EncObj2, PropNameTxts, PropNumTxts, EncPropNameTxtList,
            EncPropValueTxtList, EncPropObjList, LockBtn, UnlockBtn, OptBtn)

 private:
  void ShowStats(const cfg::Item& item, int level);
  void ShowSkill(int64_t uid);
  void ShowEnchantments(const std::string& encInfo);
  void ShowLock(int64_t uid, bool isLocked);
  Task<> ToggleLock(int64_t uid, bool wasLocked);
};

// A worn piece alone, or a spare one beside the piece that it would replace.
class HeroEquipOptView final : public HeroPart {
 public:
  void Open(ItemRecord piece, bool isWorn);

  Ref<HeroEquipCard> HeroEquipObj, BagEquipObj;
  Ref<Button> UnloadBtn, LoadBtn, CloseBtn;
  GW_FIELDS(HeroEquipObj, BagEquipObj, UnloadBtn, LoadBtn, CloseBtn)

 private:
  void Draw() override;
  void Wear();
  Task<> ChangeEquip(int64_t uid, std::string success);

  Row<cfg::Item> tapped_;
  ItemRecord worn_, spare_;
};

}  // namespace gw
