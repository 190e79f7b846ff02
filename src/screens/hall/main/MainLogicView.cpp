/*
 * Fills the hall's feature area from the player mirror and the configuration, and turns button
 * clicks into notifications that open screens. Start sets off the display models, draws the idle
 * reward and binds the fixed listeners. After that MainView calls UpdateInfo and RefreshFunc
 * whenever its data changes, and its module calls single updates for single offers. A Gate joins a
 * configuration row to a player field, so the greyed icon and the refused click follow the same
 * condition. The offers keep no state here: their updates read the mirror afresh.
 */
#include "screens/hall/main/MainLogicView.h"

#include "assets/AtlasController.h"
#include "config/Tunables.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "player/NetworkPlayerManager.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr int kHookStageBounds = 1133;

// Looked up at the moment of use, so a listener that runs much later still sees the current
// values.
const PlayerBaseData& Player() { return *Mirror().PlayerBaseData; }

// A `configuration` row whose `Ids` is the least value of a field of the player's, and whose `Ids1` is the refusal.
struct Gate {
  // `field` is a pointer to a member, so the constants below hold no player data and the
  // comparison uses the value at the time of the call.
  bool IsOpen() const { return Config().IsGateOpen(row, Player().*field); }

  int row;
  int PlayerBaseData::* field;
};

constexpr Gate kEquip{Tunable::kEquipmentGate, &PlayerBaseData::pveMaxLevel};
constexpr Gate kTech{Tunable::kSoldierResearchGate, &PlayerBaseData::pveMaxLevel};
constexpr Gate kCamp{Tunable::kMercenaryCampGate, &PlayerBaseData::pveMaxLevel};
constexpr Gate kEndlessTower{Tunable::kEndlessTowerGate, &PlayerBaseData::pveMaxLevel};
constexpr Gate kPayFirst{Tunable::kFirstRechargeGate, &PlayerBaseData::pveMaxLevel};
constexpr Gate kSignIn{Tunable::kSignInGate, &PlayerBaseData::pveMaxLevel};
constexpr Gate kSevenTask{Tunable::kSevenDaysGate, &PlayerBaseData::pveMaxLevel};
// From here on the gates compare PlayerLevel, while those above compare pveMaxLevel. A gate built
// on the wrong field would open at the wrong moment.
constexpr Gate kCopy{Tunable::kCopyGate, &PlayerBaseData::PlayerLevel};
constexpr Gate kArena{Tunable::kArenaGate, &PlayerBaseData::PlayerLevel};
constexpr Gate kBoss{Tunable::kWorldBossGate, &PlayerBaseData::PlayerLevel};

// The listener outlives this call and therefore copies what it needs. `screen` is copied as a view
// without its characters, so pass names that live as long as the program.
void Opens(const Ref<Button>& button, std::string_view screen, std::any body = {}, std::optional<Gate> gate = {}) {
  button->SetListener([=] {
    // Tested at the click and not at the binding, so a feature that unlocks while the hall is up
    // opens without being bound again.
    if (gate && !gate->IsOpen()) return ShowTip(Config().GetConfiguration(gate->row)->Ids1);
    Notify(screen, body);
  });
}

void GreyWhileLocked(const std::vector<Ref<Image>>& images, Gate gate) {
  for (const Ref<Image>& image : images) AtlasController::SetGray(image, !gate.IsOpen());
}

// The string must split into exactly two amounts, and one of them must reach 1: "0.4|3" counts as
// a reward, while "0.4|0.9" and a string with a single part do not.
bool HasIdleReward() {
  const std::vector<std::string> amounts = Split(Player().HookAwardStr, '|');
  return amounts.size() == 2 &&
         std::ranges::any_of(amounts, [](const auto& amount) { return ParseFloat(amount) >= 1; });
}

// The tower's and the campaign's gifts show on those screens instead.
bool IsOpenHallGift(const pb::LimitGiftData& gift) {
  using enum ShopItemType;
  const auto kinds = {LimitGiftPlayerLevel, LimitGiftCallHero, LimitGiftEnergy, LimitGiftSoldierTech};
  return std::ranges::count(kinds, static_cast<ShopItemType>(gift.giftType)) && gift.buyState == 0 &&
         gift.leftTime >= 1;
}

struct SupportGift {
  // The size is tested first because the entries are read by position: [0] is the pack, 0 meaning
  // none, and [2] the seconds left. So {3, 1, 7200, 0} gives pack 3 with two hours to go.
  static std::optional<SupportGift> Running() {
    const auto& state = Player().PaySupportGift;
    if (state.size() != 4 || state[0] == 0 || state[2] <= 0) return std::nullopt;
    return SupportGift{static_cast<int>(state[0]), state[2]};
  }

