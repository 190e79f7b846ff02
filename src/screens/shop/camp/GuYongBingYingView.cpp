/*
 * Runs the mercenary camp's screen, where the player picks one of three tiers and draws a spread
 * of troops for gold or gems. The tier in `nowSelecttype` decides the prices, the lock and the
 * pool of cards. A paid draw checks the wallet, draws the cards, waits for the server to take the
 * price, and then has `ShowChouKaAntioma` add the cards to the troops and lay them out. The guided
 * draw joins at that last step, without a payment.
 */
#include "app/SoundSystem.h"
#include "assets/AtlasController.h"
#include "config/TroopDraws.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "screens/shop/CardSpread.h"
#include "screens/shop/camp/TroopBook.h"
#include "ui/BaseUIModule.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

// `kRare` serves twice: as the rarity asked of a draw, and as the `LockLv` from which a card gets
// its yellow effect.
constexpr int kAnyRarity = 0, kRare = 4;
constexpr int kDrawGuideStep = 502;
constexpr int kGuideTroop = 5004;
constexpr int kTroopDrawsTask = 5;

struct GuyongbingPanelView {
  Ref<Button> CloseBtn, help_Button, BuduiBook_Button, putongchouBtn, gaojichouBtn;
  Ref<Toggle> low_Toggle, middle_Toggle, high_Toggle;
  Ref<Text> unlock_Text, GemText, GoldText, OrdinaryRecruiting_Text, OrdinaryRecruitingMore_Text;
  Ref<Node> zhaodai_zhaodaiicon, infotext, GoldRecruitingPanel;
  Ref<SerializableKeyObject> ShowBuduiListGo, TroopUpAnimator;
  Ref<TroopBook> tujian;
  GW_FIELDS(CloseBtn, help_Button, BuduiBook_Button, putongchouBtn, gaojichouBtn, low_Toggle, middle_Toggle,
            high_Toggle, unlock_Text, GemText, GoldText, OrdinaryRecruiting_Text, OrdinaryRecruitingMore_Text,
            zhaodai_zhaodaiicon, infotext, GoldRecruitingPanel, ShowBuduiListGo, TroopUpAnimator, tujian)
};

void FillCard(const KeySet& card, const cfg::Creature& troop) {
  card.Get<Text>("Hero_name_Text")->SetText(troop.Name);
  card.Get<Image>("icon")->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, troop.Icon));
  card.Get<Image>("camp_Image")->SetSprite(AtlasController::GetCampIcon(troop.Camp));
  card.Get<Image>("pinzhi_Image")->SetSprite(AtlasController::GetBuduiPinzhiBgSprite(troop.Quality));
  // The effect goes by `LockLv`, while the background above goes by `Quality`, so the two need not
  // agree.
  card.Get<Node>("ChouKaZoneYellow")->SetActive(troop.LockLv >= kRare);
}

// The first card of a troop recruits it; the others are copies towards its next level.
void AddTroop(int troopId) {
  const auto record = Mirror().GeBuduiDataById(troopId);
  // The id must be tested before the next line sets it, or a first card would count as a copy. If
  // a new troop comes twice in one spread, the first card sets the id and the second raises
  // `buduiNum` by one.
  if (record->buduiId != 0) ++record->buduiNum;
  record->buduiId = troopId;
  Mirror().UpDataServerPlayerBuduiDataList({record});
}

// The mercenary camp. The troops are drawn here; the server takes the price and keeps the cards that it paid for.
class GuYongBingYingView : public BaseUIView<GuyongbingPanelView> {
 public:
  void OnShow() override {
    ShowHelpOnTap(*view.help_Button, view.infotext);
    view.CloseBtn->SetListener([this] { Hide(); });
    const std::array tiers = {view.low_Toggle, view.middle_Toggle, view.high_Toggle};
    for (int tier = 1; tier <= Count(tiers); ++tier) {
      tiers[tier - 1]->SetListener([this, tier](bool isOn) {
        // A toggle that is switched off reports too; acting on it would set the tier back to the
        // one just left.
        if (!isOn) return;
        nowSelecttype = tier;
        OrdinaryRecruitingPanel();
      });
    }
    // The toggle is set without its listener, as the panel is filled once below, after the buttons
    // are wired.
    tiers.at(nowSelecttype - 1)->SetOnSilently(true);
    view.putongchouBtn->SetListener([this] { Draw(TroopPayment::Gold); });
    view.gaojichouBtn->SetListener([this] { Draw(TroopPayment::Gems); });
    view.BuduiBook_Button->SetListener([this] { OpenBook(); });
    view.tujian->SetActive(false);
    OrdinaryRecruitingPanel();
    SHowResPanel();
  }

  // Gives the guide's fixed troop as the first card and draws the other four as usual. Steps other
  // than `kDrawGuideStep` are ignored.
  void DrawForGuide(int step) {
    if (step != kDrawGuideStep) return;
    // The tier is set here and not left to the toggle's listener, since `showChouka` draws the
    // remaining cards from it.
    nowSelecttype = 1;
    view.low_Toggle->SetOn(true);
    ShowChouKaAntioma(showChouka(Config().GetCreature(kGuideTroop)));
  }

  int nowSelecttype = 1;  // The tier.

