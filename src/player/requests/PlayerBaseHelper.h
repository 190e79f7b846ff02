#pragma once

#include "config/ConfigGetAward.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "player/PlayerBaseData.h"
#include "player/Shared.h"

namespace gw {

// The award of a won level that may have to be asked for again, by the disconnect dialog. The battle fills it in.
struct PendingAward : Singleton<PendingAward> {
  bool IsGetAward = false;  // Sent and not answered; only then are the other fields current.
  bool isUnsent = false;    // There was no connection to send it on, so the server has not seen it.
  ConfigGetAward GetAwardType{};
  int GetAwardID = 0, GetAwardOtherID = 0;
  std::string GetAwardOtherAward;
  // Saved and counted again with it.
  Shared<PlayerOneEventData> _oneChallengeEventData, _oneEventData;
  int taskKind = 0, taskSubType = 0, taskArgs = 0;
};

// Changes of the base record that belong to no one feature.
class PlayerBaseHelper {
 public:
  // Collects a reward or pays a price that the server looks up in its tables.
  static Task<bool> OnGetAwardByConfigAsync(ConfigGetAward type, int awardId, int oherID, bool showWait = true);
  // Pays for a draw at the academy or the camp: the server keeps the cards drawn, by their ids, with the price.
  static Task<bool> OnPayForDrawAsync(ConfigGetAward type, int awardId, int oherID, std::vector<int> drawnCards);
  // The same for a won level: it is pending until it is answered.
  static Task<bool> OnGetAwardByConfigAsyncNew(ConfigGetAward type, int awardId, int oherID, std::string otherAward,
                                               bool showWait = true);
  static Task<bool> OnGetCopyAwardAsync(int copyId, bool isSweep);
  // A won daily event: the server spends its attempt and pays its award; the mirror spends the attempt too, and adds
  // the troops of `award` as the server does.
  static Task<bool> OnGetDailyEventAwardAsync(int levelId, std::string award);

  static Task<bool> OnGetServerConfigAsync();
  // Spends skill points, or with a negative amount gives them back. The skills of a draw that they pay for go along.
  static Task<bool> OnC2G_AddOrJianshaoSkillAsync(int skillPoint, int enery, std::vector<int> drawnCards = {});
  static Task<bool> OnC2G_ChangeIconAsync(int portrait, int suiChong);
  static Task<bool> OnUpdateMoneyOrGemAsync(int addmoney, int addgem);
};

}  // namespace gw
