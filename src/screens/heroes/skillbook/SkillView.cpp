/*
 * Presents the skills from the config as a scrolling list with a detail pane, and marks what the
 * player owns. ShowSkillBookPanel collects and sorts the rows for all skills or for one group,
 * then gives the grid their number. The grid calls RefreshSkillBookObj for each cell it shows,
 * which finds its skill by index in that list. A tap on a cell stores the selection, redraws the
 * cells and opens the details through showskil.
 */
#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "ui/BaseUIModule.h"
#include "ui/UIShowHelp.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"
#include "ui/widgets/AdaptiveReuseGrid.h"

namespace gw {
namespace {

// Passed in place of a group's ID, so no group may have the ID 0.
constexpr int kAllSkills = 0;
// Both ends are included. The limits apply to the list of all skills; a group shows its skills
// whatever their quality.
constexpr int kLowestListedQuality = 2, kHighestListedQuality = 4;
constexpr int kActiveSkill = 1;

struct SkillPanelView {
  Ref<Text> GemText, GoldText, SkillPointText, nowjibanname, SkillUpName_Text, SkillTips_Text, SkillLv_Text, cd_Text,
      jiban_Text, SkillName_Text;
  Ref<Button> CloseBtn, chakanBtn, maxskill_Button;
  Ref<Image> SkillIcon_Image;
  Ref<Node> right, Hint, jibanpart, jiban_Content;
  Ref<AdaptiveReuseGrid> SkillBookList;
  // The template that ListGroups clones for each group.
  Ref<SerializableKeyObject> zuheitem;
  GW_FIELDS(GemText, GoldText, SkillPointText, nowjibanname, SkillUpName_Text, SkillTips_Text, SkillLv_Text, cd_Text,
            jiban_Text, SkillName_Text, CloseBtn, chakanBtn, maxskill_Button, SkillIcon_Image, right, Hint, jibanpart,
            jiban_Content, SkillBookList, zuheitem)
};

Sprite SkillIcon(std::string_view name) { return AtlasController::GetSprite(AtlasType::SkillIcon, name); }

// Empty for a skill that the player lacks.
Shared<pb::PlayerSkillData> Owned(int skillId) { return Mirror().GetPlayerSkillBookDataList().ValueOr(skillId, {}); }

// The last hero that has the skill, if any has.
Row<cfg::Creature> CarrierOf(int skillId) {
  Row<cfg::Creature> carrier;
  for (const auto hero : Config().GetHeroDataList()) {
    for (const std::string& entry : Split(hero->Skill, '|')) {
      // Entries are separated by '|' and start with the skill's ID, which ends at a '+'. In
      // "12+1|15+3" the IDs are 12 and 15. An entry without a '+' is read whole, as find then
      // returns npos.
      if (TryParseInt(entry.substr(0, entry.find('+'))) == skillId) carrier = hero;
    }
  }
  return carrier;
}

// Gives "-" for a skill in no group. If several groups hold it, the last one visited wins.
std::string GroupNameOf(int skillId) {
  std::string name = "-";
  for (const auto& [groupId, skills] : Config().GetSkillGroupDictList()) {
    if (std::ranges::count(skills, skillId) > 0) name = Config().GetSkillGroupData(groupId)->Name;
  }
  return name;
}

// The catalogue of skills. It changes nothing.
class SkillView : public BaseUIView<SkillPanelView> {
 public:
  void OnInit() override {
    view.SkillBookList->Init();
    // The cell callback must be set before a list is given to the grid, since it is what fills the
    // cells.
    view.SkillBookList->OnItemShow = [this](GridItem& item) { RefreshSkillBookObj(item); };
    ToShow();
  }

  void OnShow() override {
    view.CloseBtn->SetListener([this] { Hide(); });
    ShowWallet(view.GoldText, view.GemText);
    view.SkillPointText->SetText(Mirror().PlayerBaseData->skillPoint);
    view.right->SetActive(false);
    view.Hint->SetActive(true);
    // Cleared before the list is built, so that no cell is marked while the detail pane is hidden.
    _select = 0;
    view.chakanBtn->SetListener([this] {
      view.jibanpart->SetActive(!view.jibanpart->ActiveSelf());
      // Opening the group list also brings back all skills, which drops the group chosen before.
      // Closing it leaves the skills as they are.
      if (view.jibanpart->ActiveSelf()) ShowSkillBookPanel(kAllSkills);
    });
    ListGroups();
    view.jibanpart->SetActive(false);
    ShowSkillBookPanel(kAllSkills);
  }

 private:
  void ListGroups() {
    // The screen lists the groups each time it is shown, so without this the rows would pile up.
    view.jiban_Content->DestroyChildren();
    for (const auto group : Config().GetSkillGroupList()) {
      const auto row = CloneActive(view.zuheitem, view.jiban_Content);
      row->Get<Image>("skill_Image")->SetSprite(SkillIcon(group->Icon));
      row->Get<Text>("SkillName_Text")
          ->SetText(fmt::format("<color=#{}>{}</color>", UIShowHelp::getJibanColor(group->Quality), group->Name));
      row->Get<Button>("chakanBtn")->SetListener([this, group] {
        view.jibanpart->SetActive(false);
        ShowSkillBookPanel(group->ID);
      });
    }
  }

