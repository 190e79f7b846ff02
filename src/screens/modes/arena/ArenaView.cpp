// The arena: opponents and the challenge, the ranking, its rewards, and battle reports.

#include "config/Tunables.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "player/requests/ArenaHelper.h"
#include "screens/heroes/format/LineUpDisplay.h"
#include "screens/modes/arena/ArenaCtrl.h"
#include "screens/modes/arena/ArenaItems.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

constexpr int kArenaLevel = 301;
// The configuration row whose Ids is the score a player must exceed to count as ranked.
constexpr int kUnrankedScoreRow = 1127;

// Keeps the last answer in CurPlayerArenaInfo and CurArenaList, and the panels draw from these
// copies without asking again. A challenge runs from a slot through ShowFight, which stores the
// opponent, to Challenge and then SetBeginMigongData, which hands the opponent over to the battle.
class ArenaBaseView final : public Component {
 public:
  // The main panel waits for the answer.
  void Show() {
    for (const auto& panel : {MapListObj, FightObj, RewardObj, RankObj, RePortObj}) panel->SetActive(false);
    ShowBtns();
    // Both handlers are in place before the request goes out, so that its answer finds them.
    ArenaAnswers::Instance().showList = {this,
                                         [this](const auto& own, const auto& ranking) { ShowList(own, ranking); }};
    ArenaAnswers::Instance().showReport = {this, [this](const auto& own) {
                                             // ShowReport reads the reports from
                                             // CurPlayerArenaInfo, so the new record has to be
                                             // stored first.
                                             CurPlayerArenaInfo = own;
                                             ShowReport();
                                           }};
    ArenaHelper::OnGetArenaDataAsync();
  }

  void RefreshFightNum() { FightNumTxt->SetText("当前战力：" + FormatFixed(Mirror().GetTotalFightNum(), 0)); }

  Ref<Node> MapListObj, FightObj, FightBtnObj, RankObj, RankListParent, RewardObj, RewardListParent, RePortObj,
      RePortListParent, RePortContentObj, RePortContentWinObj1, RePortContentLoseObj1, RePortContentWinObj2,
      RePortContentLoseObj2;
  Ref<Button> CloseBtn, FormatBtn, RankBtn, RewardBtn, ReportBtn, CloseFightBtn, FightBtn, RankCloseBtn, RewardCloseBtn,
      ReportCloseBtn, ReportContentShowBtn, ReportContentDelBtn;
  Ref<Text> RankTxt, FightNumTxt, ScoreTxt, FightFightNumTxt, FightScoreTxt, FightArenaCountTxt, FightTitleTxt,
      RePortContentScoreTxt1, RePortContentFightNumTxt1, RePortContentScoreTxt2, RePortContentFightNumTxt2;
  std::vector<Ref<ArenaMapItem>> ArenaMapItems;
  Ref<LineUpDisplay> LineUp;
  Ref<ArenaRankItem> RankItem;
  Ref<ArenaRewardItem> RewardItem;
  Ref<ArenaReportItem> RePortItem;
  GW_FIELDS(MapListObj, FightObj, FightBtnObj, RankObj, RankListParent, RewardObj, RewardListParent, RePortObj,
            RePortListParent, RePortContentObj, RePortContentWinObj1, RePortContentLoseObj1, RePortContentWinObj2,
            RePortContentLoseObj2, CloseBtn, FormatBtn, RankBtn, RewardBtn, ReportBtn, CloseFightBtn, FightBtn,
            RankCloseBtn, RewardCloseBtn, ReportCloseBtn, ReportContentShowBtn, ReportContentDelBtn, RankTxt,
            FightNumTxt, ScoreTxt, FightFightNumTxt, FightScoreTxt, FightArenaCountTxt, FightTitleTxt,
            RePortContentScoreTxt1, RePortContentFightNumTxt1, RePortContentScoreTxt2, RePortContentFightNumTxt2,
            ArenaMapItems, LineUp, RankItem, RewardItem, RePortItem)

 private:
  // The fight panel serves both cases; only Challenge shows the button that starts a battle.
  enum class Purpose { Challenge, Report };

