/*
 * Compares a tapped piece of equipment with the one worn in its slot, and wears, removes or locks
 * pieces. Open decides which piece goes on which card and then shows the view; Draw hands the
 * pieces to two HeroEquipCard objects, which hide themselves when given none. Changes go through a
 * request, and the screen is updated only after it succeeds.
 */
#include "config/EquipRules.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroEquipView.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/EnchantLine.h"
#include "ui/cells/NormalItem.h"

namespace gw {

GW_COMPONENT(HeroEquipCard)
GW_COMPONENT(HeroEquipOptView)

void HeroEquipCard::Show(ItemRecord piece) {
  SetActive(static_cast<bool>(piece));
  if (!piece) return;
  const auto item = Config().GetItemDataByID(piece->itemid);
  const auto level = Config().GetEquipLv(piece->level, item->Quality);
  NameTxt->SetText(item->Name);
  LvTxt->SetText(fmt::format("Lv.{}", piece->level));
  // The level row depends on both level and quality, and supplies the experience needed as well as
  // the stars.
  ExpImg->SetFill(Fraction(piece->exp, level->Exp));
  ExpTxt->SetText(fmt::format("{}/{}", piece->exp, level->Exp));
  ShowItemIcon(*item, *Img, *BgImg, *BorderImg);
  UIToolsHelper::SetChildActiveByNum(StarObjList, level->Star, true);
  ShowLock(piece->id, piece->lock == 1);
  ShowStats(*item, piece->level);
  ShowSkill(piece->id);
  ShowEnchantments(piece->encInfo);
  OptBtn->SetListener([uid = piece->id] {
    Notify(UINotifEnum::OPEN_EQUIP_PANEL, uid);
    HeroCtrl::curOpt = HeroOpt::Equip;
    HeroCtrl::HeroEquipOptView->Hide();
  });
}

// The first stats that the piece has, as many as there are lines.
void HeroEquipCard::ShowStats(const cfg::Item& item, int level) {
  const std::vector<EquipStat> stats = EquipStat::AllOf(Config(), item);
  for (size_t i = 0; i < std::min(stats.size(), PropNameTxts.size()); ++i) {
    // A stat grows in proportion to the level: 2.5 per level at level 12 shows 30.
    PropNameTxts[i]->SetText(Config().GetAttributeStr(stats[i].kind));
    PropNumTxts.at(i)->SetText(FormatFixed(stats[i].perLevel * level, 0));
  }
}

void HeroEquipCard::ShowSkill(int64_t uid) {
  const auto [skillId, skillLevel] = Mirror().GetEquipSkill(uid);
  SkillObj1->SetActive(skillId != 0);
  SkillObj2->SetActive(skillId == 0);
  if (skillId == 0) return;
  const auto skill = Config().GetSkill(skillId);
  SkillNameTxt->SetText(skill->Name);
  SkillDescTxt->SetText(skill->Detail);
  SkillBgImg->SetSprite(AtlasController::GetSkilBgSpriteA(skill->Quality));
  // Shown while the skill's level is 0; the equipment tab leaves such a skill out of its list.
  StateTxt->SetActive(skillLevel == 0);
}

void HeroEquipCard::ShowEnchantments(const std::string& encInfo) {
  EncObj1->SetActive(!encInfo.empty());
  EncObj2->SetActive(encInfo.empty());
  // Parse is told the number of lines, and the loop relies on getting an entry for each, empty or
  // not.
  const auto lines = EnchantLine::Parse(encInfo, EncPropObjList.size());
  for (size_t i = 0; i < EncPropObjList.size(); ++i) {
    EncPropObjList[i]->SetActive(lines[i].has_value());
    if (!lines[i]) continue;
    EncPropNameTxtList.at(i)->SetText(lines[i]->StatName());
    EncPropValueTxtList.at(i)->SetText(lines[i]->ValueText());
  }
}

void HeroEquipCard::ShowLock(int64_t uid, bool isLocked) {
  LockBtn->SetActive(isLocked);
  UnlockBtn->SetActive(!isLocked);
  // Both buttons get the same action, with the state as it is now.
  for (const auto& button : {LockBtn, UnlockBtn}) button->SetListener([=, this] { ToggleLock(uid, isLocked); });
}

Task<> HeroEquipCard::ToggleLock(int64_t uid, bool wasLocked) {
  if (!co_await PlayerHeroHelper::EquipLockAsync(uid)) co_return;
  ShowTip(wasLocked ? "解锁成功" : "加锁成功");
  // Also binds the buttons anew; otherwise the next tap would still carry the old state and show
  // the wrong message.
  ShowLock(uid, !wasLocked);
}

void HeroEquipOptView::Open(ItemRecord piece, bool isWorn) {
  tapped_ = Config().GetItemDataByID(piece->itemid);
  // A spare piece is set against whatever is worn in its own slot, which may be nothing. A worn
  // piece is shown alone, so spare_ is cleared of any earlier piece.
  worn_ = isWorn ? piece : HeroEquipView::Worn(static_cast<EquipType>(tapped_->Type2));
  spare_ = isWorn ? nullptr : piece;
  Show(true);
}

void HeroEquipOptView::Draw() {
  HeroEquipObj->Show(worn_);
  BagEquipObj->Show(spare_);
  CloseBtn->SetListener([this] { Hide(); });
  UnloadBtn->SetListener([this] { ChangeEquip(0, "卸下成功"); });
  LoadBtn->SetListener([this] { Wear(); });
}

void HeroEquipOptView::Wear() {
  // Type3 must match the type of the hero's current career; no request is sent otherwise. Past
  // this point spare_ must be set.
  if (CurrentCareer()->Type != tapped_->Type3) return ShowTip("装备类型不符，无法穿戴");
  ChangeEquip(spare_->id, "穿戴成功");
}

// A uid of 0 empties the slot named by Type2. The message is taken by value because the coroutine
// uses it after waiting, when the caller's temporary string is gone.
Task<> HeroEquipOptView::ChangeEquip(int64_t uid, std::string success) {
  if (!co_await PlayerHeroHelper::HeroChangeEquipAsync(Hero().heroId, uid, tapped_->Type2)) co_return;
  ShowTip(success);
  Hide();
  HeroCtrl::HeroEquipView->Show(false);
}

}  // namespace gw
