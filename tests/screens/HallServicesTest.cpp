/*
 * Exercises the services around the hall: tasks, mail, settings, notices, entourage and daily
 * events. Several tests take a reward, try to take it again, and compare the tip with what the
 * server's account holds. Where a test needs a special account, it prepares and edits the server
 * before LogIn; the others go straight in with EnterHall.
 */
#include "app/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "player/requests/PlayerBaseHelper.h"
#include "proto/Protocol.pb.h"
#include "server/Refusal.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class HallServices : public Play {
 protected:
  int Gold() { return server.Read().base->money; }
  // Taps a bare point of the canvas rather than a named button, which closes the award panel lying
  // on top.
  void DismissAward() { TapAt({0, -500}); }
};

TEST_F(HallServices, ATaskIsPaidOnceAndAChapterWhenAllItsTasksAre) {
  EnterHall();
  Tap("MainPanel/TaskBtn");
  Tap("renwu_Toggle");
  Picture("RenwuPanel_MainLine");
  const server::Account before = server.Read();
  Tap("TaskBookListParent/领取");
  // The screen picks the task, so its id is taken from the request and claimed again through the
  // helper, past the screen's own buttons. Kind 1 claims the task and kind 2 its chapter, which
  // still has open tasks.
  const int taskId = Received<pb::C2G_GetAwardByConfig>().at(0).awardId;
  EXPECT_THAT(tips, testing::IsEmpty());
  EXPECT_FALSE(server.Read() == before);

  PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::Renwu, taskId, 1);
  Settle();
  EXPECT_EQ(LastTip(), "奖励已领取");
  PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::Renwu, taskId, 2);
  Settle();
  EXPECT_EQ(LastTip(), "章节任务尚未完成");
}

TEST_F(HallServices, AChaptersRewardLeadsToTheNextChapter) {
  server.Prepare({});
  server.Edit([](server::Player& player) {
    std::vector<std::string> claimed;
    for (const auto task : player.tables.GetFindNowTaskDataDict(kMainLineTasks, 1)) {
      // A record is id+count+state, and records are joined by |. State 2 marks a task as claimed;
      // the daily test writes 1 for done but still to be claimed.
      claimed.push_back(fmt::format("{}+{}+2", task->MissionID, task->UseNum));
    }
    player.Event(OneEventId::kMainLineTasks).eventStr = Join(claimed, "|");
  });
  LogIn();
  Tap("MainPanel/TaskBtn");
  Tap("renwu_Toggle");
  Tap("renwuLevel_WanCheng_Button");
  EXPECT_THAT(tips, testing::IsEmpty());
  // A chapter is claimed under the id of its first task.
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().at(0).awardId,
            Config().FindLevelFirstTaskData(kMainLineTasks, 1)->MissionID);
  EXPECT_EQ(TextOf("renwuLevelName_Text"), Config().FindLevelFirstTaskData(kMainLineTasks, 2)->ChapterName);
  EXPECT_FALSE(IsShown("renwuLevel_WanCheng_Button"));
}

TEST_F(HallServices, EightDailyTasksOpenTheChestOncePerDay) {
  server.Prepare({});
  server.Edit([](server::Player& player) {
    std::vector<std::string> done;
    for (const auto task : player.tables.GetFindNowTaskDataDict(kDailyTasks, 1)) {
      if (task->SubType != TaskKind::Uncounted) done.push_back(fmt::format("{}+{}+1", task->MissionID, task->UseNum));
    }
    player.Event(OneEventId::kDailyTasks).eventStr = Join(done, "|");
  });
  LogIn();
  Tap("MainPanel/TaskBtn");
  for (int claim = 0; claim < 8; ++claim) {
    if (claim == 5) Picture("RenwuPanel_Daily");
    Tap("TaskBookListParent/领取");
    // A claim may raise the player's level, and that panel has to go before the award can be
    // dismissed.
    if (IsShown("LevelUpPanel")) Tap("LevelUpPanel/close_Button");
    DismissAward();
  }
  Tap("Daliy_WanCheng_Button");
  EXPECT_THAT(tips, testing::IsEmpty());
  DismissAward();
  Tap("Daliy_WanCheng_Button");
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("HaveReceiveAward"));
  Tap("chengjiu_Toggle");
  Picture("RenwuPanel_Achievements");

  PassTime(secondsPerDay);
  Settle();
  EXPECT_FALSE(IsShown("RenwuPanel")) << "the new day closes the screen";
  Tap("MainPanel/TaskBtn");
  EXPECT_EQ(TextOf("wcText"), "0");
}