 private:
  // Tiers count from 1 and the table from 0, so tier 1 reads entry 0.
  const CampTier& Tier() const { return kCampTiers.at(nowSelecttype - 1); }
  Row<cfg::Creature> DrawCard(int rarity) const { return Config().GetBuduiDataByQuality(1, nowSelecttype, rarity); }
  void SHowResPanel() { ShowWallet(view.GoldText, view.GemText); }

  void OrdinaryRecruitingPanel() {
    // The lock depends on the highest level reached, but the text names a chapter, so a tier's two
    // fields have to be kept in step.
    const bool isOpen = Mirror().PlayerBaseData->pveMaxLevel >= Tier().opensAtLevel;
    view.unlock_Text->GetNode().Parent()->SetActive(!isOpen);
    view.unlock_Text->SetText(Substitute(Config().GetLanguageByKey("LockLevel"), Tier().opensInChapter));
    view.GoldRecruitingPanel->SetActive(isOpen);
    view.OrdinaryRecruiting_Text->SetText(Tier().gold);
    view.OrdinaryRecruitingMore_Text->SetText(Tier().gems);
  }

  // Gems make the first card a rare one. The cards are drawn first, for the server to keep with the price, and
  // reach the troops once it has accepted.
  Task<> Draw(TroopPayment payment) {
    // This check against the mirror spares a request that the player cannot afford; the server's
    // answer still decides.
    const bool isForGems = payment == TroopPayment::Gems;
    const auto base = Mirror().PlayerBaseData;
    if (isForGems && base->crystal < Tier().gems) co_return ShowTipByKey("CrystalInsufficient_error");
    if (!isForGems && base->money < Tier().gold) co_return ShowTipByKey("LackOfMoney_error");
    const Rows<cfg::Creature> troops = showChouka(DrawCard(isForGems ? kRare : kAnyRarity));
    // On a refusal the drawn cards are dropped and the troops stay as they were. The cards are
    // held in a local, so switching the tier during the wait does not change what was paid for.
    if (co_await PlayerBaseHelper::OnPayForDrawAsync(ConfigGetAward::ChouTroop, nowSelecttype,
                                                     static_cast<int>(payment), CardIds(troops))) {
      ShowChouKaAntioma(troops);
    }
  }

  // The five cards of a draw, which only `ShowChouKaAntioma` adds to the troops.
  Rows<cfg::Creature> showChouka(Row<cfg::Creature> firstCard) const {
    // Cards are not compared with one another, so a troop may appear more than once; `AddTroop`
    // turns the repeats into copies.
    Rows<cfg::Creature> troops = {firstCard};
    while (Count(troops) < kCardsInSpread) troops.push_back(DrawCard(kAnyRarity));
    return troops;
  }

  // Takes cards that are already settled, by payment or by the guide. Calling it twice with the
  // same cards would add them twice.
  void ShowChouKaAntioma(const Rows<cfg::Creature>& troops) {
    for (const auto troop : troops) AddTroop(troop->ID);
    ShowHeroCardPanel(troops);
    Notify(UINotifEnum::UPDATE_MAIN_RES);
    // Counts the whole spread as one draw, not as five.
    CountDraw(kTroopDrawsTask);
  }

  void ShowHeroCardPanel(const Rows<cfg::Creature>& troops) {
    PlaySound("ChouGuYongBing", SoundLayer::UI);
    const auto cards = SpreadCards(view.ShowBuduiListGo, "troopVfx", Count(troops),
                                   {view.GoldRecruitingPanel, view.zhaodai_zhaodaiicon});
    // Relies on `SpreadCards` giving a card for each troop, in the same order.
    for (size_t i = 0; i < troops.size(); ++i) FillCard(*cards[i], *troops[i]);
    SHowResPanel();
  }

  void OpenBook() {
    view.zhaodai_zhaodaiicon->SetActive(false);
    // Both callbacks must be set before the book opens: it calls them without a test, and calling
    // an empty `std::function` throws.
    view.tujian->onClosed = [this] { view.zhaodai_zhaodaiicon->SetActive(true); };
    view.tujian->onUpgraded = [this](int formId, int level) {
      SHowResPanel();
      // The book passes the id of the form reached, so the celebration shows the new look and
      // name, not those of the first form.
      troops::HeroUpAnimatorShowPanel(view.TroopUpAnimator, *Config().GetCreature(formId), level);
    };
    view.tujian->showTuijian();
  }
};

class GuYongBingYingModule : public BaseUIModule<GuYongBingYingView> {
 public:
  GuYongBingYingModule() : BaseUIModule("GuyongbingPanel", UICanvasType::UI) {
    On(UINotifEnum::OPEN_GUYONGBING_PANEL, [this](int tier) {
      // Tier 0 means no preference and keeps the tier of the last visit. The tier has to be set
      // before the view opens, because `OnShow` picks the toggle and the prices from it.
      if (tier != 0) selfView.nowSelecttype = tier;
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_GUYONGBING_PANEL);
    WhileShown(UINotifEnum::OPEN_GUYONGBING_PLAYERGUIDE, [this](int step) { selfView.DrawForGuide(step); });
  }
};
GW_MODULE(GuYongBingYingModule)

}  // namespace
}  // namespace gw