  void ShowBtns() {
    HideOnTap(CloseBtn, &GetNode());
    HideOnTap(CloseFightBtn, FightObj);
    HideOnTap(RankCloseBtn, RankObj);
    HideOnTap(RewardCloseBtn, RewardObj);
    HideOnTap(ReportCloseBtn, RePortObj);
    FormatBtn->SetListener([] { OpenLineUpEditor(); });
    FightBtn->SetListener(this, &ArenaBaseView::Challenge);
    RankBtn->SetListener(this, &ArenaBaseView::ShowRank);
    RewardBtn->SetListener(this, &ArenaBaseView::ShowReward);
    ReportBtn->SetListener(this, &ArenaBaseView::ShowReport);
    // The selected report is read at the tap, not now, so one listener serves whichever row was
    // selected last. The index 0 is a filler, as a report offers no challenge.
    ReportContentShowBtn->SetListener(
        [this] { ShowFight(*CurPlayerArenaReportInfo.targetPlayer, Purpose::Report, 0); });
    ReportContentDelBtn->SetListener(
        [this] { ArenaHelper::OnDelArenaReportAsync(CurPlayerArenaReportInfo.createTime); });
  }

  void ShowList(const pb::PlayerArenaInfoPB& own, const std::vector<pb::PlayerArenaInfoPB>& ranking) {
    CurPlayerArenaInfo = own;
    CurArenaList = ranking;
    MapListObj->SetActive(true);
    // The comparison is strict: if the row held 1000, a score of 1000 would be unranked and 1001
    // ranked.
    const bool isRanked = own.score > Truncate(Config().GetConfiguration(kUnrankedScoreRow)->Ids);
    RankTxt->SetText(isRanked ? fmt::format("当前排名：第{}名", own.rank) : "当前排名：未上榜");
    RefreshFightNum();
    ScoreTxt->SetText(fmt::format("当前积分：{}", own.score));
    // Bounded by the shorter of the two, so neither the opponents nor the slots are indexed past
    // their end.
    for (int index = 0; index < std::min(Count(own.matchList), Count(ArenaMapItems)); ++index) {
      ArenaMapItems[index]->Show(own.matchList[index]);
      // The opponent is captured by value, because own is only a reference to the answer and the
      // tap comes later.
      ArenaMapItems[index]->FightBtn->SetListener(
          [this, index, opponent = own.matchList[index]] { ShowFight(opponent, Purpose::Challenge, index); });
    }
  }

  void ShowFight(const pb::PlayerArenaMatchInfoPB& opponent, Purpose purpose, int index) {
    FightBtnObj->SetActive(purpose == Purpose::Challenge);
    FightTitleTxt->SetText(purpose == Purpose::Challenge ? "挑战" : "战报");
    // SetBeginMigongData takes the opponent and index from these fields. A report overwrites them
    // too, which does not matter to a challenge, since opening a slot sets them again.
    CurPlayerArenaMatchIndex = index;
    CurPlayerArenaMatchInfo = opponent;
    FightFightNumTxt->SetText(fmt::format("战力：{}", ArenaCtrl::GetPowerNum(opponent)));
    FightScoreTxt->SetText(fmt::format("积分：{}", opponent.score));
    ShowAttempts();
    LineUp->Show(opponent.heroList);
    FightObj->SetActive(true);
  }

  void ShowAttempts() { FightArenaCountTxt->SetText(fmt::format("剩余{}次", Mirror().PlayerBaseData->ArenaCount)); }

  // With attempts left the battle starts at once. Otherwise the offer's Ids is the limit of
  // purchases and Ids1 the price in diamonds: with a limit of 5, a player who has bought 4 gets
  // the dialog, and one who has bought 5 only the tip.
  void Challenge() {
    if (Mirror().PlayerBaseData->ArenaCount != 0) return SetBeginMigongData();
    const Row<cfg::configuration> offer = Config().GetConfiguration(Tunable::kArenaPurchase);
    if (Mirror().PlayerBaseData->ArenaBuyCount >= Truncate(offer->Ids)) return ShowTip("购买次数已达上限");
    ShowDialog({.centent = fmt::format("是否花费{}钻石购买1次挑战次数？", ParseInt(offer->Ids1)),
                .yes = {this, [this] { BuyAttempt(); }}});
  }

  Task<> BuyAttempt() {
    // A purchase only updates the count; the player taps the fight button again to start. After a
    // failure the text stays as it was.
    if (co_await ArenaHelper::OnBuyArenaCountAsync()) ShowAttempts();
  }

  // Copies this screen's state into the hand-off, since the battle runs in another scene.
  // LeaveForBattle has to come last.
  void SetBeginMigongData() {
    SetActive(false);
    TempDataSave& battle = TempDataSave::Instance();
    battle.CurPlayerArenaInfo = CurPlayerArenaInfo;
    battle.playerArenaMatchInfoPB = CurPlayerArenaMatchInfo;
    battle.CurPlayerArenaMatchIndex = CurPlayerArenaMatchIndex;
    Log::Error("战前分：{}", CurPlayerArenaInfo.score);
    battle.PrepareArenaBattle(kArenaLevel, Config().GetMigongDataById(kArenaLevel)->LevelType,
                              CurPlayerArenaMatchInfo.heroList);
    LeaveForBattle();
  }