TEST_F(HallServices, AMailsRewardSurvivesARefusalAndIsTakenOnce) {
  EnterHall();
  const int gold = Gold();
  Tap("MainPanel/mailBtn");
  Tap("MailList/商会的谢礼");
  Picture("MailPanel");
  // Refuses one request of this kind. The mail must keep its reward, so it cannot be deleted yet,
  // and the second getBtn goes through.
  server.Game().FailNext(pb::C2G_GetAwardByConfig::opcode, server::kRefused, "稍后再试");
  Tap("getBtn");
  Tap("MailList/商会的谢礼");
  EXPECT_FALSE(IsShown("delBtn"));

  Tap("getBtn");
  DismissAward();
  EXPECT_EQ(Gold(), gold + 5000);
  Tap("MailList/商会的谢礼");
  const size_t mails = server.Read().mails.size();
  Tap("delBtn");
  EXPECT_EQ(server.Read().mails.size(), mails - 1);
  EXPECT_FALSE(Shows("商会的谢礼", "MailList"));
}

TEST_F(HallServices, MailKeepsItsOrderWhileItIsReadAndShowsAnyText) {
  server.Prepare({});
  server.Edit([](server::Player& player) {
    player.account.mails.clear();
    // The body looks like a format placeholder and holds an unclosed tag, yet it must reach the
    // screen as plain text. Mail 20, sent last, is the one that opens first.
    for (int n = 1; n <= 20; ++n) player.SendMail(fmt::format("信{}", n), "{0} {</b><color=#" + std::string(1500, 'x'));
  });
  LogIn();
  Tap("MainPanel/mailBtn");
  StepSeconds(0.2f);
  EXPECT_EQ(TextOf("maiTittle"), "信20");
  EXPECT_THAT(TextOf("mail_contentText"), testing::StartsWith("{0} {"));
  const std::vector<std::string> listed = Texts("MailList");
  Tap("MailList/信19");
  EXPECT_EQ(Texts("MailList"), listed);
  Picture("MailPanel_LongText");

  // A reload replaces the list before the first mail of the redrawn grid opens.
  Get<Button>("delBtn")->Invoke();
  Mirror().playerMailList.clear();
  StepSeconds(0.2f);
  EXPECT_FALSE(IsShown("mail_contentPart")) << "the mail that was to open next has gone";
  EXPECT_FALSE(Shows("信19", "MailList"));
  // Clearing the mirror touched only the client; the server lost just the one deleted mail, 20 - 1
  // = 19.
  EXPECT_EQ(server.Read().mails.size(), 19u);
}

TEST_F(HallServices, OpeningTheMailOftenNeverEntersTheGameAgain) {
  EnterHall();
  for (int time = 0; time < 10; ++time) {
    Tap("MainPanel/mailBtn");
    Tap("MailPanel/CloseBtn");
  }
  EXPECT_THAT(notifications, testing::Not(testing::Contains(UINotifEnum::OPEN_LOADING_PANEL)));
}