  int packId;
  int64_t secondsLeft;
};

}  // namespace

GW_COMPONENT(MainLogicView)

void MainLogicView::Start() {
  // Not awaited, so the buttons are bound without waiting for the models.
  LoadModel();
  UpdateHook();
  BindFeatures();
}

void MainLogicView::BindFeatures() {
  using N = UINotifEnum;
  Opens(HeroBtn, N::OPEN_JIUGUAN_PANEL);
  Opens(ShopBtn, N::OPEN_SHOP_PANEL);
  Opens(TaskBtn, N::OPEN_TASK_PANEL);
  Opens(BagBtn, N::OPEN_BAG_PANEL);
  Opens(HookBtn, N::OPEN_HOOK_PANEL);
  Opens(DungeonsBtn, N::OPEN_DUNGEONS_PANEL, 1);
  Opens(CallBtn, N::OPEN_CALL_PANEL, CallType::Normal);
  Opens(EquipBtn, N::OPEN_EQUIP_PANEL, {}, kEquip);
  Opens(CopyBtn, N::OPEN_COPY_PANEL, {}, kCopy);
  Opens(TechBtn, N::OPEN_SOLDIER_TECH_PANEL, {}, kTech);
  Opens(EndlessTowerBtn, N::OPEN_ENDLESS_TOWER_PANEL, static_cast<int>(FormationType::Pve), kEndlessTower);
  Opens(ArenaBtn, N::OPEN_ARENA_PANEL, {}, kArena);
  Opens(BossBtn, N::OPEN_BOSS_PANEL, {}, kBoss);
  // Bound without its gate: RefreshPayFirst hides the button while it is locked, and the `Ids1` of
  // that row is a number, not a refusal to show.
  Opens(PayFirstBtn, N::OPEN_PAY_FIRST_PANEL);
  Opens(SevenTaskBtn, N::OPEN_SEVEN_TASK_PANEL);
  Opens(SupportGiftBtn, N::OPEN_SUPPORT_GIFT_PANEL);
  Opens(OrderBtn, N::OPEN_ORDER_PANEL);
  Opens(huodongBtn, N::OPEN_HUODONG_PANEL);
  Opens(TroopsUniverBtn, N::OPEN_TROOPSUNIVER_PANEL);
  Opens(skillBtn, N::OPEN_CHOUKA_PANEL, 0);
  // Without a tier the camp opens on the one chosen last.
  Opens(troopsBtn, N::OPEN_GUYONGBING_PANEL, 0, kCamp);
  EnergyBtn->SetListener([] { Mirror().CheckBuyEnergy({}); });
}

// Loads the models one after another, in the order of the rows. A row whose Hero is "0" shows its
// Soldier instead. An empty result ends the loop, so the rows behind it are not loaded either.
Task<> MainLogicView::LoadModel() {
  for (const Row<cfg::BuildShow> row : Config().GetBuildShow()) {
    const Ref<Node> model = co_await InstantiateAsync(row->Hero != "0" ? row->Hero : row->Soldier, {Root});
    if (!model) co_return;
    // "120|-40" places the model at x 120 and y -40. Both parts are required, as at() throws on a
    // missing one.
    const std::vector<std::string> place = Split(row->Coordinate, '|');
    model->SetLocalPosition({ParseFloat(place.at(0)), ParseFloat(place.at(1)), 0});
    model->SetLocalScale(Vec3(row->Scale));
    // Face 2 turns the model half round its vertical axis; other values leave it as it was built.
    model->SetLocalRotation(EulerRotation({0, row->Face == 2 ? -180 : 0, 0}));
  }
}

void MainLogicView::UpdateInfo() {
  EnergyText->SetText(fmt::format("{0} / {1}", Player().energy, Mirror().GetPlayerMaxEnergy()));
  PowerText->SetText("战力:" + FormatFixed(Mirror().GetTotalFightNum(), 0));
  PieceText->SetText(Mirror().GetItemCount(kHeroPieceItemId));
}

// The endless tower and the mercenary camp also have gates but no images here, so they show their
// lock just by refusing the click.
void MainLogicView::RefreshFunc() {
  GreyWhileLocked(TechImgs, kTech);
  GreyWhileLocked(CopyImgs, kCopy);
  GreyWhileLocked(ArenaImgs, kArena);
  GreyWhileLocked(BossImgs, kBoss);
  GreyWhileLocked(EquipImgs, kEquip);
  RefreshPayFirst();
  RefreshSevenTask();
  SignBtn->SetActive(kSignIn.IsOpen());
  UpdateLimitGift();
  UpdateSupportGift();
  UpdateOrder();
}

