/*
 * Fills the arena's opponent slots and the rows of its ranking, rewards and reports from server
 * records and config rows. Ranking and reward rows hand their place to ArenaPlace, which picks a
 * medal or a title. Power comes from ArenaCtrl's estimate, except in the player's own ranking row.
 */
#include "screens/modes/arena/ArenaItems.h"

#include "assets/ResUtil.h"
#include "player/NetworkPlayerManager.h"
#include "screens/modes/arena/ArenaCtrl.h"

namespace gw {

GW_COMPONENT(ArenaMapItem)
GW_COMPONENT(ArenaPlace)
GW_COMPONENT(ArenaRankItem)
GW_COMPONENT(ArenaRewardItem)
GW_COMPONENT(ArenaReportItem)

void ArenaMapItem::Show(const pb::PlayerArenaMatchInfoPB& opponent) {
  NameTxt->SetText(opponent.nickName);
  FightNumTxt->SetText(fmt::format("战力：{}", ArenaCtrl::GetPowerNum(opponent)));
  // Only result 0 can still be fought; 1 shows the win mark, and another value shows neither mark.
  FightBtn->SetEnabled(opponent.result == 0);
  NoWinObj->SetActive(opponent.result == 0);
  WinObj->SetActive(opponent.result == 1);
  // The slot may still hold an earlier opponent's model, and heroList[0] below needs a hero.
  if (opponent.heroList.empty()) return ResUtil::ClearSpine(ModelRoot);
  ResUtil::LoadSpine(ModelRoot, Config().GetCareer(opponent.heroList[0].currentJob->jobId)->Icon);
}

void ArenaPlace::Show(int place, std::string_view title) {
  // Places count from 1: with three medals, place 2 lights Medals[1] and place 4 lights none.
  for (int index = 0; index < Count(Medals); ++index) Medals[index]->SetActive(index + 1 == place);
  RankTxt->SetActive(place > Count(Medals));
  RankTxt->SetText(std::string(title));
}

void ArenaRankItem::Show(const pb::PlayerArenaInfoPB* entry, int place) {
  StyleObj1->SetActive(entry != nullptr);
  StyleObj2->SetActive(entry == nullptr);
  if (!entry) return;
  Place->Show(place, fmt::format("第{}名", place));
  NameTxt->SetText(entry->nickName);
  ScoreTxt->SetText(entry->score);
  const bool isOwn = entry->playerId == Mirror().PlayerBaseData->userid;
  FightNumTxt->SetText(isOwn ? Truncate(Mirror().GetTotalFightNum()) : ArenaCtrl::GetPowerNum2(*entry));
}

void ArenaRewardItem::Show(const cfg::Rankreward& row, int place) {
  Place->Show(place, row.Title);
  ShowAwardInCells(normalItems, row.Reward);
}

void ArenaReportItem::Show(const pb::PlayerArenaReportInfoPB& report) {
  TimeTxt->SetText(NetworkPlayerManager::GetDateTime(report.createTime).Format("yyyy/MM/dd HH:mm:ss"));
  ResultTxt->SetText(report.result != 0 ? "胜利" : "失败");
}

}  // namespace gw