TEST_F(HallServices, SettingsSurviveARestartAndACodeWorksOnce) {
  EnterHall();
  Tap("MainPanel/settingBtn");
  // 0.555 comes back as 0.55 after the restart: two decimals are kept and the rest is cut off.
  Get<Slider>("Music_Slider_Slider")->SetValue(0.555f);
  Tap("yinyingOff");
  Picture("SetPanel");
  // The same code is sent twice, and just the first brings an award panel to dismiss.
  for (const char* expected : {"兑换成功", "兑换码已使用"}) {
    Type("exchange_InputField", "Gravelwyn");
    Tap("exchangeBtn");
    EXPECT_EQ(LastTip(), expected);
    if (IsShown("GetAwardPanel")) DismissAward();
  }
  Tap("SetPanel/CloseBtn");

  Relaunch();
  EXPECT_FLOAT_EQ(GetSystem<ISoundSystem>()->Source(SoundLayer::BG)->Volume(), 0.55f);
  // The default of 1 makes sure that the 0 was really stored.
  EXPECT_EQ(Preferences::GetInt("shadow_on", 1), 0);
  Tap("Gonggao_Button");
  EXPECT_THAT(TextOf("GonggaoPanel/GongGao_Text"), testing::Not(testing::HasSubstr("hche")));
  Picture("GonggaoPanel");
  Tap("GonggaoPanel/FanChengMiBtn");
  EXPECT_FALSE(Get<Toggle>("GonggaoPanel/GenXingGongGaoBtn")->IsOn());
  // Which notice was chosen is forgotten on closing; the panel opens on GenXingGongGaoBtn again.
  Tap("GonggaoPanel/ClosePanel");
  Tap("Gonggao_Button");
  EXPECT_TRUE(Get<Toggle>("GonggaoPanel/GenXingGongGaoBtn")->IsOn());
  EXPECT_FALSE(Get<Toggle>("GonggaoPanel/FanChengMiBtn")->IsOn());
}

TEST_F(HallServices, ALockedEntourageCanBeLookedAtButNotTaken) {
  EnterHall({.pveMaxLevel = 12});
  Open(UINotifEnum::OPEN_TROOPSUNIVER_PANEL);
  EXPECT_EQ(TextOf("qinmidu_num_Text").substr(0, 2), "0/");
  EXPECT_EQ(TextOf("suicongstate_Text"), "") << "stage 0 has no name";
  Picture("TroopsUniverPanel");
  Tap("suicong_qiehuan_Button");
  Tap("suicongView_Content/heroClick_Button[3]");
  Picture("TroopsUniverPanel_Entourage");
  Tap("suicongList_SerializableKeyObject/queding_Button");
  EXPECT_EQ(Mirror().PlayerBaseData->SuiChong, 1);

  Tap("king_qiehuan_Button");
  Picture("TroopsUniverPanel_Portraits");
  // The first tap leads to a confirmation in CommonPanel; after it the portrait is tapped again
  // and put on. The buttons count from 0, so button 3 is portrait 4.
  Tap("kingGrid/heroClick_Button[3]");
  Tap("CommonPanel/QUEDINGBtn");
  Tap("kingGrid/heroClick_Button[3]");
  Tap("kingList_SerializableKeyObject/queding_Button");
  EXPECT_EQ(server.Read().base->portrait, 4);
}

TEST_F(HallServices, DailyEventsRefillOnANewDayOfTheMonth) {
  EnterHall();
  // Created with the current server time, so the record counts as today's and its tries as used. A
  // day later the panel shows 2/2 again.
  Mirror().CreateOneEvent(OneEventId::kDailyEvents, Mirror().NowServerTime(), "2|0");
  Open(UINotifEnum::OPEN_HUODONG_PANEL);
  for (int time = 0; time < 3; ++time) Tap("nanduIncBtn");
  EXPECT_EQ(TextOf("nandu_Text"), "史诗");
  Picture("HuodongPanel");
  Tap("nianshou_Button");
  EXPECT_EQ(LastTip(), "今天挑战次数已用尽");

  PassTime(secondsPerDay);
  Open(UINotifEnum::OPEN_HUODONG_PANEL);
  EXPECT_EQ(TextOf("nianshoutiaozhannum"), "2/2");
}

}  // namespace
}  // namespace gw
