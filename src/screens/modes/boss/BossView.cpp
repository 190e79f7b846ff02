// The world boss: its stages and the challenge, the ranking and the rewards.

#include "assets/AtlasController.h"
#include "assets/ResUtil.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "player/requests/BossHelper.h"
#include "proto/Boss.pb.h"
#include "screens/modes/ModeScreen.h"
#include "screens/modes/boss/BossCtrl.h"
#include "ui/BaseUIModule.h"
#include "ui/cells/HeroHead.h"

namespace gw {
namespace {

constexpr int kRankRewards = 1;
// Both values serve twice: as the Type of a reward row, and as the number of the reward tab in
// CurSelectReward.
constexpr int kScoreRewards = 2;
// Applies to positions in CurBuffs: 0 and 1 go to the enemy, 2 and up to the heroes.
constexpr int kEnemyBuffs = 2;  // The rest are the heroes'.

// A stage that has not been fought is unhurt.
pb::PlayerBossFightInfoPB GetBossFightInfo(const pb::PlayerBossInfoPB& record, const cfg::Xboss& stage) {
  // Returns a copy either way. A stage without a record gets its full Hp and an empty usedList, so
  // callers need no case of their own for it.
  const auto found = std::ranges::find(record.fightInfos, stage.Id, &pb::PlayerBossFightInfoPB::id);
  return found != record.fightInfos.end() ? *found : pb::PlayerBossFightInfoPB{.id = stage.Id, .curHp = stage.Hp};
}

// For example, 125 seconds become 2分5秒; minutes are not carried into hours.
std::string GetTimeStr(int seconds) { return fmt::format("{}分{}秒", seconds / 60, seconds % 60); }

void ShowModel(const Ref<Node>& root, const cfg::Xboss& stage) {
  // The config name is used without its "_3d" part; a name that lacks it is loaded unchanged.
  ResUtil::LoadSpine(root, ReplaceAll(stage.Spine, "_3d", ""));
}

class BossItem final : public Component {
 public:
  void Show(const pb::PlayerBossInfoPB& record, const cfg::Xboss& stage, int index) {
    const int hp = GetBossFightInfo(record, stage).curHp;
    HeadImg->SetSprite(AtlasController::GetSprite(AtlasType::MonsterIcon, stage.Icon));
    LevelNameTxt->SetText(stage.Name);
    // Both are cast first, as an integer division would show every hurt stage as empty: 250 of
    // 1000 has to give 0.25.
    HpImg->SetFill(static_cast<float>(hp) / static_cast<float>(stage.Hp));
    HpTxt->SetText(fmt::format("{}/{}", hp, stage.Hp));
    // A stage opens once the one before it is reached, which relies on consecutive ids: with
    // bossLevel 3, stage 4 is open and stage 5 locked. The first stage is open whatever its id.
    const bool isLocked = index != 0 && record.bossLevel + 1 < stage.Id;
    for (const auto& button : {ResetBtn, FightBtn}) button->SetActive(!isLocked);
    LockBtn->SetActive(isLocked);
  }

  Ref<Image> HeadImg, HpImg;
  Ref<Text> LevelNameTxt, HpTxt;
  Ref<Button> ResetBtn, FightBtn, LockBtn;
  GW_FIELDS(HeadImg, HpImg, LevelNameTxt, HpTxt, ResetBtn, FightBtn, LockBtn)
};
GW_COMPONENT(BossItem)

class BossRankItem final : public Component {
 public:
  void Show(const pb::PlayerBossInfoPB* entry, int place) {
    static constexpr std::array kPlaceColors = {"F7BE26", "CC9EFF", "B8E2FF", "000000"};
    StyleObj1->SetActive(entry != nullptr);
    StyleObj2->SetActive(entry == nullptr);
    if (!entry) return;
    // Places past the third share the last colour: place 7 gives min(7, 4) - 1 = 3. The place must
    // be at least 1, which ShowRanking ensures by passing index + 1.
    RankTxt->SetText(
        fmt::format("<color=#{}>第{}名</color>", kPlaceColors[std::min(place, Count(kPlaceColors)) - 1], place));
    NameTxt->SetText(entry->nickName);
    ScoreTxt->SetText(entry->score);
    TimeTxt->SetText(GetTimeStr(entry->bossCostTime));
    for (int index = 0; index < Count(BossHeroItems); ++index) {
      BossHeroItems[index]->SetActive(index < Count(entry->heroList));
      if (index < Count(entry->heroList)) BossHeroItems[index]->Show(entry->heroList[index]);
    }
  }

