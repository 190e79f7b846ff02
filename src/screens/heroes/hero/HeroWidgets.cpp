/*
 * Holds the widgets and helpers that the hero screen and the preview have in common. A caller
 * passes a hero or a config row, and the widgets fill their texts and images from it, from the
 * config tables and from PropUtil. They redraw from what they are given and do not follow later
 * changes, so the caller has to show them again. HeroPart is the base of the tabs, and its Show
 * leads to the Draw of each.
 */
#include "screens/heroes/hero/HeroWidgets.h"

#include "app/SoundSystem.h"
#include "assets/ResUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "player/PropUtil.h"
#include "ui/UITextHelp.h"
#include "ui/UIToolsHelper.h"

namespace gw {

GW_COMPONENT(HeroStatLines)
GW_COMPONENT(SkillSheet)
GW_COMPONENT(SoldierSheet)
GW_COMPONENT(HeroSummary)

Sprite CampBadge(const cfg::Creature& creature) {
  return AtlasController::GetSprite(AtlasType::CampIcon, fmt::format("Camp{}", creature.Career));
}

// Only the owned number is coloured: 3 of 5 gives a red 3 before a plain /5, and owning exactly
// the need gives green.
std::string StockAgainstNeed(int owned, int need) {
  return fmt::format("<color={}>{}</color>/{}", owned < need ? "#FF0000" : "#00FF00", owned, need);
}

Row<cfg::Skills> SkillInSlot(const pb::PlayerHeroData& hero, int slot) {
  // A slot past the end counts as empty: a hero with two skills gives null for slot 2. The slot
  // must not be negative.
  return slot < Count(hero.skills) ? Config().GetSkill(hero.skills[slot]) : nullptr;
}

void ShowHeroExp(const pb::PlayerHeroData& hero, Text& text, Image& bar) {
  const int full = Config().GetExpLv(hero.heroLv)->Exp;
  text.SetText(fmt::format("{}/{}", hero.heroExp, full));
  bar.SetFill(Fraction(hero.heroExp, full));
}

void HeroPart::Show(bool show) {
  // False does not hide the part. It redraws and leaves the active state alone, so callers can
  // refresh a part that may be closed, and Draw has to work on an inactive one.
  if (show) SetActive(true);
  Draw();
}

void HeroStatLines::ShowWithBonus(int heroId) {
  const PropDic base = PropUtil::GetHeroBaseProp(heroId), total = PropUtil::GetHeroProp(heroId);
  for (size_t i = 0; i < kHeroStats.size(); ++i) {
    // The base and what is added to it are shown apart: a base of 100 and a total of 130 read 100
    // and +30. A bonus of 0 or less is hidden.
    const float bonus = total[kHeroStats[i]] - base[kHeroStats[i]];
    ValueTxts.at(i)->SetText(FormatFixed(base[kHeroStats[i]], 0));
    AddTxts.at(i)->SetText("+" + FormatFixed(bonus, 0));
    AddTxts[i]->SetActive(bonus > 0);
  }
}

// The steps come from the caller here and are not filtered: a step of 0 reads +0, unlike in
// ShowWithBonus.
void HeroStatLines::ShowWith(int heroId, const std::optional<StatValues>& additions) {
  const PropDic base = PropUtil::GetHeroBaseProp(heroId);
  for (size_t i = 0; i < kHeroStats.size(); ++i) {
    ValueTxts.at(i)->SetText(FormatFixed(base[kHeroStats[i]], 0));
    AddTxts.at(i)->SetActive(additions.has_value());
    if (additions) AddTxts[i]->SetText(fmt::format("+{}", (*additions)[i]));
  }
}

void SkillSheet::Show(const cfg::Skills& skill, Action onIconTap) {
  skillDetail->ShowInSlot(skill, std::move(onIconTap));
  SkillQualityImg->SetSprite(AtlasController::GetSkilBgSpriteA(skill.Quality));
  SkillQualityTxt->SetText(UITextHelp::GetSkillQualityText(skill.Quality));
  UITextHelp::SetTalentSkillTextColor(SkillQualityTxt, skill.Quality);
  SkillNameTxt->SetText(skill.Name);
  SkillPropTxt1->SetText(UITextHelp::GetSkillTypeText(skill.UseKind));
  SkillPropTxt2->SetText(skill.Cooldown);
  SkillPropTxt3->SetText(skill.Range);
  SkillPropTxt4->SetText(skill.AOERange);
  SkillDescTxt->SetText(skill.Detail);
}

void SoldierSheet::Show(const cfg::Creature& soldier) {
  NameTxt->SetText(soldier.Name);
  HpTxt->SetText(soldier.HP);
  AtkTxt->SetText(soldier.Atk);
  DefTxt->SetText(soldier.Def);
  MdTxt->SetText(soldier.Mdef);
  AttackSpeedTxt->SetText(soldier.AtkCd);
  ShootDisTxt->SetText(soldier.Range);
  ResUtil::LoadSpine(SoldierRoot, soldier.Icon);

  const std::vector<int> talents = ParseInts(soldier.Talent, '|');
  for (size_t i = 0; i < TalentObjList.size(); ++i) {
    // Cells go by position, so an id without a config row leaves its cell hidden and does not move
    // later talents up.
    const Row<cfg::Skills> talent = i < talents.size() ? Config().GetSkill(talents[i]) : nullptr;
    TalentObjList[i]->SetActive(static_cast<bool>(talent));
    if (!talent) continue;
    TalentQualityImgList.at(i)->SetSprite(AtlasController::GetSkilBgSpriteA(talent->Quality));
    TalentNameTxtList.at(i)->SetText(talent->Name);
    UITextHelp::SetTalentSkillTextColor(TalentNameTxtList[i], talent->Quality);
    TalentDescTxtList.at(i)->SetText(talent->Detail);
  }
}

void SoldierSheet::ShowWithResearch(const cfg::Creature& soldier) {
  // Show comes first because it writes the plain config values; the four stats below then replace
  // theirs, while attack speed, range and talents stay as configured.
  Show(soldier);
  const PropDic stats = PropUtil::GetHeroSoldierBasePropById(soldier.ID);
  HpTxt->SetText(FormatFixed(stats[PropType::TroopsHp], 0));
  AtkTxt->SetText(FormatFixed(stats[PropType::TroopsAtk], 0));
  DefTxt->SetText(FormatFixed(stats[PropType::TroopsDef], 0));
  MdTxt->SetText(FormatFixed(stats[PropType::TroopsMDef], 0));
}

void HeroSummary::Show(const pb::PlayerHeroData& hero, Callback<int> onSlotTap) {
  LvlTxt->SetText(fmt::format("Lv.{}/{}", hero.heroLv, Mirror().GetHeroMaxlevel()));
  Stats->ShowWithBonus(hero.heroId);
  // The talent follows the star level, so a star-up can change it.
  const auto talent = Config().GetSkill(Config().GetTalentIdByQuality(hero.heroId, hero.starLevel));
  Talent->ShowInSlot(talent);
  // The empty text clears what an earlier hero left behind.
  TalentNameTxt->SetText(talent ? talent->Name : "");
  TalentDesTxt->SetText(talent ? talent->Detail : "");
  for (int slot = 0; slot < Count(SkillSlots); ++slot) {
    // The slot and the callback are captured by value, because both are gone once Show has
    // returned.
    SkillSlots[slot]->ShowInSlot(SkillInSlot(hero, slot), [=] { onSlotTap(slot); });
  }
}

void HeroShowcase::PlayAudio(const cfg::Creature& creature) {
  const std::vector<std::string> voices = Split(creature.Audio, ',');
  // Audio is a comma-separated list, so "a,b,c" offers three voices to pick from.
  PlaySound(voices.at(Random::Range(0, Count(voices))), SoundLayer::UI);
}

void HeroShowcase::ShowBaseInfo(const pb::PlayerHeroData& hero, const cfg::Creature& creature) {
  NameTxt->SetText(creature.Name);
  ShowPower(hero.heroId);
  AttackSpeedTxt->SetText(creature.AtkCd);
  MoveSpeedTxt->SetText(creature.Move);
  ShootDisTxt->SetText(creature.Range);
  CampImg->SetSprite(CampBadge(creature));
  // Without a job there is no career to give a target or a model. Both are cleared, or those of
  // the hero shown before would remain.
  if (!hero.currentJob) {
    TargetTxt->SetText("");
    ResUtil::ClearSpine(ModelRoot);
    return;
  }
  const auto career = Config().GetCareer(hero.currentJob->jobId);
  TargetTxt->SetText(UITextHelp::GetTargetText(career->AtkGoal));
  ResUtil::LoadSpine(ModelRoot, career->Icon);
}

void HeroShowcase::ShowPower(int heroId) {
  // For id 0 the power reads 0 and PropUtil is not asked.
  FightNumTxt->SetText("战力 " + FormatFixed(heroId == 0 ? 0 : PropUtil::GetHeroPowerNum(heroId), 0));
}

void HeroShowcase::ShowStarLevel(const pb::PlayerHeroData& hero) {
  UIToolsHelper::SetChildActiveByNum(StarObjList, hero.starLevel, true);
}

void HeroShowcase::ShowControlBtn(const std::vector<HeroRecord>& list, int heroId, Callback<int> onStep) {
  const auto found = std::ranges::find(list, heroId, [](const HeroRecord& hero) { return hero->heroId; });
  // A hero that is not in the list is treated as the first.
  const int place = found == list.end() ? 0 : static_cast<int>(found - list.begin());
  for (const auto& [arrow, to] : {std::pair(LeftBtn, place - 1), std::pair(RightBtn, place + 1)}) {
    // There is no wrapping around: at place 0 of 3, left would go to -1 and is hidden, while right
    // goes to 1. A list of one hides both.
    arrow->SetActive(to >= 0 && to < Count(list));
    // The list is held by reference and read at the tap, so it must outlive this call.
    arrow->SetListener([&list, to, onStep] { onStep(list.at(to)->heroId); });
  }
}

}  // namespace gw
