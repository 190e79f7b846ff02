/*
 * Draws a formation with its main hero, two vice heroes and two troop slots, and runs the choosers
 * for heroes and troops. The formation is read afresh from FormationSource under localIndex, with
 * the player's records from Mirror() and the static rows from Config(). A tap on a place opens a
 * chooser, which keeps its pick in chosenHero or shownTroop until CloseChooser redraws the panel
 * and sends UPDATE_FORMATION_SHOW. The module at the end ties the view to the notifications that
 * open, close, redraw and guide it.
 */
#include "assets/AtlasController.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCtrl.h"
#include "screens/heroes/formation/FormationSource.h"
#include "screens/shop/camp/TroopSheet.h"
#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"

namespace gw {

FormationSource& FormationSource::Current() {
  static FormationSource source;
  return source;
}

namespace {

using namespace troops;

constexpr int kArenaFormation = 2;
// Positions in the formation text that IdAt takes apart: the heroes come first, the troops second.
constexpr int kHeroGroup = 0, kTroopGroup = 1;
constexpr int kMainHero = 0;
// Must differ from every real slot, and 0 is one.
constexpr int kNoSlot = -1;
// The campaign levels up to which the troop slots and the vice heroes' places are locked.
constexpr std::array kSlotLockedUntil = {-1, 30}, kViceLockedUntil = {40, 60};
constexpr int kSecondSlotGuideStep = 602, kFirstSlotGuideStep = 603, kConfirmGuideStep = 604;

// The key objects hold further widgets, which the code below fetches by string key, so a key
// renamed on one side must be renamed on the other.
struct FormationPanelView {
  Ref<Text> GemText, GoldText;
  Ref<Button> CloseBtn, wenhao_Btn, fuheroDetail_mask_Button;
  Ref<Node> fenBingList, isjjcgo, fuheroDetail, Formation, NoFormation;
  Ref<SerializableKeyObject> HeroDivideItem, fuhero1, fuhero2, heroItem, SelectFrame_arms, SelectFrame_Hero,
      TroopUpAnimator;
  Ref<TroopSheet> Uptroops_Tuarms;
  GW_FIELDS(GemText, GoldText, CloseBtn, wenhao_Btn, fuheroDetail_mask_Button, fenBingList, isjjcgo, fuheroDetail,
            Formation, NoFormation, HeroDivideItem, fuhero1, fuhero2, heroItem, SelectFrame_arms, SelectFrame_Hero,
            TroopUpAnimator, Uptroops_Tuarms)
};

void OnTap(const KeySet& keys, std::string_view key, std::function<void()> action) {
  keys.Get<Button>(key)->SetListener(std::move(action));
}
void ShowCamp(const KeySet& keys, std::string_view key, const cfg::Creature& creature) {
  keys.Get<Image>(key)->SetSprite(AtlasController::GetCampIcon(creature.Camp));
}
void ShowStars(const KeySet& keys, std::string_view key, int count) {
  UIToolsHelper::SetChildActiveByNum(keys.Get<Node>(key), count, true);
}

// A place is locked, filled or empty.
void ShowPlace(const KeySet& place, bool isLocked, int id) {
  // The lock wins over the id: a locked place shows neither the filled nor the empty node, even if
  // the formation names someone there.
  place.Get<Node>("LockHero")->SetActive(isLocked);
  place.Get<Node>("HaveHero")->SetActive(!isLocked && id > 0);
  place.Get<Node>("NotAddHero")->SetActive(!isLocked && id <= 0);
}

void ShowTroopGrade(const KeySet& card, int troopId) {
  const int quality = FormAt(troopId, LevelOf(troopId)).Quality;
  card.Get<Image>("pinzhi_Image")->SetSprite(AtlasController::GetBuduiPinzhiBgSprite(quality));
  card.Get<Node>("leveup_tips")->SetActive(CopiesOf(troopId) >= CopyCost(troopId));
}

// Of the cards in a list, marks only `chosen`.
void Mark(const Node& list, std::string_view markKey, const Ref<KeySet>& chosen) {
  // Clearing comes first because `chosen` is itself among the children; in the other order its
  // mark would be lost.
  for (const auto& card : list.Children()) card->GetComponent<KeySet>()->Get<Node>(markKey)->SetActive(false);
  chosen->Get<Node>(markKey)->SetActive(true);
}

// A main hero, two vice heroes and two troops. No request stores a choice: only a troop's upgrade lasts.
class FormationView : public BaseUIView<FormationPanelView> {
 public:
  void OnShow() override {
    view.CloseBtn->SetListener([this] { Hide(); });
    view.wenhao_Btn->SetListener([this] { view.fuheroDetail->SetActive(true); });
    view.fuheroDetail_mask_Button->SetListener([this] { view.fuheroDetail->SetActive(false); });
    view.isjjcgo->SetActive(localIndex == kArenaFormation);
    ShowWallet(view.GoldText, view.GemText);
    Draw();
  }

