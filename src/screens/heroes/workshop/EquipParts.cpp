/*
 * Keeps the workshop's selection and draws the parts its tabs have in common. EquipCtrl holds the
 * selected record together with its config row, and EquipTab::Show runs a tab's Draw only while a
 * record is there. EquipSheet looks up the rows of a piece, passes them to EquipFace and
 * EquipSkillLine, and sets the values of the present level beside those of a resulting one.
 */
#include "screens/heroes/workshop/EquipParts.h"

#include "assets/AtlasController.h"
#include "config/EquipRules.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "ui/UIToolsHelper.h"

namespace gw {

GW_COMPONENT(EquipFace)
GW_COMPONENT(EquipSkillLine)
GW_COMPONENT(EquipSheet)

void EquipCtrl::Select(ItemRecord piece) {
  // The row is looked up first, since the move below empties `piece`. The two change together
  // because Piece() and Item() dereference them without a check.
  SelectEquipCfg = piece ? Config().GetItemDataByID(piece->itemid) : Row<cfg::Item>();
  SelectEquipData = std::move(piece);
}

void EquipTab::Show(bool show) {
  if (!EquipCtrl::Instance().SelectEquipData) return;
  // Without `show` a closed tab stays closed, yet it is still drawn.
  if (show) SetActive(true);
  Draw();
}

void EquipFace::Show(const cfg::Item& item, const cfg::EquipLv& level) {
  ShowItemIcon(item, *Img, *BgImg, *BorderImg);
  UIToolsHelper::SetChildActiveByNum(StarObjList, level.Star, true);
  if (NameTxt) NameTxt->SetText(item.Name);
  if (LvlTxt) LvlTxt->SetText(fmt::format("Lv.{}", level.Lv));
}

void EquipSkillLine::Show(EquipSkill skill) {
  const cfg::Skills& row = *Config().GetSkill(skill.skillId);
  SkillImg->SetSprite(AtlasController::GetSkilBgSpriteA(row.Quality));
  SkillIcon->SetSprite(AtlasController::GetSprite(AtlasType::SkillIcon, row.Icon));
  SkillNameTxt->SetText(row.Name);
  SkillLvTxt->SetText(skill.level > 0 ? fmt::format("Lv.{}", row.Level) : "未激活");
}

void EquipSheet::Show(const pb::PlayerItemData& piece, int resultLvl) {
  const cfg::Item& item = *Config().GetItemDataByID(piece.itemid);
  const cfg::EquipLv& level = *Config().GetEquipLv(piece.level, item.Quality);
  Face->Show(item, level);
  LvlTxt->SetText(piece.level);
  ExpImg->SetFill(Fraction(piece.exp, level.Exp));
  ExpTxt->SetText(fmt::format("{}/{}", piece.exp, level.Exp));
  ShowProp(item, piece.level, resultLvl);

  const EquipSkill skill = Config().GetEquipSkillOfItem(item.ID, piece.level);
  const EquipSkill next = Config().GetEquipSkillOfItem(item.ID, resultLvl);
  Skill->SetActive(skill.skillId != 0);
  SkillObj3->SetActive(skill.skillId == 0);
  SkillObj2->SetActive(resultLvl != piece.level && skill.skillId != 0 && next.skillId != 0);
  // Reads back the state set above, so that a skill id of 0 does not reach EquipSkillLine::Show,
  // which dereferences the skill's row.
  if (Skill->ActiveSelf()) Skill->Show(skill);
  if (SkillObj2->ActiveSelf()) NextSkill->Show(next);
}

void EquipSheet::ShowProp(const cfg::Item& item, int level, int resultLvl) {
  const std::vector<EquipStat> stats = EquipStat::AllOf(Config(), item);
  // Stats beyond the template's rows are left out. A stat of 2.5 per level reads 25 at level 10,
  // with 30 beside it for a resulting level of 12.
  for (size_t i = 0; i < std::min(stats.size(), PropNameTxt.size()); ++i) {
    PropNameTxt[i]->SetText(Config().GetAttributeStr(stats[i].kind));
    PropNumTxt[i]->SetText(FormatFixed(stats[i].perLevel * level, 0));
    NextPropNumTxt[i]->SetText(FormatFixed(stats[i].perLevel * resultLvl, 0));
    PropObj2[i]->SetActive(resultLvl != level);
  }
}

void ShowCosts(const std::vector<Ref<NormalItem>>& cells, const std::vector<SplitItem>& costs) {
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < costs.size());
    if (i < costs.size()) cells[i]->Show(costs[i].id, costs[i].num);
  }
}

}  // namespace gw
