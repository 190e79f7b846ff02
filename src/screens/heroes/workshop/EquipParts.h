#pragma once

#include "config/SplitUtil.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "ui/cells/NormalItem.h"

// What the workshop's tabs share.
namespace gw {

class EquipBaseView;

struct EquipCtrl : Singleton<EquipCtrl> {
  // An empty record clears the selection.
  void Select(ItemRecord piece);

  Ref<gw::EquipBaseView> EquipBaseView;
  ItemRecord SelectEquipData;
  Row<cfg::Item> SelectEquipCfg;
  bool NoPopupTips = false;  // Keeping or discarding an enchantment asks no question.
};

// A tab or popup that works on the selected piece.
class EquipTab : public Component {
 public:
  // Draws it, and with `show` first opens it. Nothing happens while no piece is selected.
  void Show(bool show);
  virtual void Hide() { SetActive(false); }

 protected:
  virtual void Draw() = 0;

  static const pb::PlayerItemData& Piece() { return *EquipCtrl::Instance().SelectEquipData; }
  static const cfg::Item& Item() { return *EquipCtrl::Instance().SelectEquipCfg; }
  static const cfg::EquipLv& LevelRow(int level = Piece().level) { return *Config().GetEquipLv(level, Item().Quality); }
};

// A piece's icon with its stars, and a name and a level where the template has them.
class EquipFace final : public Component {
 public:
  void Show(const cfg::Item& item, const cfg::EquipLv& level);

  Ref<Image> Img, BgImg, BorderImg;
  Ref<Node> StarObjList;
  OptionalRef<Text> NameTxt, LvlTxt;
  GW_FIELDS(Img, BgImg, BorderImg, StarObjList, NameTxt, LvlTxt)
};

class EquipSkillLine final : public Component {
 public:
  void Show(EquipSkill skill);

  Ref<Image> SkillImg, SkillIcon;
  Ref<Text> SkillNameTxt, SkillLvTxt;
  GW_FIELDS(SkillImg, SkillIcon, SkillNameTxt, SkillLvTxt)
};

// A piece with its experience, its first two stats and its skill; and what they become at a higher level.
class EquipSheet final : public Component {
 public:
  void Show(const pb::PlayerItemData& piece, int resultLvl);

  Ref<EquipFace> Face;
  Ref<Text> LvlTxt, ExpTxt;
  Ref<Image> ExpImg;
  std::vector<Ref<Text>> PropNameTxt, PropNumTxt, NextPropNumTxt;
  std::vector<Ref<Node>> PropObj2;  // The arrows with the values after the press.
  Ref<EquipSkillLine> Skill, NextSkill;
  Ref<Node> SkillObj2, SkillObj3;  // The next skill with its arrow; "no skill".
  GW_FIELDS(Face, LvlTxt, ExpTxt, ExpImg, PropNameTxt, PropNumTxt, NextPropNumTxt, PropObj2, Skill, NextSkill,
            SkillObj2, SkillObj3)

 private:
  void ShowProp(const cfg::Item& item, int level, int resultLvl);
};

// Fills as many cells as there are costs, and hides the others.
void ShowCosts(const std::vector<Ref<NormalItem>>& cells, const std::vector<SplitItem>& costs);

}  // namespace gw
