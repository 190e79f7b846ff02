// The hall's three reward panels. Each shows its reward at once, without waiting for the server's answer.

#include "app/SoundSystem.h"
#include "assets/AtlasController.h"
#include "assets/ResUtil.h"
#include "config/Award.h"
#include "engine/core/Numbers.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "screens/hall/main/MainLogicView.h"
#include "screens/hall/main/MainView.h"
#include "screens/hall/main/MissionLeader.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

// After this many claims the entry button disappears. CanSign goes by the length of the award list
// instead.
constexpr int kSignDays = 7;

// Empty until UpdateSignEntry has created the record. The functions below dereference it, so they
// must run after that.
Shared<PlayerOneEventData> SignRecord() { return Mirror().GetFindOneEventData(OneEventId::kSignIn); }

// The number of claimed days is also the zero-based index of the next one: "2" means that days 0
// and 1 are claimed and index 2 is due.
int SignedDays() { return ParseInt(SignRecord()->EventStr); }

bool CanSign() {
  // Extend holds the server time of the last claim, with 0 for a player who has not claimed yet.
  const bool hasSignedToday = SignRecord()->Extend != 0 && Mirror().IsSameDayOfMonth(SignRecord()->Extend);
  // The bound by the list's length keeps the index that ClaimSign passes to at() within range.
  return !hasSignedToday && SignedDays() < Count(Config().GetLoginAwardDayList());
}

void ShowSignDay(Node& item, const cfg::LoginAward& day, bool isClaimed, bool isClaimable) {
  // A day may have no model: its Showmodel is then "0". The anchor is optional as well.
  if (const Ref<Node> anchor = item.FindDescendant("ModelRoot"); anchor && day.Showmodel != "0") {
    ResUtil::LoadSpine(anchor, day.Showmodel);
  }
  UIToolsHelper::ShowRewards(item.FindDescendant("rewardgrid"), item.FindDescendant("reward"), day.Give, false);
  item.FindDescendant("yilingqu")->SetActive(isClaimed);
  item.FindDescendant("unlock")->SetActive(!isClaimable);
  item.FindDescendant("lingqu")->SetActive(isClaimable);
  item.FindDescendant("lingqu_Button")->SetActive(isClaimable);
}

// A mark for each row, "1" once it is claimed.
Shared<PlayerOneEventData> RechargeRecord() {
  // Created on first use with nothing claimed; three rows, for example, give "0|0|0|0".
  if (!Mirror().GetFindOneEventData(OneEventId::kRechargeRewards)) {
    const std::vector<int> marks(Config().GetRMBAwardDayList().size() + 1);
    Mirror().CreateOneEvent(OneEventId::kRechargeRewards, 0, Join(marks, "|"));
  }
  return Mirror().GetFindOneEventData(OneEventId::kRechargeRewards);
}

bool HasRechargedFor(const cfg::RmbAward& row) {
  // Compares the running total. A claim takes nothing off it, so one recharge can satisfy several
  // rows.
  return Mirror().PlayerBaseData->TotalRenMinBi >= static_cast<float>(row.Need);
}

// Joined for display and for the award notice. ClaimRecharge needs Troop by itself when it updates
// the mirror.
std::string AwardOf(const cfg::RmbAward& row) { return row.Give + "|" + row.Troop; }

void ShowRechargeCell(const KeySet& cell, const Award& award) {
  // A generic lambda, because creatures, skills and items come as different row types that share
  // the names Icon and Name.
  const auto show = [&](AtlasType atlas, const auto& row) {
    cell.Get<Image>("iconimg")->SetSprite(AtlasController::GetSprite(atlas, row->Icon));
    cell.Get<Text>("nameText")->SetText(row->Name);
    cell.Get<Text>("numberText")->SetText(award.count);
  };
  // An award of another type than these three leaves the cell unchanged.
  if (award.type == AwardType::Troop) show(AtlasType::HeroBodyIcon, Config().GetCreature(award.id));
  if (award.type == AwardType::Skill) show(AtlasType::SkillIcon, Config().GetSkillsLvid(award.id, 1));
  if (award.type == AwardType::Item) show(AtlasType::Common, Config().GetItemDataByID(award.id));
}

void ShowRechargeRow(const KeySet& item, const cfg::RmbAward& row, bool isClaimed) {
  for (int i = 0; const Award& award : ParseAwards(AwardOf(row))) {
    // The cells are filled in the order of the awards, so the grid must have a child for each of
    // them.
    ShowRechargeCell(*item.Get<Node>("rewardgrid")->Child(i++)->GetComponent<KeySet>(), award);
  }
  item.Get<Text>("neednumText")->SetText(row.Need);
  // Exactly one of the three is visible: the claimed mark, the claim button, or the lock while the
  // recharge falls short.
  item.Get<Node>("yilingqu")->SetActive(isClaimed);
  item.Get<Button>("lingqu_Button")->SetActive(!isClaimed && HasRechargedFor(row));
  item.Get<Node>("unlock")->SetActive(!isClaimed && !HasRechargedFor(row));
}

}  // namespace

void MainView::ShowPart(Node& part, bool isShown) {
  part.SetActive(isShown);
  // Turns the hall's effects off while a panel is up. Close a panel through this method too, or
  // the effects stay off.
  mainLogicView->ShowVfx(!isShown);
}

