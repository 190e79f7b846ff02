/*
 * Runs the skill academy, where the player picks a pool, pays in skill points or gems, and draws
 * cards that teach or raise skills. A draw passes from showChouka, which picks the cards, through
 * the request that pays for them, to ShowChouKaAntioma, which updates the mirror, requests any
 * refund and has the cards displayed. The chosen pool is stored in the preferences and copied to
 * choukatype, which the draws read. Balances and skill combinations are redrawn from the mirror
 * afterwards.
 */
#include "screens/shop/academy/ChouKaView.h"

#include "app/SoundSystem.h"
#include "assets/AtlasController.h"
#include "config/SkillConversion.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/render/Particles.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "screens/shop/CardSpread.h"
#include "ui/BaseUIModule.h"
#include "ui/UIShowHelp.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

constexpr const char* kPoolPreference = "choukatype";
constexpr std::array kPoolNames = {"全部", "战士系", "法师系", "领袖系", "变身系"};
constexpr int kPaidInGems = 2;
using SkillConversion::IsTaught, SkillConversion::Refund, SkillConversion::kLowestQuality,
    SkillConversion::kHighestQuality;

bool IsPool(int pool) { return pool >= 0 && pool < Count(kPoolNames); }
// A number outside the pools gets the name of pool 0, which stands for all of them.
const char* gettypeName(int pool) { return kPoolNames[IsPool(pool) ? pool : 0]; }

// A skill has one row per level, so the number of its rows is its highest level.
int TopLevel(int skillId) { return Count(Config().GetSkillIDList(skillId)); }

Rows<cfg::Skills> TaughtSkills() {
  // Taking only rows of level 1 yields each skill once, so the result can serve both as a list of
  // names and as the total in the collection bar.
  return Config().SkillDict.Where([](const cfg::Skills& skill) { return skill.Level == 1 && IsTaught(skill.Quality); });
}

Sprite SkillSprite(std::string_view name) { return AtlasController::GetSprite(AtlasType::SkillIcon, name); }

void FillCard(const KeySet& keys, const SkillChouKa& card) {
  const cfg::Skills& skill = *card.skill;
  keys.Get<Image>("img_hero_Image")->SetSprite(SkillSprite(skill.Icon));
  keys.Get<Text>("Hero_name_Text")->SetText(skill.Name);
  const Ref<Node> slots = keys.Get<Node>("herostraobjSet");
  UIToolsHelper::SetChildActiveByNum(slots, TopLevel(skill.skillid), true);
  // One slot shows for each level the skill can reach, and those attained are lit: a skill at
  // level 3 of 5 has five slots with three lit.
  for (int i = 0; i < slots->ChildCount(); ++i) slots->Child(i)->Child(0)->SetActive(i < skill.Level);
  UIToolsHelper::SetChildActiveByIndex(keys.Get<Node>("pinzhi"), skill.Quality - kLowestQuality, true);
  // The mask marks a card that was turned into points because its skill was already at the top.
  // The refund's text is filled in either way and shows only with the mask.
  keys.Get<Node>("ZhuanHuanMask")->SetActive(card.SkillZhuanHuan);
  keys.Get<Text>("ZhuanHuan_Num")->SetText(Refund(skill.Quality));
  keys.Get<Node>("levelup")->SetActive(card.SkillZUp);
  if (skill.Quality >= kHighestQuality) {
    keys.Get<Node>("ChouKaZoneYellow")->SetActive(true);
    keys.Get<Particles>("ChouKaZoneYellow_ParticleSystem")->Play();
  }
}

void FillCombination(const KeySet& row, const cfg::SkillGroup& group) {
  row.Get<Image>("skill_Image")->SetSprite(SkillSprite(group.Icon));
  row.Get<Image>("bg_Image")->SetSprite(SkillSprite(fmt::format("skillgrouppinzhi{}", group.Quality)));
  row.Get<Text>("desText")->SetText(Config().GetSkillsLvid(group.DoSkill, 1)->Detail);
  int ownedCount = 0;
  // Members are joined by '+'. If two of "101+102+103" are in the book, their names are bright,
  // the third is grey, and the title ends in [2/3], where the 3 comes from the row's SkillNum.
  for (const int member : ParseInts(group.SkillChild, '+')) {
    const bool isOwned = Mirror().GetPlayerSkillBookDataList().contains(member);
    ownedCount += isOwned;
    // Names are added without clearing the grid, so the row passed in must be a fresh clone.
    CloneActive(row.Get<Text>("textitem"), row.Get<Node>("grid"))
        ->SetText(fmt::format("<color=#{}>{}</color>", isOwned ? "e9e9e9" : "7e7e7e",
                              Config().GetSkillsLvid(member, 1)->Name));
  }
  row.Get<Text>("SkillName_Text")
      ->SetText(fmt::format("<color=#{}>{}  [{}/{}]</color>", UIShowHelp::getJibanColor(group.Quality), group.Name,
                            ownedCount, group.SkillNum));
}

