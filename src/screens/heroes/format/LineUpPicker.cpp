/*
 * Lets the player build a line-up by tapping hero cards. Show copies the stored line-up into
 * selectList, and each accepted tap edits that list in OnSelect and redraws the count, power and
 * models. Save sends the list through PlayerFormationHelper. The tutorial hooks into one card: it
 * points there after a short delay, then at GuideTarget once the card is tapped.
 */
#include "screens/heroes/format/LineUpPicker.h"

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
#include "ui/Notices.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// The tutorial has the player add the second hero of the list, and confirm.
constexpr int kTutorialCard = 1;
// Passed to TimeHelper::Invoke as the wait before the guide points at the tutorial card.
constexpr float kFingerDelay = 0.5f;

// Audio holds a comma-separated list, of which one entry is played at random.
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
    // Greys the card's art for heroes that BossCtrl reports as having fought. The card can still
    // be tapped.
    for (const auto& image : {Img, CampImg, ImgBg, ImgBorder}) image->SetGrey(BossCtrl::HasFought(hero.heroId));
  }

  Ref<Image> Img, CampImg, ImgBg, ImgBorder, SelectImg;
  Ref<Text> LvTxt;
  Ref<Button> SelectBtn;
  GW_FIELDS(Img, CampImg, ImgBg, ImgBorder, SelectImg, LvTxt, SelectBtn)
};
GW_COMPONENT(FormatItem)

}  // namespace

GW_COMPONENT(LineUpPicker)

void LineUpPicker::Show(FormationType type) {
  // selectList is a vector of its own, so picks do not touch the mirror's line-up. It is set first
  // because both calls below read it.
  selectList = Mirror().GetPlayerFormationDataByType(type);
  ShowList();
  ShowFormation();
}

Task<bool> LineUpPicker::Save(FormationType type) {
  if (selectList.empty()) {
    ShowTip("至少需要上阵一位英雄");
    co_return false;
  }
  co_return co_await PlayerFormationHelper::OnUpdateFormationAsync(type, selectList);
}

bool LineUpPicker::IsChosen(int heroId) const { return std::ranges::count(selectList, heroId) > 0; }

// Whichever line-up is being edited, the order follows the campaign's.
void LineUpPicker::ShowList() {
  HeroList->DestroyChildren();
  int index = 0;
  for (const HeroRecord& hero : Mirror().GetSortHeroList(FormationType::Pve)) {
    // Only heroes with a creature row get a card and advance the index, so the tutorial card is
    // the second one visible: index 0 gives false, index 1 matches kTutorialCard. The increment
    // comes before the GuideTarget test and happens regardless.
    if (Config().GetCreature(hero->heroId)) AddCard(*hero, index++ == kTutorialCard && GuideTarget);
  }
}

void LineUpPicker::AddCard(const pb::PlayerHeroData& hero, bool isTutorialCard) {
  const Ref<FormatItem> card = CloneActive(HeroItem->GetComponent<FormatItem>(), HeroList);
  card->Show(hero, IsChosen(hero.heroId));
  card->SelectBtn->SetListener([this, card, isTutorialCard, heroId = hero.heroId] {
    // The limit applies only to heroes not yet chosen, so a full line-up of three can still be
    // reduced by tapping one of its members.
    if (!IsChosen(heroId) && Count(selectList) >= kLineUpSize) return ShowTip("上阵英雄已满");
    OnSelect(heroId);
    // Read after OnSelect, which may have added or removed the hero.
    card->SelectImg->SetActive(IsChosen(heroId));
    if (isTutorialCard && GuideCtrl::SaveGuide(GuideStep::LineUpHero))
      GuideCtrl::CheckGuide(GuideStep::LineUpConfirm, &*GuideTarget);
  });
  if (!isTutorialCard) return;
  // The card is passed along with the callback, and the listener is already in place by the time
  // the guide points here.
  TimeHelper::Invoke({&*card, [card] { GuideCtrl::CheckGuide(GuideStep::LineUpHero, &card->GetNode()); }},
                     kFingerDelay);
}

// Adds the hero, or takes it out.
void LineUpPicker::OnSelect(int heroId) {
  // std::erase returns how many entries it removed, so one call both removes and tests. Tapping 5
  // in [5, 8] leaves [8]; tapping it again finds nothing to erase and appends, giving [8, 5].
  const bool isAdd = std::erase(selectList, heroId) == 0;
  if (isAdd) selectList.push_back(heroId);
  ShowFormation();
  if (!isAdd) return;
  PlayVoice(heroId);
  // This is only a warning: the hero has already been added and stays in the list.
  if (BossCtrl::HasFought(heroId)) ShowTip("上阵英雄已经挑战，请更换");
}

// Must run after each change to selectList, since the count, power and models are all derived from
// it.
void LineUpPicker::ShowFormation() {
  NumTxt->SetText(fmt::format("{} / {}", selectList.size(), kLineUpSize));
  FightTxt->SetText(LineUpPowerText(selectList));
  LineUp->Show(selectList);
}

}  // namespace gw