  void Draw() {
    view.Formation->SetActive(HasFormation());
    view.NoFormation->SetActive(!HasFormation());
    // DrawMainHero and Leadership use the main hero's rows without a check, so nothing below may
    // run without a main hero.
    if (!HasFormation()) return;
    // Set before the places are drawn, since their locks compare against it. The limit itself
    // still locks: the second troop slot opens at 31, while -1 leaves the first open from level 0.
    maxlevel = Mirror().PlayerBaseData->pveMaxLevel;
    DrawMainHero();
    DrawViceHero(*view.fuhero1, 1);
    DrawViceHero(*view.fuhero2, 2);
    view.fenBingList->DestroyChildren();
    for (int slot = 0; slot < Count(kSlotLockedUntil); ++slot) {
      DrawSlot(*CloneActive(view.HeroDivideItem, view.fenBingList), slot);
    }
  }

  // Does nothing for other steps. The confirming step closes the troop chooser as if a choice had
  // been made, whether or not a troop is shown.
  void FollowGuide(int step) {
    if (!HasFormation()) return;
    if (step == kSecondSlotGuideStep) SelectFrameArms(1, IdAt(kTroopGroup, 0));
    if (step == kFirstSlotGuideStep) SelectFrameArms(0, IdAt(kTroopGroup, 0), true);
    if (step == kConfirmGuideStep) CloseChooser(view.SelectFrame_arms, true);
  }

  int localIndex = 1;

 private:
  // 0 for an empty or missing place.
  int IdAt(int group, int place) const {
    // Groups are parted by '|' and ids by '+': in "101+102+0|7+8", group 0 place 1 gives 102 and
    // group 1 place 1 gives 8. A group or place past the end, or text that is no number, gives 0.
    const auto groups = Split(FormationSource::Current().formation(localIndex), '|');
    if (group >= Count(groups)) return 0;
    const auto ids = Split(groups[group], '+');
    return place < Count(ids) ? TryParseInt(ids[place]).value_or(0) : 0;
  }
  bool HasFormation() const { return IdAt(kHeroGroup, kMainHero) > 0; }

  // Needs a main hero. The result, taken at that hero's level, sets the troop count in DrawSlot
  // and the lock marks in SelectFrameArms.
  float Leadership() const {
    const int heroId = IdAt(kHeroGroup, kMainHero);
    const auto creature = Config().GetCreature(heroId);
    return NetworkPlayerManager::SetCretureSingleCalculatedValue(creature->Leader, creature->UpLeader,
                                                                 Mirror().GetPlayerHeroDataByID(heroId)->heroLv, 0, 0);
  }

  void DrawMainHero() {
    const KeySet& card = *view.heroItem;
    const int heroId = IdAt(kHeroGroup, kMainHero);
    const HeroRecord hero = Mirror().GetPlayerHeroDataByID(heroId);
    const cfg::Creature& creature = *Config().GetCreature(heroId);
    ShowStars(card, "herostraobjSet", creature.Quality);
    ShowStars(card, "herostraobj", hero->starLevel);
    Write(card, "Hero_name_Text", creature.Name);
    Write(card, "Hero_Lv_Text", hero->heroLv);
    Write(card, "Leader_Text", FormatFixed(Leadership(), 0));
    ShowCamp(card, "Hero_camp_Image", creature);
    Portray(card, "havehero_img_hero", creature);
    OnTap(card, "genghuan_Button", [this] { CreaHeroPanel(kMainHero); });
    OnTap(card, "HaveClickHero_Btn", [heroId] {
      // Set before the notification, because the hero screen picks its first tab from OpenStyle.
      HeroCtrl::OpenStyle = HeroTab::Info;
      Notify(UINotifEnum::OPEN_HERO_PANEL, heroId);
    });
  }

  void DrawViceHero(const KeySet& card, int place) {
    const int heroId = IdAt(kHeroGroup, place);
    // Place 0 is the main hero, so vice places count from 1 while the limits count from 0: place 2
    // reads the limit 60 and opens at 61.
    ShowPlace(card, maxlevel <= kViceLockedUntil.at(place - 1), heroId);
    // Bound before the return below, as an empty place needs its add button too.
    for (const char* key : {"Hero1_Button", "Add_Hero1_Button"}) OnTap(card, key, [=, this] { CreaHeroPanel(place); });
    if (heroId <= 0) return;
    const auto hero = Config().GetCreature(heroId);
    card.Get<Image>("HaveTroops_card")
        ->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, hero->Icon + "_head"));
    Write(card, "NameText", hero->Name);
  }

