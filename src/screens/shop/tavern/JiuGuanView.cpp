/*
 * Draws a roster of heroes, the owned ones above a divider and the others below it, filtered by
 * career. A toggle stores its career in nowtype, and HeroShowPanel rebuilds the whole roster from
 * config and the player's records, cloning rows and cells from samples. A change in hero data
 * rebuilds it too and keeps the chosen filter. The filtered list stays in heroCreature, where the
 * guide step picks its hero.
 */
#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCtrl.h"
#include "player/NetworkPlayerManager.h"
#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

constexpr int kHeroesInRow = 5;
constexpr int kBestFrame = 3, kUnownedFrame = 4;
constexpr int kOpenHeroGuideStep = 302;

struct JiuGuanPanelView {
  Ref<Button> CloseBtn;
  Ref<Text> GoldText, GemText, HeroHaveSliderText_Text;
  Ref<Image> HeroHaveSlider_Image;
  Ref<Node> JiuGuan_Content, HeroGroup, HeroChild2;  // The roster, a sample row and the sample divider.
  Ref<SerializableKeyObject> HeroChild;
  Ref<Toggle> quanbuTog, jinzhanTog, qibingTog, gongbingTog, feibingTog, mofaTog, shenshengTog, yeshouTog, mowuTog;
  GW_FIELDS(CloseBtn, GoldText, GemText, HeroHaveSliderText_Text, HeroHaveSlider_Image, JiuGuan_Content, HeroGroup,
            HeroChild2, HeroChild, quanbuTog, jinzhanTog, qibingTog, gongbingTog, feibingTog, mofaTog, shenshengTog,
            yeshouTog, mowuTog)
};

bool IsOwned(Row<cfg::Creature> hero) {
  const auto record = Mirror().GetPlayerHeroDataByID(hero->ID);
  // A record whose heroId is 0 counts as not owned, the same as no record.
  return record && record->heroId != 0;
}

void OpenHero(int heroId) {
  // Set before the notification, so the tab is chosen by the time the panel opens.
  HeroCtrl::OpenStyle = HeroTab::Info;
  Notify(UINotifEnum::OPEN_HERO_PANEL, heroId);
}

void FillCell(const KeySet& cell, Row<cfg::Creature> hero) {
  const bool isOwned = IsOwned(hero);
  // Can be empty for a hero the player lacks, so it is read just where isOwned holds; otherwise
  // config supplies the values.
  const auto record = Mirror().GetPlayerHeroDataByID(hero->ID);
  cell.Get<Text>("HeroName_Text")->SetText(hero->Name);
  cell.Get<Text>("Hero_Lv_Text")->SetText(fmt::format("Lv.{}", isOwned ? record->heroLv : 1));
  UIToolsHelper::SetChildActiveByNum(cell.Get<Node>("star"), isOwned ? record->starLevel : hero->Star, true);
  cell.Get<Image>("HeroHave_camp_Image")
      ->SetSprite(AtlasController::GetSprite(AtlasType::CampIcon, fmt::format("Camp{}", hero->Career)));

  // An owned hero is pictured in its current job, another in its starting career, whose id config
  // keeps as text.
  const auto job = Config().GetCareer(isOwned ? record->currentJob->jobId : ParseInt(hero->InitCareer));
  const auto picture = cell.Get<Image>("HeroICon_Image");
  picture->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, job->Icon));
  // Takes its size from the sprite, so it has to follow SetSprite.
  picture->SetNativeSize();
  AtlasController::SetGray(picture, !isOwned);

  // An owned hero of quality 2 gets frame 2 and one of quality 5 is held to 3; an unowned hero
  // gets 4 whatever its quality.
  const int frame = isOwned ? std::clamp(hero->Quality, 1, kBestFrame) : kUnownedFrame;
  // Nothing here turns another frame off, so this relies on a freshly cloned cell and can't be
  // used to refill an old one.
  cell.Get<Node>(fmt::format("kuang{}", frame))->SetActive(true);
  cell.Get<Node>(fmt::format("bgImg{}", frame))->SetActive(true);
  cell.Get<Button>("HeroClickSelect_Button")->SetListener([isOwned, id = hero->ID] {
    isOwned ? OpenHero(id) : Notify(UINotifEnum::OPEN_HERO_PRE_PANEL, id);
  });
}