void MainView::UpdateSignEntry() {
  // Has to precede the two lines below, which read the record.
  if (!SignRecord()) Mirror().CreateOneEvent(OneEventId::kSignIn, 0, "0");
  view.SignBtn->SetActive(SignedDays() < kSignDays);
  view.SignBtn_tips->SetActive(CanSign());
}

void MainView::ShowSign() {
  ShowPart(*view.signPart, true);
  // Fixed for this drawing and copied into the listeners. That is why a claim calls ShowSign
  // again: it binds them with the new answer.
  const bool canSign = CanSign();
  const auto days = Config().GetLoginAwardDayList();
  for (int day = 0; const Ref<Node>& item : view.signPart->FindDescendant("list")->Children()) {
    // With two days signed and a claim open, items 0 and 1 are claimed, item 2 is claimable and
    // the rest are locked. The list must not have more children than there are award rows, as at()
    // throws.
    ShowSignDay(*item, *days.at(day), day < SignedDays(), canSign && day == SignedDays());
    item->FindDescendant("lingqu_Button")->GetComponent<Button>()->SetListener([this, canSign] {
      if (!canSign) return ShowTipByKey("SignError");
      ClaimSign();
      ShowSign();
    });
    ++day;
  }
  // Closing the panel claims the day too.
  view.signPart->Find<Button>("mask")->SetListener([this, canSign] {
    ShowPart(*view.signPart, false);
    // After a claim by the button the panel was drawn again with canSign false, so closing it does
    // not claim a second day.
    if (!canSign) return;
    ClaimSign();
    Notify(UINotifEnum::UPDATE_MAIN_RES);
  });
}

// The server writes its own copy of the record when it grants the award.
void MainView::ClaimSign() {
  // Read before the record moves on, since the request and the award both need the index of the
  // day being claimed.
  const int day = SignedDays();
  SignRecord()->Extend = Mirror().NowServerTime();
  SignRecord()->EventStr = std::to_string(day + 1);
  PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::Sign, day, 0);
  ShowAward(Config().GetLoginAwardDayList().at(day)->Give);
  // Follows the change of the record, so the red dot is judged by the new state.
  UpdateTipsData();
  UpdateUIData();
}

void MainView::showMissionLeader() {
  // ShowLeaderGoalDetails dereferences the goal without a check, so the end of the chain has to be
  // caught here.
  if (!CurrentLeaderGoal()) return;
  const auto close = [this] { ShowPart(view.missionLeaderPart->GetNode(), false); };
  ShowPart(view.missionLeaderPart->GetNode(), true);
  ShowLeaderGoalDetails(*view.missionLeaderPart, close);
  view.missionLeaderPart->Get<Button>("CloseBtn")->SetListener([close] {
    close();
    // Stops the UI sound for this button alone. The claim and the shortcut use the plain `close`.
    GetSystem<ISoundSystem>()->Stop(SoundLayer::UI);
  });
}

void MainView::ShowRMBPart() {
  const KeySet& part = *view.RMBPart;
  const auto close = [this] { ShowPart(view.RMBPart->GetNode(), false); };
  ShowPart(part.GetNode(), true);
  part.Get<Text>("ALLnum_text")->SetText(Mirror().PlayerBaseData->TotalRenMinBi);
  part.Get<Button>("CloseButton")->SetListener(close);
  part.Get<Button>("gotoBtn")->SetListener([close] {
    close();
    Notify(UINotifEnum::OPEN_SHOP_PANEL, 1);
  });

  const auto rows = Config().GetRMBAwardDayList();
  const std::vector<std::string> marks = Split(RechargeRecord()->EventStr, '|');
  for (size_t row = 0; const Ref<Node>& child : part.Get<Node>("signgrid")->Children()) {
    const Ref<KeySet> item = child->GetComponent<KeySet>();
    // A row beyond the recorded marks, or with a mark other than 1, counts as unclaimed.
    ShowRechargeRow(*item, *rows.at(row), row < marks.size() && TryParseInt(marks[row]) == 1);
    // `row` is captured by value because the loop goes on to change it.
    item->Get<Button>("lingqu_Button")->SetListener([this, row] { ClaimRecharge(row); });
    ++row;
  }
}

// The server adds the troops of a claim that it accepts, and so does the mirror.
Task<> MainView::ClaimRecharge(size_t row) {
  const Row<cfg::RmbAward> reward = Config().GetRMBAwardDayList().at(row);
  if (!HasRechargedFor(*reward)) co_return ShowTipByKey("SignError");
  std::vector<std::string> marks = Split(RechargeRecord()->EventStr, '|');
  // Extends a record that is too short and never cuts one: "1" with row 2 becomes "1|0|0", and
  // then "1|0|1".
  marks.resize(std::max(marks.size(), row + 1), "0");
  marks[row] = "1";
  RechargeRecord()->EventStr = Join(marks, "|");
  Mirror().SingerUpDatePlayerOneEventServerDict({RechargeRecord()});

  ShowAward(AwardOf(*reward));
  // The task is kept and awaited at the end, so the redraws below do not wait for the answer.
  Task<bool> claim = PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::RMBAward, reward->Id, 0);
  UpdateTipsData();
  UpdateUIData();
  // Draws the row as claimed, which hides its button against a second tap.
  ShowRMBPart();
  if (!co_await claim) co_return;
  // Reached after an accepted claim, and adds just the Troop part; the Give part is not added
  // here.
  for (const Award& award : ParseAwards(reward->Troop)) Mirror().GrantLocally(award);
}

}  // namespace gw