class ChouKaViewModule : public BaseUIModule<ChouKaView> {
 public:
  ChouKaViewModule() : BaseUIModule("ChoukaPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_CHOUKA_PANEL);
    ClosesOn(UINotifEnum::CLOSE_CHOUKA_PANEL);
    // A reconnect brings the server's balance, which may hold a refund paid meanwhile.
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.SHowResPanel(); });
    // The academy has no lesson.
    On(UINotifEnum::OPEN_CHOUKA_PLAYERGUIDE, [] {});
  }
};
GW_MODULE(ChouKaViewModule)

}  // namespace

void ChouKaView::OnShow() {
  // The sound plays at the first showing only; ismusic stays set over later calls of OnShow until
  // the close button resets it.
  if (!std::exchange(ismusic, true)) PlaySound("Jinengxueyuan", SoundLayer::UI);
  view.CloseBtn->SetListener([this] {
    ismusic = false;
    Hide();
  });
  view.Right_Button->SetListener([this] { TurnPool(1); });
  view.Left_Button->SetListener([this] { TurnPool(-1); });
  view.SkillBook_Button->SetListener([] { Notify(UINotifEnum::OPEN_SKILL_PANEL); });
  FoldOut(*view.kachi_Button, view.kachipart);
  ShowHelpOnTap(*view.help_Button, view.infotext);
  showkachilist();
  OrdinaryRecruitingPanel();
  SHowResPanel();
  showJinengZhuhe();
}

void ChouKaView::TurnPool(int by) {
  // A step off either end is ignored, so the pools do not wrap round.
  if (!IsPool(choukatype + by)) return;
  // Stored before the redraw, since showkachilist takes the pool from the preferences and not from
  // the member.
  Preferences::SetInt(kPoolPreference, choukatype + by);
  showkachilist();
}

void ChouKaView::showkachilist() {
  choukatype = Preferences::GetInt(kPoolPreference);
  // A stored number that fits no pool falls back to all of them.
  if (!IsPool(choukatype)) choukatype = 0;
  view.choukatypename->SetText(gettypeName(choukatype));
  UIToolsHelper::SetChildActiveByIndex(view.fenlei, choukatype, true);
  view.kachi_Button->SetActive(choukatype != 0);
  // Pool 0 has no list of names, so its button is hidden and a list left open is closed.
  if (choukatype == 0) return view.kachipart->SetActive(false);

  std::vector<std::string> names;
  for (const auto skill : TaughtSkills()) {
    if (skill->PoolKind == choukatype) names.push_back(skill->Name);
  }
  view.kachiname->SetText(gettypeName(choukatype));
  view.kachi_listtext->SetText(Join(names, " "));
}

void ChouKaView::SHowResPanel() {
  ShowWallet(view.GoldText, view.GemText);
  view.SkillPointText->SetText(Mirror().PlayerBaseData->skillPoint);
  const int owned = Count(Mirror().GetPlayerSkillBookDataList());
  const int total = Count(TaughtSkills());
  view.HeroHaveSliderText_Text->SetText(fmt::format("{}/{}", owned, total));
  view.HeroHaveSlider_Image->SetFill(Fraction(owned, total));
}

void ChouKaView::OrdinaryRecruitingPanel() {
  // One configured value supplies the caption and the gems checked at the tap, and the request
  // refers to the same setting, so the three agree.
  const std::string price = Config().GetGlobalByID(globalSetTypeNum::ChouSkillPrice)->Value2;
  view.OrdinaryRecruitingMore_Text->SetText(price);
  view.OrdinaryRecruiting_Buttonw->SetListener([this] { DrawForPoints(); });
  view.OrdinaryRecruitingMore_Button->SetListener([this, gems = ParseInt(price)] { DrawForGems(gems); });
}