  void DrawSlot(const KeySet& card, int slot) {
    const int troopId = IdAt(kTroopGroup, slot);
    ShowPlace(card, maxlevel <= kSlotLockedUntil.at(slot), troopId);
    for (const char* key : {"Troops_Button", "Add_Troops_Button"}) {
      OnTap(card, key, [=, this] { SelectFrameArms(slot, troopId); });
    }
    if (troopId <= 0) return;
    const cfg::Creature& form = FormAt(troopId, LevelOf(troopId));
    Write(card, "Hero_name_Text", form.Name);
    Write(card, "Hero_Lv_Text", LevelOf(troopId));
    Write(card, "HaveHero_renkou_text", form.Leader);
    // How many of the troop the main hero can lead. Leadership loses its fraction before the whole
    // division: 125.9 against a need of 10 gives 125 / 10 = 12. A need of 0 shows 0 instead of
    // dividing by it.
    Write(card, "arms_number_Text", form.Leader > 0 ? static_cast<int>(Leadership()) / form.Leader : 0);
    ShowCamp(card, "HaveHero_arms_camp_Image", form);
    Portray(card, "HaveTroops_card", form);
    ShowTroopGrade(card, troopId);
    OnTap(card, "HaveHero_xiazhenButton_Button", [this] { AnnounceChoice(); });
    OnTap(card, "HaveHero_UpButton_Button", [=, this] { showBuduiInfo(troopId, kNoSlot); });
  }

  void AnnounceChoice() {
    Draw();
    Notify(UINotifEnum::UPDATE_FORMATION_SHOW);
  }
  // Without a choice the frame just closes: the panel is not redrawn and nobody is notified.
  void CloseChooser(const Ref<KeySet>& frame, bool hasChosen) {
    frame->SetActive(false);
    if (hasChosen) AnnounceChoice();
  }

  void CreaHeroPanel(int place) {
    const Ref<KeySet> frame = view.SelectFrame_Hero;
    frame->SetActive(true);
    // HasFormation takes a formation without a main hero for none at all, so this button is
    // offered for the vice places only.
    frame->Get<Button>("xiexia_Button")->SetActive(place != kMainHero);
    OnTap(*frame, "xiexia_Button", [=, this] { CloseChooser(frame, true); });
    OnTap(*frame, "frame_arms_CloseBtn", [=, this] { CloseChooser(frame, false); });
    // chosenHero is read at the tap, so it holds the card tapped last. If no card was tapped it is
    // still 0, and the button merely closes the chooser.
    OnTap(*frame, "SelectFrame_heroOk_Button", [=, this] { CloseChooser(frame, chosenHero != 0); });
    chosenHero = 0;

    std::vector<HeroRecord> heroes = FormationSource::Current().spareHeroes(localIndex);
    // Negated keys sort downwards: levels 30 and 45 become -30 and -45, so 45 comes first. The
    // main place goes by level, the vice places by stars, and the lower hero id breaks ties.
    std::ranges::sort(heroes, {}, [place](const HeroRecord& hero) {
      return std::pair(place == kMainHero ? -hero->heroLv : -hero->starLevel, hero->heroId);
    });
    const Ref<Node> list = frame->Get<Node>("heroCardTranform");
    list->DestroyChildren();
    for (const HeroRecord& hero : heroes) {
      const Ref<KeySet> card = CloneActive(frame->Get<KeySet>("heroCardObj"), list);
      const cfg::Creature& creature = *Config().GetCreature(hero->heroId);
      Write(*card, "Hero_Lv_Text", hero->heroLv);
      Write(*card, "HeroName_Text", creature.Name);
      ShowStars(*card, "herostraobj", hero->starLevel);
      ShowCamp(*card, "camp_Image", creature);
      Portray(*card, "HeroICon_Image", creature);
      // A mark only: the current main hero is lit, yet chosenHero stays 0 until a card is tapped.
      card->Get<Node>("Select")->SetActive(place == kMainHero && hero->heroId == IdAt(kHeroGroup, kMainHero));
      OnTap(*card, "HeroClick_Button", [=, this] {
        Mark(*list, "Select", card);
        chosenHero = hero->heroId;
      });
    }
  }

