// The two daily events: the snow monster (xueguai), and the year beast (nianshou) in three difficulties.

#include "assets/AtlasController.h"
#include "config/DailyEvents.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "screens/modes/ModeScreen.h"
#include "ui/BaseUIModule.h"
#include "ui/NumberedTexts.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

using namespace DailyEvents;

struct HuodongPanelView {
  Ref<Text> GemText, GoldText, xueguaitiaozhannum, nandu_Text, nianshoutiaozhannum, wujiang_awardname,
      nianshou_award_Text;
  Ref<Button> CloseBtn, xueguai_Button, nanduSubBtn, nanduIncBtn, nianshou_Button;
  Ref<Image> hero_icon;
  GW_FIELDS(GemText, GoldText, xueguaitiaozhannum, nandu_Text, nianshoutiaozhannum, wujiang_awardname,
            nianshou_award_Text, CloseBtn, xueguai_Button, nanduSubBtn, nanduIncBtn, nianshou_Button, hero_icon)
};

// A new day refills the attempts in the mirror only.
std::vector<int> TodaysAttempts() {
  const int now = Mirror().NowServerTime();
  // A player without a record gets one stamped with the present time and full attempts. The lookup
  // below then finds it, so the record can be used without a null check.
  if (!Mirror().GetFindOneEventData(OneEventId::kDailyEvents))
    Mirror().CreateOneEvent(OneEventId::kDailyEvents, now, kFullAttempts);
  // EventStr holds the attempts left, the snow monster's first and the year beast's second, joined
  // by '|'. Extend holds the server time that tells whether they belong to today.
  const auto record = Mirror().GetFindOneEventData(OneEventId::kDailyEvents);
  if (!Mirror().IsSameDayOfMonth(record->Extend)) {
    record->EventStr = kFullAttempts;
    record->Extend = now;
  }
  return ParseInts(record->EventStr, '|');
}

class HuoDongView : public BaseUIView<HuodongPanelView> {
 public:
  void OnShow() override {
    const std::vector<int> attempts = TodaysAttempts();
    const int day = NetworkPlayerManager::DayOfMonth(Mirror().NowServerTime());
    // The reward goes round the table by day of the month: if it had 7 entries, day 9 would pick
    // index 2 and day 7 index 0.
    const auto reward = Config().GetCreature(kRewardTroops[day % kRewardTroops.size()]);
    view.hero_icon->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, reward->Icon));
    view.wujiang_awardname->SetText(reward->Name);
    ShowWallet(view.GoldText, view.GemText);
    // Both counts are read with at(), which throws if the record has fewer than two, so the
    // listeners below can index plainly.
    view.xueguaitiaozhannum->SetText(fmt::format("{}/2", attempts.at(0)));
    view.nianshoutiaozhannum->SetText(fmt::format("{}/2", attempts.at(1)));
    SetDifficulty(1);

    // Only this way out reopens the main panel; Fight hides the view and goes straight on to the
    // battle.
    view.CloseBtn->SetListener([this] {
      Hide();
      Notify(UINotifEnum::OPEN_MAIN_PANEL);
    });
    view.nanduSubBtn->SetListener([this] { SetDifficulty(nandu_ - 1); });
    view.nanduIncBtn->SetListener([this] { SetDifficulty(nandu_ + 1); });
    // The attempts are copied into the listener when the panel opens and stay at that count until
    // the next OnShow.
    view.xueguai_Button->SetListener([this, left = attempts[0]] { Fight(kXueguaiLevel, left); });
    // nandu_ is read at the tap, so the arrows need not renew this listener. It starts at 1, which
    // makes kNianshouLevels the number just before the easiest level's id.
    view.nianshou_Button->SetListener([this, left = attempts[1]] { Fight(kNianshouLevels + nandu_, left); });
  }

 private:
  void SetDifficulty(int nandu) {
    // Clamping lets the arrows pass any neighbour: a step down from 1 asks for 0 and stays at 1,
    // and a step past kHardest stays there.
    nandu_ = std::clamp(nandu, 1, kHardest);
    view.nandu_Text->SetText(NumberedText(nandu_, 2, {"困难", "史诗"}, "普通"));
    // The award's number is the difficulty itself.
    view.nianshou_award_Text->SetText(nandu_);
  }

  // The hand-off is prepared whole, with the player's line-up, as on every other way into a battle.
  void Fight(int levelId, int attemptsLeft) {
    if (attemptsLeft <= 0) return ShowTip("今天挑战次数已用尽");
    Hide();
    PrepareModeBattle(levelId);
    LeaveForBattle();
  }

  int nandu_ = 1;
};

class HuoDongViewModule : public BaseUIModule<HuoDongView> {
 public:
  HuoDongViewModule() : BaseUIModule("HuodongPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_HUODONG_PANEL);
    ClosesOn(UINotifEnum::CLOSE_HUODONG_PANEL);
  }
};
GW_MODULE(HuoDongViewModule)

}  // namespace
}  // namespace gw
