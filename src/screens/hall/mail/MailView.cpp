// The mail screen. A reload may replace the mirror's list while it is open, so a mail is known by its `createtime`.

#include "app/TimeHelper.h"
#include "config/MailState.h"
#include "engine/core/Numbers.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "player/requests/PlayerMailHelper.h"
#include "proto/Mail.pb.h"
#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"
#include "ui/widgets/AdaptiveReuseGrid.h"

namespace gw {
namespace {

using Mail = Shared<pb::PlayerMailData>;

struct MailPanelView {
  Ref<Text> GemText, GoldText, maiTittle, mail_contentText;
  Ref<Button> CloseBtn, getBtn, delBtn;
  Ref<AdaptiveReuseGrid> MailList;
  Ref<Node> mail_contentPart, rewardPerfab, rewardList;
  GW_FIELDS(GemText, GoldText, maiTittle, mail_contentText, CloseBtn, getBtn, delBtn, MailList, mail_contentPart,
            rewardPerfab, rewardList)
};

// None once it has gone.
Mail FindMail(int createtime) {
  // Gives the mirror's own mail and not a copy, so a change made through the result is seen by
  // every later lookup. If two mails share a `createtime`, the first is found.
  const auto& mails = Mirror().playerMailList;
  const auto found = std::ranges::find(mails, createtime, [](const Mail& mail) { return mail->createtime; });
  return found == mails.end() ? nullptr : *found;
}

// Both parts are needed: the state alone may promise a reward while the award text is empty.
bool HasRewardToTake(const Mail& mail) { return MailState::HoldsReward(mail->state) && !mail->award.empty(); }

// Remembers the open mail by `createtime` and looks it up again before each use. `order_` is the
// sorted snapshot the grid draws from; claiming or deleting changes the mirror first and then
// rebuilds it.
class MailView : public BaseUIView<MailPanelView> {
 public:
  void OnInit() override {
    view.MailList->Init();
    view.MailList->OnItemShow = [this](GridItem& cell) { MailItem(cell); };
    ToShow();
  }

  void OnShow() override {
    view.CloseBtn->SetListener([this] {
      Hide();
      Notify(UINotifEnum::UPDATE_MAIN_TIPS);
    });
    view.getBtn->SetListener([this] { getAward(); });
    view.delBtn->SetListener([this] { delMail(); });
    // Cleared before the grid is filled, or the mail selected last time would still be marked.
    selected_.reset();
    view.mail_contentPart->SetActive(false);
    showMailGrid();
    ShowRes();
  }

  void ShowRes() const { ShowWallet(view.GoldText, view.GemText); }

 private:
  // The order is fixed here: opening a mail changes its state, which must not move it while the player scrolls.
  void showMailGrid() {
    order_ = Mirror().playerMailList;
    // Sorts by state, then newest first: (0,100), (1,300), (0,200) become (0,200), (0,100),
    // (1,300). The time is widened to 64 bits before it is negated, so no int value can overflow.
    std::ranges::stable_sort(order_, {},
                             [](const Mail& mail) { return std::pair(mail->state, -int64_t{mail->createtime}); });
    view.MailList->SetItemCount(Count(order_));
  }

  void MailItem(const GridItem& cell) {
    const Mail listed = order_.at(cell.index);
    const int createtime = listed->createtime;
    const Mail current = FindMail(createtime);
    // A mail that has left the mirror is still in the snapshot, so its cell is drawn from there
    // until the next rebuild.
    ShowCell(*cell.itemData, current ? current : listed);
    cell.itemData->Get<Button>("mailbtn")->SetListener([this, createtime] { Select(createtime); });
    // Drawing the first cell opens its mail shortly afterwards. Select redraws the grid itself, so
    // without the flag each opening would schedule the next one without end.
    if (cell.index == 0 && !isMarking_) TimeHelper::Invoke({this, [this, createtime] { Select(createtime); }}, 0.1f);
  }

  void ShowCell(const KeySet& cell, const Mail& mail) const {
    cell.Get<Node>("mail_Slect")->SetActive(selected_ == mail->createtime);
    cell.Get<Node>("mail_weidu")->SetActive(MailState::IsUnread(mail->state));
    cell.Get<Node>("mail_yidu")->SetActive(!MailState::IsUnread(mail->state));
    cell.Get<Node>("awardgo")->SetActive(HasRewardToTake(mail));
    cell.Get<Text>("TittleText")->SetText(mail->tittle);
    cell.Get<Text>("TimeText")
        ->SetText(NetworkPlayerManager::GetDateTime(mail->createtime).Format("yyyy/MM/dd HH:mm:ss"));
  }

  void Select(int createtime) {
    const Mail mail = FindMail(createtime);
    if (!mail) return;
    selected_ = createtime;
    // Runs before the redraw, because it may change the state that the cells show as read or
    // unread.
    showMailItem(mail);
    isMarking_ = true;
    view.MailList->RefrashItemGrid();
    isMarking_ = false;
  }

  void showMailItem(const Mail& mail) const {
    view.mail_contentPart->SetActive(true);
    view.maiTittle->SetText(mail->tittle);
    view.mail_contentText->SetText(mail->content);
    ShowReward(mail);
    // Opening a mail that is already read ends here, so the server hears of it only once.
    if (!MailState::IsUnread(mail->state)) return;
    mail->state = MailState::Opened(mail->state);
    PlayerMailHelper::OnUpdateMailAsync(*mail);
  }

  // The two buttons exclude each other: a mail with a reward still to take offers no deletion.
  void ShowReward(const Mail& mail) const {
    view.getBtn->SetActive(HasRewardToTake(mail));
    view.delBtn->SetActive(!HasRewardToTake(mail));
    UIToolsHelper::ShowRewards(view.rewardList, view.rewardPerfab, HasRewardToTake(mail) ? mail->award : "");
  }

  void SetState(int createtime, int state) {
    const Mail mail = FindMail(createtime);
    if (!mail) return;
    mail->state = state;
    // The player may have selected another mail while a claim was out, and that one's reward must
    // stay on screen.
    if (selected_ == createtime) ShowReward(mail);
    showMailGrid();
  }

  Task<> getAward() {
    const Mail mail = FindMail(selected_.value());
    if (!mail) co_return;
    // Set before the request, so the claim button is gone while the answer is pending. A refusal
    // puts the state back below, and with it the button.
    SetState(mail->createtime, MailState::kRead);
    if (co_await PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::Mail, mail->createtime, 0)) {
      // `mail` is held across the wait, so its award can be read even if a reload has replaced the
      // list.
      ShowAward(mail->award);
    } else {
      SetState(mail->createtime, MailState::kReadWithReward);
    }
    ShowRes();
  }

  void delMail() {
    // The selection outlives a deletion, so the lookup may find nothing; the content is then just
    // hidden and the list rebuilt.
    if (const Mail mail = FindMail(selected_.value())) {
      PlayerMailHelper::OnDeleteMailAsync(*mail);
      std::erase(Mirror().playerMailList, mail);
    }
    view.mail_contentPart->SetActive(false);
    showMailGrid();
  }

  std::vector<Mail> order_;
  std::optional<int> selected_;
  bool isMarking_ = false;  // Only the marks are redrawn, which must not open the first mail again.
};

class MailViewModule : public BaseUIModule<MailView> {
 public:
  MailViewModule() : BaseUIModule("MailPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_MAIL_PANEL);
    ClosesOn(UINotifEnum::CLOSE_MAIL_PANEL);
    // Keeps gold and gems current when they change while the screen is open.
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.ShowRes(); });
  }
};
GW_MODULE(MailViewModule)

}  // namespace
}  // namespace gw