// This gate's text is a second threshold, on the player's level.
void MainLogicView::RefreshPayFirst() {
  const int leastLevel = ParseInt(Config().GetConfiguration(kPayFirst.row)->Ids1);
  PayFirstBtn->SetActive(kPayFirst.IsOpen() && Player().PlayerLevel >= leastLevel && Mirror().IsShowPayFirst());
}

void MainLogicView::RefreshSevenTask() {
  // The end is compared with the server's time, so the device's clock has no say in it.
  const bool isRunning = kSevenTask.IsOpen() && Mirror().NowServerTime() < Player().SevenTaskOutTime;
  SevenTaskBtn->SetActive(isRunning);
  // The panel may be open at the moment the event ends, and hiding the button alone would leave it
  // there.
  if (!isRunning) Notify(UINotifEnum::CLOSE_SEVEN_TASK_PANEL);
}

void MainLogicView::UpdateHook() {
  HookBtn->SetActive(HasIdleReward());
  const auto time = Player().HookTime;
  // A reward without a running time leaves HookObjs as they were last set. Without a reward the
  // code goes on, so that the loop below hides them.
  if (HasIdleReward() && time <= 0) return;
  const std::vector<int> bounds = ParseInts(Config().GetConfiguration(kHookStageBounds)->Ids1, '|');
  // Counts the bounds that the time has passed. With bounds "100|200" a time of 100 gives stage 0,
  // 101 gives 1 and 201 gives 2, so HookObjs needs three entries in that order.
  const size_t stage = (time > bounds.at(0)) + (time > bounds.at(1));
  for (size_t i = 0; i < HookObjs.size(); ++i) HookObjs[i]->SetActive(HasIdleReward() && i == stage);
}

void MainLogicView::UpdateLimitGift() {
  std::vector<pb::LimitGiftData> gifts;
  std::ranges::copy_if(Player().LimitGift, std::back_inserter(gifts), IsOpenHallGift);
  LimitGiftBtn->SetActive(!gifts.empty());
  // Must come before the search for the soonest gift, as std::ranges::min is undefined on an empty
  // range.
  if (gifts.empty()) return;

  const pb::LimitGiftData soonest = std::ranges::min(gifts, {}, &pb::LimitGiftData::leftTime);
  const auto show = [this](std::string_view icon, std::string_view name) {
    LimitGiftImg->SetSprite(AtlasController::GetSprite(AtlasType::ItemIcon, icon));
    LimitGiftNameTxt->SetText(name);
  };
  // Several gifts share a general picture and name, and a single one shows its own. If the
  // configuration has no offer for it, the picture and name stay as they were.
  if (gifts.size() > 1) {
    show("libao_1", "限时礼包");
  } else if (const auto offer = Config().GetPayDataById(soonest.giftId)) {
    show(offer->Img, offer->Name);
  }
  // Bound again at each update, because the listener keeps the gift's id from the time of binding
  // and the soonest gift can change.
  Opens(LimitGiftBtn, UINotifEnum::OPEN_LIMIT_GIFT_PANEL, soonest.giftId);
  LimitGiftTimeTxt->SetText(UITextHelp::HoursAndMinutes(soonest.leftTime));
}

void MainLogicView::UpdateSupportGift() {
  const auto gift = SupportGift::Running();
  // A running pack that the configuration does not know keeps the button hidden.
  SupportGiftBtn->SetActive(gift && Config().GetZlpack(gift->packId));
  if (gift) SupportGiftTimeTxt->SetText(UITextHelp::HoursAndMinutes(gift->secondsLeft));
}

void MainLogicView::CheckSupportGift() {
  const auto gift = SupportGift::Running();
  if (!gift) return;
  const std::string hasPopped = fmt::format("com.quorin.gravelwyn.supportgift{}{}", gift->packId, Player().userid);
  if (Preferences::GetInt(hasPopped) != 0) return;
  // Marked before the panel opens, so a repeated check returns above and does not open it a second
  // time.
  Preferences::SetInt(hasPopped, 1);
  Notify(UINotifEnum::OPEN_SUPPORT_GIFT_PANEL);
}

void MainLogicView::UpdateOrder() {
  const auto& pass = Player().OrderDetails;
  // The test for an empty list has to stand first, since pass[0] is read right after it.
  OrderBtn->SetActive(!pass.empty() && pass[0] != 0 && Mirror().NowServerTime() < Player().OrderOutTime);
}

// MainView::ShowPart passes false while a reward panel is up and true once it closes.
void MainLogicView::ShowVfx(bool visible) {
  for (const Ref<Node>& effect : VfxGoList) UIToolsHelper::SetGoActive(effect, visible);
}

}  // namespace gw