  // For the guide the list's first troop is chosen beforehand.
  void SelectFrameArms(int slot, int troopId, bool guide = false) {
    const Ref<KeySet> frame = view.SelectFrame_arms;
    const auto candidates = FormationSource::Current().troopsFor(localIndex, slot);
    frame->SetActive(true);
    // Must come before the cards are made, for their marks compare with the shownTroop that is set
    // here. With no candidates the guide falls back to the given troop, since front() needs an
    // element.
    ShowTroop(guide && !candidates.empty() ? candidates.front()->buduiId : troopId);
    OnTap(*frame, "SelectOkBtn", [=, this] { CloseChooser(frame, shownTroop != 0); });
    OnTap(*frame, "CloseButton", [=, this] { CloseChooser(frame, false); });
    // Passing the slot lets the chooser open again after the upgrade, now on the upgraded troop.
    OnTap(*frame, "UpButtonBtn", [=, this] { showBuduiInfo(shownTroop, slot); });

    const Ref<Node> list = frame->Get<Node>("SelectTroopsTransForm");
    list->DestroyChildren();
    for (const auto& troop : candidates) {
      const Ref<KeySet> card = CloneActive(frame->Get<KeySet>("HeroNotToPlayObj"), list);
      const cfg::Creature& form = FormAt(troop->buduiId, troop->buduiLevel);
      Write(*card, "LeaderNum_Text", form.Leader);
      Write(*card, "TroopsName_Text", form.Name);
      Write(*card, "TroopsLv_Text", troop->buduiLevel);
      ShowCamp(*card, "camp_Image", form);
      Portray(*card, "img_hero_Image", form);
      ShowTroopGrade(*card, troop->buduiId);
      card->Get<Node>("Head_SelectTroops")->SetActive(troop->buduiId == shownTroop);
      // Locked when the main hero cannot lead even one: 80 against a need of 100 is locked, 100
      // against 100 is not. The card can be tapped either way.
      card->Get<Node>("lock")->SetActive(Leadership() < form.Leader);
      OnTap(*card, "ClickTroops_Button", [=, this] {
        Mark(*list, "Head_SelectTroops", card);
        ShowTroop(troop->buduiId);
      });
    }
  }

  void ShowTroop(int troopId) {
    const KeySet& frame = *view.SelectFrame_arms;
    // Stored for 0 as well, so that the confirm button then counts nothing as chosen.
    shownTroop = troopId;
    frame.Get<Node>("TroopsInfo")->SetActive(troopId != 0);
    if (troopId == 0) return;
    const int level = LevelOf(troopId);
    const cfg::Creature& form = FormAt(troopId, level);
    Write(frame, "Hero_name_Text", form.Name);
    ShowStats(frame, form, level, "5390d5");
    const float defence = NetworkPlayerManager::SetCretureSingleCalculatedValue(form.Def, form.UpDef, level, 0, 0);
    Write(frame, "def_Text",
          fmt::format("{}<color=#5390d5> +{}</color>", FormatFixed(defence, 1), FormatFloat(form.UpDef)));
  }

  void showBuduiInfo(int troopId, int slot) {
    // Replaced on each call, before the sheet is shown, so that it carries this caller's slot. The
    // panel is redrawn first, then the chooser is filled anew unless the slot is kNoSlot, and the
    // animation comes last.
    view.Uptroops_Tuarms->onUpgraded = [this, slot](int upgradedId, int level) {
      ShowWallet(view.GoldText, view.GemText);
      Draw();
      if (slot != kNoSlot) SelectFrameArms(slot, upgradedId);
      HeroUpAnimatorShowPanel(view.TroopUpAnimator, *Config().GetCreature(upgradedId), level);
    };
    view.Uptroops_Tuarms->showBuduiInfo(troopId);
  }

  int maxlevel = 0;
  int chosenHero = 0, shownTroop = 0;  // In the open chooser.
};

class FormationViewModule : public BaseUIModule<FormationView> {
 public:
  FormationViewModule() : BaseUIModule("FormationPanel", UICanvasType::UI) {
    // The opening notification is tied to localIndex, which picks the formation that Draw reads.
    OpensOn(UINotifEnum::OPEN_FORMATION_PANEL, selfView.localIndex);
    ClosesOn(UINotifEnum::CLOSE_FORMATION_PANEL);
    WhileShown(UINotifEnum::UPDATE_HEROINFO_PANEL, [this] { selfView.Draw(); });
    WhileShown(UINotifEnum::OPEN_FORMATION_PLAYERGUIDE, [this](int step) { selfView.FollowGuide(step); });
  }
};
GW_MODULE(FormationViewModule)

}  // namespace
}  // namespace gw