  Ref<Node> StyleObj1, StyleObj2;  // A filled row, and an empty one.
  Ref<Text> RankTxt, NameTxt, TimeTxt, ScoreTxt;
  std::vector<Ref<HeroHead>> BossHeroItems;
  GW_FIELDS(StyleObj1, StyleObj2, RankTxt, NameTxt, TimeTxt, ScoreTxt, BossHeroItems)
};
GW_COMPONENT(BossRankItem)

// The reward of a range of places, or of a score.
class BossRewardItem final : public Component {
 public:
  void Show(const cfg::Xbossreward& row) {
    // Rank holds "from:to" for places, so "4:10" reads 第4~10名, and a score for the other type. The
    // second number is looked up only for places, so a score row may have just one.
    const std::vector<int> numbers = ParseInts(row.Rank, ':');
    const bool isScore = row.Type == kScoreRewards;
    RankTxt->SetText(isScore ? row.Rank : fmt::format("第{}~{}名", numbers.at(0), numbers.at(1)));
    // Only score rewards can appear as claimed. With BossGetAwardLevel at 500, the row for 500 is
    // marked and the one for 800 is not.
    ShowAwardInCells(normalItems, row.Reward, isScore && Mirror().PlayerBaseData->BossGetAwardLevel >= numbers.at(0));
  }

  Ref<Text> RankTxt;
  std::vector<Ref<NormalItem>> normalItems;
  GW_FIELDS(RankTxt, normalItems)
};
GW_COMPONENT(BossRewardItem)

class BossBaseView final : public Component {
 public:
  // The main panel waits for the answer.
  void Show() {
    for (const auto& panel : {MapObj, TipsObj, RankObj, FightObj}) panel->SetActive(false);
    ShowBtns();
    // The handlers are set before the request, so that the answer finds them. A full answer goes
    // to ShowList, and a reset to ResetList, which brings only the player's record.
    BossAnswers::Instance().showList = {
        this, [this](auto& own, auto& ranking, auto& buffs) { ShowList(own, ranking, buffs); }};
    BossAnswers::Instance().resetList = {this, [this](auto& own) { ResetList(own); }};
    BossHelper::OnGetBossDataAsync();
  }

  // Public because the module calls it after an award is claimed: the rows are built again and
  // read the new claimed level.
  void ShowRankScore() { ShowRewards(RewardScoreItemParent, kScoreRewards); }

  Ref<Node> MapObj, ModelRoot, TipsObj, BossItemParent, FightObj, ModelRoot2, RankObj, RankRankObj, RankItemParent,
      RankTogObj, RewardRankObj, RewardRankItemParent, RewardScoreObj, RewardScoreItemParent;
  Ref<Button> CloseBtn, TipsBtn, TipsCloseBtn, RankBtn, FightCloseBtn, FormatBtn, FightBtn, RankCloseBtn, GetBtn;
  Ref<Text> NameTxt, LeftCountTxt, RankTxt, TotalScoreTxt, FightNameTxt1, FightNameTxt2, MyRankTxt, MyTotalScoreTxt,
      MyRankTxt2, MyTotalScoreTxt2;
  Ref<Toggle> RankTog1, RankTog2, RewardTog1, RewardTog2;
  std::vector<Ref<Text>> BuffTxts;
  Ref<BossItem> StageItem;
  Ref<BossRankItem> RankItem;
  Ref<BossRewardItem> RewardItem;
  GW_FIELDS(MapObj, ModelRoot, TipsObj, BossItemParent, FightObj, ModelRoot2, RankObj, RankRankObj, RankItemParent,
            RankTogObj, RewardRankObj, RewardRankItemParent, RewardScoreObj, RewardScoreItemParent, CloseBtn, TipsBtn,
            TipsCloseBtn, RankBtn, FightCloseBtn, FormatBtn, FightBtn, RankCloseBtn, GetBtn, NameTxt, LeftCountTxt,
            RankTxt, TotalScoreTxt, FightNameTxt1, FightNameTxt2, MyRankTxt, MyTotalScoreTxt, MyRankTxt2,
            MyTotalScoreTxt2, RankTog1, RankTog2, RewardTog1, RewardTog2, BuffTxts, StageItem, RankItem, RewardItem)

