/*
 * Counts up the idle time on screen and lets the player collect the gold and crystals gathered
 * meanwhile. HookBaseView takes the time from the mirror at Show and then advances it by itself in
 * Update, while the amounts are parsed from the mirror again at each tick. Claim sends the request
 * and builds its popup from the amounts last parsed, so those must outlive the mirror's text.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/HookHelper.h"
#include "ui/BaseUIModule.h"
#include "ui/UITextHelp.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

constexpr int kCrystalItem = 11;

void ShowAmount(NormalItem& cell, int itemId, int amount) {
  // An amount of zero hides the cell, so a reward not yet earned takes no place in the panel.
  cell.SetActive(amount > 0);
  if (amount > 0) cell.Show(itemId, amount);
}

// The idle reward. Its time runs on from the server's last word; its amounts follow the mirror.
class HookBaseView final : public Component {
 public:
  void Show() {
    hookTime = Mirror().PlayerBaseData->HookTime;
    CloseBtn->SetListener([this] { SetActive(false); });
    GetBtn->SetListener(this, &HookBaseView::Claim);
    ShowTime();
    ShowItem();
  }

  Ref<Button> CloseBtn, GetBtn;
  Ref<Text> TimeTxt;
  Ref<NormalItem> MoneyItem, CrystalItem;
  GW_FIELDS(CloseBtn, GetBtn, TimeTxt, MoneyItem, CrystalItem)

 private:
  void Update() override {
    curTime += Time::DeltaTime();
    if (curTime < 1) return;
    curTime = 0;
    ++hookTime;
    ShowTime();
    ShowItem();
  }

  void ShowTime() { TimeTxt->SetText(UITextHelp::HoursAndMinutes(hookTime)); }

  void ShowItem() {
    const std::vector<std::string> amounts = Split(Mirror().PlayerBaseData->HookAwardStr, '|');
    const bool isKnown = amounts.size() == 2;
    // The text holds gold and then crystals: "120.7|3.2" shows 120 and 3. Any other number of
    // parts hides both cells but leaves money and crystal untouched, because a tick may come while
    // Claim is still waiting and Claim needs the last known amounts.
    if (isKnown) {
      money = Truncate(ParseFloat(amounts[0]));
      crystal = Truncate(ParseFloat(amounts[1]));
    }
    ShowAmount(*MoneyItem, kGoldItemId, isKnown ? money : 0);
    ShowAmount(*CrystalItem, kCrystalItem, isKnown ? crystal : 0);
  }

  // The answer empties the mirror's amounts, so the popup lists those on screen.
  Task<> Claim() {
    // If the request fails the panel stays open and nothing is announced.
    if (!co_await HookHelper::OnGetHookAwardAsync()) co_return;
    std::string award = fmt::format("1:{}:{}", kGoldItemId, money);
    if (crystal > 0) award += fmt::format("|1:{}:{}", kCrystalItem, crystal);
    ShowAward(award);
    SetActive(false);
  }

  int hookTime = 0;   // Seconds.
  float curTime = 0;  // Towards the next of them.
  int money = 0, crystal = 0;
};
GW_COMPONENT(HookBaseView)

class HookView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<HookBaseView>()->Show(); }
};

class HookViewModule : public BaseUIModule<HookView> {
 public:
  HookViewModule() : BaseUIModule("HookPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_HOOK_PANEL);
    ClosesOn(UINotifEnum::CLOSE_HOOK_PANEL);
  }
};
GW_MODULE(HookViewModule)

}  // namespace
}  // namespace gw