  void ShowSkillBookPanel(int jibanid) {
    _SkillBookDataList.clear();
    if (jibanid == kAllSkills) {
      view.nowjibanname->SetText("全部技能");
      for (const auto& [id, levels] : Config().SkillListDict) {
        // The row of the first level stands for the whole skill, here and in the list.
        const int quality = levels.front()->Quality;
        if (quality >= kLowestListedQuality && quality <= kHighestListedQuality) {
          _SkillBookDataList.push_back(levels.front());
        }
      }
    } else {
      const auto group = Config().GetSkillGroupData(jibanid);
      view.nowjibanname->SetText(fmt::format("{}[{}]", group->Name, group->SkillNum));
      // The IDs are joined by '+', and each skill is listed with its level 1 row.
      for (const int id : ParseInts(group->SkillChild, '+'))
        _SkillBookDataList.push_back(Config().GetSkillsLvid(id, 1));
    }
    // false sorts before true, so owned skills come first, and the negated quality puts higher
    // ones ahead within each half. An owned skill of quality 2 gets (false, -2) and precedes a
    // missing one of quality 4 with (true, -4). The stable sort keeps the order of equals.
    std::ranges::stable_sort(_SkillBookDataList, {},
                             [](auto skill) { return std::pair(!Owned(skill->ID), -skill->Quality); });
    view.SkillBookList->SetItemCount(Count(_SkillBookDataList));
  }

  // Cells are reused, so a part that depends on the skill has to be switched off as well as on;
  // otherwise it would show what the cell held before.
  void RefreshSkillBookObj(const GridItem& item) {
    const KeySet& cell = *item.itemData;
    const auto skill = _SkillBookDataList.at(item.index);
    const auto owned = Owned(skill->ID);
    // There are three cases: an owned skill shows neither lock nor hero, a missing one that some
    // hero has shows that hero's name, and a missing one that no hero has shows the lock. The
    // search through all heroes is skipped for owned skills.
    const auto carrier = owned ? Row<cfg::Creature>() : CarrierOf(skill->ID);
    cell.Get<Node>("lock")->SetActive(!owned && !carrier);
    // The label's parent is switched, so whatever surrounds the name goes with it.
    cell.Get<Text>("heroname_text")->GetNode().Parent()->SetActive(bool(carrier));
    if (carrier) cell.Get<Text>("heroname_text")->SetText(carrier->Name);

    const bool isActive = skill->UseKind == kActiveSkill;
    cell.Get<Node>("zhuongd")->SetActive(isActive);
    cell.Get<Node>("beidong")->SetActive(!isActive);
    if (isActive) cell.Get<Text>("cd_Text")->SetText(skill->Cooldown);
    cell.Get<Text>("Name_Text")->SetText(skill->Name);
    cell.Get<Image>("icon_Image")->SetSprite(SkillIcon(skill->Icon));
    cell.Get<Image>("pinzhi_Image")->SetSprite(AtlasController::GetSkilPinzhiSprite(skill->Quality));

    const Ref<Node> pips = cell.Get<Node>("herostraobj");
    UIToolsHelper::SetChildActiveByNum(pips, Count(Config().GetSkillIDList(skill->skillid)), true);
    // One pip for each level the skill has, lit up to the player's level. At level 3 of 5, pips 0
    // to 2 are lit and 3 and 4 are dark; a missing skill lights none.
    for (int i = 0; i < pips->ChildCount(); ++i) pips->Child(i)->Child(0)->SetActive(owned && i < owned->level);

    cell.Get<Node>("select")->SetActive(skill->ID == _select);
    cell.Get<Button>("btn_Button")->SetListener([this, skill] {
      // The selection is stored before the redraw, which marks the new cell and clears the former
      // one by comparing against it.
      _select = skill->ID;
      view.SkillBookList->RefrashItemGrid();
      showskil(skill->ID, false);
    });
  }

  // At its last level if `ismax`, else at its first.
  void showskil(int skillId, bool ismax) {
    // Levels count from 1, so the number of levels is also the last one: five rows make level 5.
    // The details open at level 1, not at the level the player has.
    const auto skill = Config().GetSkillsLvid(skillId, ismax ? Count(Config().GetSkillIDList(skillId)) : 1);
    view.right->SetActive(true);
    view.Hint->SetActive(false);
    view.SkillName_Text->SetText(skill->Name);
    view.SkillIcon_Image->SetSprite(SkillIcon(skill->Icon));
    view.SkillLv_Text->SetText(skill->Level);
    view.cd_Text->SetText(skill->Cooldown);
    view.SkillTips_Text->SetText(skill->Detail);
    view.jiban_Text->SetText(GroupNameOf(skillId));
    // The caption names the view that a tap leads to, not the one on display.
    view.SkillUpName_Text->SetText(Config().GetLanguageByKey(ismax ? "NowSkillProperty" : "MaxProperty"));
    // Bound again on each call with the flag turned round, so repeated taps switch between first
    // and last level.
    view.maxskill_Button->SetListener([this, skillId, ismax] { showskil(skillId, !ismax); });
  }

  // In the order of the grid: an item's index points into this list, so any change to it must be
  // followed by SetItemCount.
  Rows<cfg::Skills> _SkillBookDataList;
  int _select = 0;  // The skill, not its cell: cells are reused as the grid scrolls.
};

class SkillViewModule : public BaseUIModule<SkillView> {
 public:
  SkillViewModule() : BaseUIModule("SkillPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_SKILL_PANEL);
    ClosesOn(UINotifEnum::CLOSE_SKILL_PANEL);
  }
};
GW_MODULE(SkillViewModule)

}  // namespace
}  // namespace gw
