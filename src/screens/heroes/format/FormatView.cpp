#include "app/SoundSystem.h"
#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerFormationHelper.h"
#include "screens/heroes/format/LineUpDisplay.h"
#include "screens/modes/boss/BossCtrl.h"
#include "screens/modes/campaign/DungeonsCtrl.h"
#include "screens/modes/campaign/DungeonsMapView.h"
#include "ui/BaseUIModule.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// The tutorial has the player add the second hero of the list, and confirm.
constexpr int kTutorialCard = 1;
constexpr float kFingerDelay = 0.5f;

bool HasFoughtBoss(int heroId) {
  return BossCtrl::CurUsedList && std::ranges::count(*BossCtrl::CurUsedList, heroId) > 0;
}

void PlayVoice(int heroId) {
  const std::vector<std::string> voices = Split(Config().GetCreature(heroId)->Audio, ',');
  PlaySound(voices.at(Random::Range(0, Count(voices))), SoundLayer::UI);
}

// One hero's card.
class FormatItem final : public Component {
 public:
  void Show(const pb::PlayerHeroData& hero, bool isChosen) {
    const Row<cfg::Career> career = Config().GetCareer(hero.currentJob->jobId);
    const int quality = Config().GetCreature(hero.heroId)->Quality;
    Img->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, career->Icon));
    CampImg->SetSprite(AtlasController::GetSprite(AtlasType::CampIcon, fmt::format("Camp{}", career->TypeHero)));
    ImgBg->SetSprite(AtlasController::GetHeroHeadBgSprite(quality));
    ImgBorder->SetSprite(AtlasController::GetHeroHeadBorderSprite(quality));
    LvTxt->SetText(hero.heroLv);
    SelectImg->SetActive(isChosen);
    for (const auto& image : {Img, CampImg, ImgBg, ImgBorder}) image->SetGrey(HasFoughtBoss(hero.heroId));
  }

  Ref<Image> Img, CampImg, ImgBg, ImgBorder, SelectImg;
  Ref<Text> LvTxt;
  Ref<Button> SelectBtn;
  GW_FIELDS(Img, CampImg, ImgBg, ImgBorder, SelectImg, LvTxt, SelectBtn)
};
GW_COMPONENT(FormatItem)

// The line-up editor. Both ways out of it save.
class FormatBaseView final : public Component {
 public:
  void Show(FormationType formationType) {
    type = formationType;
    selectList = Mirror().GetPlayerFormationDataByType(type);
    ShowList();
    ShowFormation();
    for (const auto& button : {CloseBtn, ConfirmBtn}) button->SetListener(this, &FormatBaseView::Save);
  }

  Ref<Button> CloseBtn, ConfirmBtn;
  Ref<Text> NumTxt, FightTxt;
  Ref<FormatItem> HeroItem;
  Ref<Node> HeroList;
  Ref<LineUpDisplay> LineUp;
  GW_FIELDS(CloseBtn, ConfirmBtn, NumTxt, FightTxt, HeroItem, HeroList, LineUp)

 private:
  bool IsChosen(int heroId) const { return std::ranges::count(selectList, heroId) > 0; }

  // Whichever line-up is being edited, the order follows the campaign's.
  void ShowList() {
    HeroList->DestroyChildren();
    int index = 0;
    for (const HeroRecord& hero : Mirror().GetSortHeroList(FormationType::Pve)) {
      if (Config().GetCreature(hero->heroId)) AddCard(*hero, index++ == kTutorialCard);
    }
  }

  void AddCard(const pb::PlayerHeroData& hero, bool isTutorialCard) {
    const Ref<FormatItem> card = CloneActive(HeroItem, HeroList);
    card->Show(hero, IsChosen(hero.heroId));
    card->SelectBtn->SetListener([this, card, isTutorialCard, heroId = hero.heroId] {
      if (!IsChosen(heroId) && Count(selectList) >= kLineUpSize) return ShowTip("上阵英雄已满");
      OnSelect(heroId);
      card->SelectImg->SetActive(IsChosen(heroId));
      if (isTutorialCard && GuideCtrl::SaveGuide(GuideStep::LineUpHero))
        GuideCtrl::CheckGuide(GuideStep::LineUpConfirm, &ConfirmBtn->GetNode());
    });
    if (!isTutorialCard) return;
    TimeHelper::Invoke({&*card, [card] { GuideCtrl::CheckGuide(GuideStep::LineUpHero, &card->GetNode()); }},
                       kFingerDelay);
  }

  // Adds the hero, or takes it out.
  void OnSelect(int heroId) {
    const bool isAdd = std::erase(selectList, heroId) == 0;
    if (isAdd) selectList.push_back(heroId);
    ShowFormation();
    if (!isAdd) return;
    PlayVoice(heroId);
    if (HasFoughtBoss(heroId)) ShowTip("上阵英雄已经挑战，请更换");
  }

  void ShowFormation() {
    NumTxt->SetText(fmt::format("{} / {}", selectList.size(), kLineUpSize));
    FightTxt->SetText(LineUpPowerText(selectList));
    LineUp->Show(selectList);
  }

  Task<> Save() {
    if (selectList.empty()) co_return ShowTip("至少需要上阵一位英雄");
    if (!co_await PlayerFormationHelper::OnUpdateFormationAsync(type, selectList)) co_return;
    ShowTip("保存成功");
    SetActive(false);
    Notify(UINotifEnum::REFRESH_FORMAT_PANEL);
    if (GuideCtrl::SaveGuideToServer2() && DungeonsCtrl::DungeonsMapView) DungeonsCtrl::DungeonsMapView->PointAtLevel();
  }

  FormationType type = FormationType::Pve;
  std::vector<int> selectList;  // The unsaved line-up, in the order of the picks.
};
GW_COMPONENT(FormatBaseView)

class FormatView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<FormatBaseView>()->Show(CurFormationType); }

  FormationType CurFormationType = FormationType::Pve;
};

class FormatViewModule : public BaseUIModule<FormatView> {
 public:
  FormatViewModule() : BaseUIModule("FormatPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_FORMAT_PANEL, selfView.CurFormationType);
    ClosesOn(UINotifEnum::CLOSE_FORMAT_PANEL);
    WhileShown(UINotifEnum::HERO_CHANGE_SOLDIER, [this] { selfView.OnShow(); });
  }
};
GW_MODULE(FormatViewModule)

}  // namespace
}  // namespace gw