// The tavern: every hero of the game, the player's own first.
class JiuGuanView : public BaseUIView<JiuGuanPanelView> {
 public:
  void OnShow() override {
    view.CloseBtn->SetListener([this] { Hide(); });
    // A toggle's place is the career it filters by: quanbuTog at 0 means all and qibingTog at 2
    // means career 2, so the order can't change freely.
    const std::array filters = {view.quanbuTog, view.jinzhanTog,   view.qibingTog, view.gongbingTog, view.feibingTog,
                                view.mofaTog,   view.shenshengTog, view.yeshouTog, view.mowuTog};
    for (int career = 0; career < Count(filters); ++career) {
      filters[career]->SetListener([this, career](bool isOn) {
        if (isOn) Filter(career);
      });
    }
    // Set without its listener and followed by a direct call, so the roster is built once even if
    // the toggle was on already.
    view.quanbuTog->SetOnSilently(true);
    Filter(0);
    ShowRes();
  }

  void HeroShowPanel() {
    heroCreature = Config().GetHeroDataList();
    // Counted before the filter, so the progress covers all careers: 12 of 60 reads 12/60 under
    // each toggle.
    const int ownedCount = Count(Mirror().PlayerHeroDic);
    view.HeroHaveSliderText_Text->SetText(
        fmt::format("<color=#56DBFF>{}</color><color=#ffffff>/{}</color>", ownedCount, heroCreature.size()));
    view.HeroHaveSlider_Image->SetFill(Fraction(ownedCount, Count(heroCreature)));
    std::erase_if(heroCreature, [this](auto hero) { return nowtype != 0 && hero->Career != nowtype; });

    Rows<cfg::Creature> owned, others;
    for (const auto hero : heroCreature) (IsOwned(hero) ? owned : others).push_back(hero);
    std::ranges::sort(owned, {}, [](auto hero) {
      // The minus signs turn an ascending sort into best first: quality 4 at level 10 precedes
      // quality 4 at level 8, and both precede quality 3 at level 50. Equal heroes go by rising
      // id. The record can be read without a check, as IsOwned has found one for each hero in this
      // list.
      return std::tuple(-hero->Quality, -Mirror().GetPlayerHeroDataByID(hero->ID)->heroLv, hero->ID);
    });
    // Both keys fall here, so among equal qualities the higher id comes first, unlike above.
    std::ranges::sort(others, std::greater(), [](auto hero) { return std::pair(hero->Quality, hero->ID); });

    // Each build appends to the content node, so the old rows and divider have to go first.
    view.JiuGuan_Content->DestroyChildren();
    ShowHeroGroup(owned);
    AddToRoster(*view.HeroChild2);
    ShowHeroGroup(others);
  }

  void ShowRes() { ShowWallet(view.GoldText, view.GemText); }

  void newPlayerGuideSelectEvent(int step) {
    // The guide's event isn't tied to the panel being shown, so it can arrive before the list has
    // been filled.
    if (step == kOpenHeroGuideStep && !heroCreature.empty()) OpenHero(heroCreature.front()->ID);
  }

 private:
  void Filter(int career) {
    nowtype = career;
    HeroShowPanel();
  }

  Ref<Node> AddToRoster(const Node& sample) {
    const Ref<Node> copy = sample.Clone({view.JiuGuan_Content});
    // Lets a hidden sample yield a visible copy.
    copy->SetActive(true);
    return copy;
  }

  void ShowHeroGroup(const Rows<cfg::Creature>& heroes) {
    Ref<Node> row;
    for (int i = 0; i < Count(heroes); ++i) {
      // Twelve heroes start rows at 0, 5 and 10, the last holding two; an empty list adds no row.
      if (i % kHeroesInRow == 0) row = AddToRoster(*view.HeroGroup);
      FillCell(*CloneActive(view.HeroChild, row), heroes[i]);
    }
  }

  int nowtype = 0;  // The career shown; 0 for all.
  Rows<cfg::Creature> heroCreature;
};

class JiuGuanViewModule : public BaseUIModule<JiuGuanView> {
 public:
  JiuGuanViewModule() : BaseUIModule("JiuGuanPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_JIUGUAN_PANEL);
    ClosesOn(UINotifEnum::CLOSE_JIUGUAN_PANEL);
    On(UINotifEnum::JIUGUAN_PLAYERGUIDE, [this](int step) { selfView.newPlayerGuideSelectEvent(step); });
    WhileShown(UINotifEnum::UPDATE_HEROINFO_PANEL, [this] { selfView.HeroShowPanel(); });
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.ShowRes(); });
  }
};
GW_MODULE(JiuGuanViewModule)

}  // namespace
}  // namespace gw