 private:
  // Dropping the list makes HasFought answer false again, so no hero counts as used once this
  // screen is closed.
  void Hide() {
    BossCtrl::CurUsedList.reset();
    SetActive(false);
  }

  void ShowBtns() {
    // Not HideOnTap, which would leave CurUsedList set.
    CloseBtn->SetListener(this, &BossBaseView::Hide);
    HideOnTap(FightCloseBtn, FightObj);
    HideOnTap(TipsCloseBtn, TipsObj);
    HideOnTap(RankCloseBtn, RankObj);
    FormatBtn->SetListener([] { OpenLineUpEditor(); });
    FightBtn->SetListener(this, &BossBaseView::Challenge);
    TipsBtn->SetListener([this] { TipsObj->SetActive(true); });
    RankBtn->SetListener(this, &BossBaseView::ShowRank);
    for (const auto& tab : {RankTog1, RankTog2, RewardTog1, RewardTog2}) {
      tab->SetListener([this, tab](bool isOn) {
        // The listener also hears of a tab being switched off; acting on that would select the tab
        // just left.
        if (!isOn) return;
        (tab == RankTog1 || tab == RankTog2 ? CurSelectRank : CurSelectReward) =
            tab == RankTog1 || tab == RewardTog1 ? 1 : 2;
        ShowRank();
      });
    }
    GetBtn->SetListener([this] {
      // Asks only if the score has passed the claimed level; at 500 claimed and a total of 500 the
      // tap does nothing.
      if (Mirror().PlayerBaseData->BossGetAwardLevel < CurPlayerBossInfo.totalScore) BossHelper::OnGetBossAwardAsync();
    });
  }

  void ShowList(const pb::PlayerBossInfoPB& own, const std::vector<pb::PlayerBossInfoPB>& ranking,
                const std::vector<int>& buffs) {
    CurPlayerBossInfo = own;
    CurRankList = ranking;
    CurBuffs = buffs;
    MapObj->SetActive(true);
    // A total of 0 means unranked, whatever rank the record carries.
    for (const auto& text : {RankTxt, MyRankTxt, MyRankTxt2})
      text->SetText(own.totalScore != 0 ? fmt::format("第{}名", own.rank) : "未上榜");
    for (const auto& text : {TotalScoreTxt, MyTotalScoreTxt, MyTotalScoreTxt2}) text->SetText(own.totalScore);
    LeftCountTxt->SetText(fmt::format("挑战次数：{}次", Mirror().PlayerBaseData->BossCount));
    // The first stage supplies the boss's name and model. at(0) throws if the type has no stages.
    const Row<cfg::Xboss> first = Config().GetXbossDbByType(own.bossType).at(0);
    NameTxt->SetText(first->Bossname);
    ShowModel(ModelRoot, *first);
    for (int index = 0; index < Count(BuffTxts); ++index) {
      // The answer must bring at least as many buffs as there are texts, or at() throws.
      const Row<cfg::Skills> buff = Config().GetSkill(buffs.at(index));
      BuffTxts[index]->SetText(buff->Name + ":" + buff->Detail);
    }
    ShowStages();
  }

  // Takes over only the fight records; score, rank and buffs stay as ShowList left them.
  void ResetList(const pb::PlayerBossInfoPB& own) {
    CurPlayerBossInfo.fightInfos = own.fightInfos;
    ShowStages();
  }

  // Rebuilds all rows from CurPlayerBossInfo, so callers update that record first. The index
  // serves only to keep the first stage unlocked.
  void ShowStages() {
    BossItemParent->DestroyChildren();
    int index = 0;
    for (const Row<cfg::Xboss> stage : Config().GetXbossDbByType(CurPlayerBossInfo.bossType)) {
      const Ref<BossItem> row = CloneActive(StageItem, BossItemParent);
      row->Show(CurPlayerBossInfo, *stage, index++);
      row->FightBtn->SetListener([this, stage] { ShowFight(stage); });
      row->ResetBtn->SetListener([this, stage] {
        ShowDialog({.centent = "是否重置该副本?", .yes = {this, [this, stage] { Reset(stage->Id); }}});
      });
    }
  }

  Task<> Reset(int bossId) {
    // Only reports success. The stages are redrawn by ResetList when it receives the new records.
    if (co_await BossHelper::OnBossResetAsync(bossId)) ShowTip("重置成功");
  }