  void ShowRank() {
    RankObj->SetActive(true);
    // Draws the ranking that came with the last ShowList answer; a tap on the button sends no
    // request.
    ShowRanking(RankListParent, RankItem, CurArenaList);
  }

  void ShowReward() {
    RewardObj->SetActive(true);
    RewardListParent->DestroyChildren();
    // The place is the row's position in the table and not one of its fields, so the table's order
    // decides which rows get medals.
    int place = 0;
    for (const auto row : Config().GetRankRewards()) CloneActive(RewardItem, RewardListParent)->Show(*row, ++place);
  }

  // Runs both on a tap and on an answer, so it rebuilds the list from nothing. The contents stay
  // hidden unless there is a report to select.
  void ShowReport() {
    RePortObj->SetActive(true);
    RePortContentObj->SetActive(false);
    RePortListParent->DestroyChildren();
    // These refs belong to the rows just destroyed; SelectReport would otherwise go on using them.
    arenaReportItems.clear();
    const auto& reports = CurPlayerArenaInfo.reportList;
    for (int index = 0; index < Count(reports); ++index) {
      const Ref<ArenaReportItem> row = arenaReportItems.emplace_back(CloneActive(RePortItem, RePortListParent));
      row->Show(reports[index]);
      row->SelectBtn->SetListener([this, index, report = reports[index]] { SelectReport(report, index); });
    }
    // Selecting the first report also sets CurPlayerArenaReportInfo, on which the show and delete
    // buttons act.
    if (!reports.empty()) SelectReport(reports[0], 0);
  }

  void SelectReport(const pb::PlayerArenaReportInfoPB& report, int index) {
    // Goes through all rows, which clears the earlier selection as it marks the new one.
    for (int row = 0; row < Count(arenaReportItems); ++row) arenaReportItems[row]->SelectObj->SetActive(row == index);
    RePortContentObj->SetActive(true);
    CurPlayerArenaReportInfo = report;
    // Marks ending in 1 are the player's side, those ending in 2 the opponent's. Result 1 lights
    // the player's win and the opponent's loss, and 0 the reverse.
    if (report.result == 0 || report.result == 1) {
      for (const auto& mark : {RePortContentWinObj1, RePortContentLoseObj2}) mark->SetActive(report.result == 1);
      for (const auto& mark : {RePortContentLoseObj1, RePortContentWinObj2}) mark->SetActive(report.result == 0);
    }
    RePortContentScoreTxt1->SetText(fmt::format("积分:{}", report.score));
    // The player's power is the present one, not that of the time of the battle; the opponent's is
    // estimated from the heroes in the report.
    RePortContentFightNumTxt1->SetText(fmt::format("战力:{}", Truncate(Mirror().GetTotalFightNum())));
    RePortContentScoreTxt2->SetText(fmt::format("积分:{}", report.targetPlayer->score));
    RePortContentFightNumTxt2->SetText(fmt::format("战力:{}", ArenaCtrl::GetPowerNum(*report.targetPlayer)));
  }

  pb::PlayerArenaInfoPB CurPlayerArenaInfo;
  std::vector<pb::PlayerArenaInfoPB> CurArenaList;
  pb::PlayerArenaMatchInfoPB CurPlayerArenaMatchInfo;
  int CurPlayerArenaMatchIndex = 0;
  pb::PlayerArenaReportInfoPB CurPlayerArenaReportInfo;
  std::vector<Ref<ArenaReportItem>> arenaReportItems;
};
GW_COMPONENT(ArenaBaseView)

class ArenaView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<ArenaBaseView>()->Show(); }
};

// The line-up editor can be opened from this screen, so the shown power is refreshed on the
// line-up notice while the panel is up.
class ArenaViewModule : public BaseUIModule<ArenaView> {
 public:
  ArenaViewModule() : BaseUIModule("ArenaPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_ARENA_PANEL);
    ClosesOn(UINotifEnum::CLOSE_ARENA_PANEL);
    WhileShown(UINotifEnum::REFRESH_FORMAT_PANEL, [this] { selfView.Logic<ArenaBaseView>()->RefreshFightNum(); });
  }
};
GW_MODULE(ArenaViewModule)

}  // namespace
}  // namespace gw
