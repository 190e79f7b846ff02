#pragma once

#include <array>

#include "assets/AtlasController.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCtrl.h"
#include "player/NetworkPlayerManager.h"
#include "ui/cells/HeroSkillItem.h"

// Groups of widgets that the hero screen, the preview and the career tree have in common.
namespace gw {

// The stats that a hero is shown with, in the order of their lines.
inline constexpr std::array kHeroStats = {PropType::Hp, PropType::Atk,  PropType::Def,
                                          PropType::Ap, PropType::MDef, PropType::Dex};
using StatValues = std::array<int, kHeroStats.size()>;

Sprite CampBadge(const cfg::Creature& creature);
// "3/5", the stock in red or green.
std::string StockAgainstNeed(int owned, int need);
// The skill in a slot, if there is one.
Row<cfg::Skills> SkillInSlot(const pb::PlayerHeroData& hero, int slot);
void ShowHeroExp(const pb::PlayerHeroData& hero, Text& text, Image& bar);

// A tab or popup of the hero screen. Show(true) opens it, Show(false) only redraws it.
class HeroPart : public Component {
 public:
  void Show(bool show);
  virtual void Hide() { SetActive(false); }

 protected:
  virtual void Draw() = 0;

  static pb::PlayerHeroData& Hero() { return *HeroCtrl::selectHeroData; }
  static Row<cfg::Career> CurrentCareer() { return Config().GetCareer(Hero().currentJob->jobId); }
};

// A line for each of kHeroStats: the base value, and something added to it.
class HeroStatLines final : public Component {
 public:
  // Adds what equipment, talents and proficiencies give.
  void ShowWithBonus(int heroId);
  void ShowWith(int heroId, const std::optional<StatValues>& additions);

  std::vector<Ref<Text>> ValueTxts, AddTxts;
  GW_FIELDS(ValueTxts, AddTxts)
};

// Everything about one skill.
class SkillSheet final : public Component {
 public:
  void Show(const cfg::Skills& skill, Action onIconTap = {});

  Ref<HeroSkillItem> skillDetail;
  Ref<Image> SkillQualityImg;
  Ref<Text> SkillQualityTxt, SkillNameTxt, SkillPropTxt1, SkillPropTxt2, SkillPropTxt3, SkillPropTxt4, SkillDescTxt;
  GW_FIELDS(skillDetail, SkillQualityImg, SkillQualityTxt, SkillNameTxt, SkillPropTxt1, SkillPropTxt2, SkillPropTxt3,
            SkillPropTxt4, SkillDescTxt)
};

// A soldier's name, model, stats and talents.
class SoldierSheet final : public Component {
 public:
  // With the table's own stats.
  void Show(const cfg::Creature& soldier);
  void ShowWithResearch(const cfg::Creature& soldier);

  Ref<Text> NameTxt, HpTxt, AtkTxt, DefTxt, MdTxt, AttackSpeedTxt, ShootDisTxt;
  Ref<Node> SoldierRoot;
  std::vector<Ref<Node>> TalentObjList;
  std::vector<Ref<Image>> TalentQualityImgList;
  std::vector<Ref<Text>> TalentNameTxtList, TalentDescTxtList;
  GW_FIELDS(NameTxt, HpTxt, AtkTxt, DefTxt, MdTxt, AttackSpeedTxt, ShootDisTxt, SoldierRoot, TalentObjList,
            TalentQualityImgList, TalentNameTxtList, TalentDescTxtList)
};

// A hero's level, stats, talent and skill slots.
class HeroSummary final : public Component {
 public:
  // A tap on a slot tells its index. An empty record has no talent.
  void Show(const pb::PlayerHeroData& hero, Callback<int> onSlotTap = {});

  Ref<Text> LvlTxt, TalentNameTxt, TalentDesTxt;
  Ref<HeroStatLines> Stats;
  Ref<HeroSkillItem> Talent;
  std::vector<Ref<HeroSkillItem>> SkillSlots;
  GW_FIELDS(LvlTxt, TalentNameTxt, TalentDesTxt, Stats, Talent, SkillSlots)
};

// The base of a screen that presents one hero of a list: name, power, model, and arrows to its neighbours.
class HeroShowcase : public Component {
 public:
  Ref<Button> CloseBtn, LeftBtn, RightBtn, UpgradeBtn;
  Ref<Text> NameTxt, FightNumTxt, AttackSpeedTxt, ShootDisTxt, MoveSpeedTxt, TargetTxt;
  Ref<Image> CampImg;
  Ref<Node> StarObjList, ModelRoot;
  GW_FIELDS(CloseBtn, LeftBtn, RightBtn, UpgradeBtn, NameTxt, FightNumTxt, AttackSpeedTxt, ShootDisTxt, MoveSpeedTxt,
            TargetTxt, CampImg, StarObjList, ModelRoot)

  static void PlayAudio(const cfg::Creature& creature);

 protected:
  void ShowBaseInfo(const pb::PlayerHeroData& hero, const cfg::Creature& creature);
  void ShowPower(int heroId);
  void ShowStarLevel(const pb::PlayerHeroData& hero);
  // The arrows lead to the neighbours of the hero's place in `list` as it is now, so a list sorted anew needs another
  // call. `list` must live on.
  void ShowControlBtn(const std::vector<HeroRecord>& list, int heroId, Callback<int> onStep);
};

}  // namespace gw