  // Has to run before Challenge: it sets CurXBoss, which the battle set-up dereferences, and the
  // list of used heroes against which the line-up is checked.
  void ShowFight(Row<cfg::Xboss> stage) {
    FightObj->SetActive(true);
    BossCtrl::CurUsedList = GetBossFightInfo(CurPlayerBossInfo, *stage).usedList;
    CurXBoss = stage;
    FightNameTxt1->SetText(stage->Bossname);
    FightNameTxt2->SetText(stage->Name);
    ShowModel(ModelRoot2, *stage);
  }

  void Challenge() {
    if (Mirror().PlayerBaseData->BossCount <= 0) return ShowTip("次数不足");
    // One used hero is enough to refuse: with 3 and 7 used, a line-up of 7 and 9 is turned down.
    // The line-up is read at the tap, so changes made in the editor count.
    if (std::ranges::any_of(Mirror().GetPlayerFormationDataByType(FormationType::Pve), BossCtrl::HasFought))
      return ShowTip("上阵英雄已经挑战，请更换");
    SetBeginMigongData();
  }

  void SetBeginMigongData() {
    // Clears CurUsedList, so the check in Challenge has to come before this.
    Hide();
    PrepareModeBattle(CurXBoss->Mpaid);
    TempDataSave& battle = TempDataSave::Instance();
    battle.CirculateBossId = CurXBoss->Id;
    // The fight goes on from the health that is left: a stage of 1000 brought down to 400 starts
    // at 400.
    battle.CirculateBossStartHp = GetBossFightInfo(CurPlayerBossInfo, *CurXBoss).curHp;
    // The position decides the side, so a 0 is skipped without closing the gap: 11, 0, 13, 14 give
    // the enemy "11" and the heroes "13|14".
    for (int index = 0; index < Count(CurBuffs); ++index) {
      if (CurBuffs[index] == 0) continue;
      AppendSkill(index < kEnemyBuffs ? battle.CirculateExtraEnemySkill : battle.CirculateExtraFriendHeroSkill,
                  std::to_string(CurBuffs[index]));
    }
    LeaveForBattle();
  }

  // Serves the rank button and all four tabs. It sets every part's visibility from the two
  // selections, then builds only the list that can be seen.
  void ShowRank() {
    const bool isRanking = CurSelectRank == 1;
    RankObj->SetActive(true);
    RankRankObj->SetActive(isRanking);
    RankTogObj->SetActive(!isRanking);
    RewardRankObj->SetActive(!isRanking && CurSelectReward == kRankRewards);
    RewardScoreObj->SetActive(!isRanking && CurSelectReward == kScoreRewards);
    if (isRanking) return ShowRanking(RankItemParent, RankItem, CurRankList);
    CurSelectReward == kRankRewards ? ShowRewards(RewardRankItemParent, kRankRewards) : ShowRankScore();
  }

  // The old rows go first, since this runs again on each tab change and after a claim.
  void ShowRewards(const Ref<Node>& list, int type) {
    list->DestroyChildren();
    for (const auto row : Config().GetXbossRewardByType(type)) CloneActive(RewardItem, list)->Show(*row);
  }

  pb::PlayerBossInfoPB CurPlayerBossInfo;
  std::vector<pb::PlayerBossInfoPB> CurRankList;
  std::vector<int> CurBuffs;
  Row<cfg::Xboss> CurXBoss;
  // Show does not reset these two selections, so the screen reopens on the page last chosen.
  int CurSelectRank = 1;  // 1 the ranking, 2 the rewards
  int CurSelectReward = kRankRewards;
};
GW_COMPONENT(BossBaseView)

class BossView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<BossBaseView>()->Show(); }
};

// The award notice is handled only while the panel is up; otherwise ShowRank builds the rows anew
// when the player next gets there.
class BossViewModule : public BaseUIModule<BossView> {
 public:
  BossViewModule() : BaseUIModule("BossPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_BOSS_PANEL);
    ClosesOn(UINotifEnum::CLOSE_BOSS_PANEL);
    WhileShown(UINotifEnum::GET_BOSS_AWARD, [this] { selfView.Logic<BossBaseView>()->ShowRankScore(); });
  }
};
GW_MODULE(BossViewModule)

}  // namespace
}  // namespace gw