// The cards are drawn before the price is paid, so that the server keeps them with it; they reach the book and the
// screen once it has accepted.
Task<> ChouKaView::DrawForPoints() {
  if (Mirror().PlayerBaseData->skillPoint < kSkillDrawPoints) co_return ShowTipByKey("SkillPoint_error");
  const Rows<cfg::Skills> cards = showChouka(Draw::Ordinary);
  if (co_await PlayerBaseHelper::OnC2G_AddOrJianshaoSkillAsync(kSkillDrawPoints, 0, CardIds(cards)))
    ShowChouKaAntioma(cards);
}

Task<> ChouKaView::DrawForGems(int price) {
  if (Mirror().PlayerBaseData->crystal < price) co_return ShowTipByKey("CrystalInsufficient_error");
  const Rows<cfg::Skills> cards = showChouka(Draw::Advanced);
  if (co_await PlayerBaseHelper::OnPayForDrawAsync(ConfigGetAward::GlobaSet, globalSetTypeNum::ChouSkillPrice,
                                                   kPaidInGems, CardIds(cards))) {
    ShowChouKaAntioma(cards);
  }
}

// An advanced draw leads with a skill that the player can still use.
Rows<cfg::Skills> ChouKaView::showChouka(Draw type) const {
  Rows<cfg::Skills> rows;
  if (type == Draw::Advanced) {
    // When no such skill is left, the result is empty and the loop fills the whole spread with
    // ordinary cards, so the number of cards stays the same.
    if (const auto useful = Mirror().GetSkillCardsDataByQuality(choukatype, true)) rows.push_back(useful);
  }
  while (Count(rows) < kCardsInSpread) rows.push_back(Mirror().GetSkillCardsDataByQuality(choukatype, false));
  return rows;
}

void ChouKaView::ShowChouKaAntioma(const Rows<cfg::Skills>& rows) {
  // This must remain a live view of the mirror, which the loop writes to, so that a skill drawn
  // twice in one spread counts twice: from level 0 the first card brings it to 1 and the second to
  // 2.
  const auto& book = Mirror().GetPlayerSkillBookDataList();
  std::vector<SkillChouKa> cards;
  int refund = 0;
  for (const auto row : rows) {
    const int before = book.contains(row->ID) ? book.at(row->ID)->level : 0;
    // With a top level of 5, a skill at 4 rises to 5 and is marked as raised, while one at 5 stays
    // there and is refunded. A skill new to the book starts at 1 and carries neither mark.
    const bool isAtTop = before >= TopLevel(row->ID);
    const int level = isAtTop ? before : before + 1;
    if (isAtTop) refund += Refund(row->Quality);
    Mirror().SetChangerPlayerSkillBookDataDict({Share(pb::PlayerSkillData{.skillId = row->ID, .level = level})});
    cards.push_back({Config().GetSkillsLvid(row->ID, level), isAtTop, before > 0 && !isAtTop});
  }
  // The refunds of the whole spread are added up and sent as one request.
  if (refund > 0) CreditRefund(refund);
  ShowHeroCardPanel(cards);
  Notify(UINotifEnum::UPDATE_MAIN_RES);
  showJinengZhuhe();
  CountDraw(TaskKind::Heroes);
}

// The cards do not wait for the answer; the balance shows the points once they are credited.
Task<> ChouKaView::CreditRefund(int points) {
  // The request takes points away, so a refund goes in as a negative amount: 30 points back are
  // sent as -30. It names no cards.
  if (co_await PlayerBaseHelper::OnC2G_AddOrJianshaoSkillAsync(-points, 0)) SHowResPanel();
}

void ChouKaView::ShowHeroCardPanel(const std::vector<SkillChouKa>& cards) {
  PlaySound("ChouSkill", SoundLayer::UI);
  const auto blanks =
      SpreadCards(view.OrdinaryRecruitingHeroGridPanel, "magicBookVfx", Count(cards), {view.GoldRecruitingPanel});
  // SpreadCards gives exactly as many blanks as there are cards, so one index serves both.
  for (size_t i = 0; i < cards.size(); ++i) FillCard(*blanks[i], cards[i]);
  SHowResPanel();
}

void ChouKaView::showJinengZhuhe() {
  // The panel that folds is two levels above the list. Since FoldOut begins by hiding it, each
  // draw leaves the combinations folded away, rebuilt with the new count of owned skills.
  FoldOut(*view.chakanBtn, view.SkillzuheList->Parent()->Parent());
  view.SkillzuheList->DestroyChildren();
  for (const auto group : Config().GetSkillGroupList())
    FillCombination(*CloneActive(view.zuheitem, view.SkillzuheList), *group);
}

}  // namespace gw
