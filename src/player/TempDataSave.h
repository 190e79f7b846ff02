#pragma once

#include <string>
#include <vector>

#include "config/Kinds.h"
#include "config/Records.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "player/BattleTeam.h"
#include "player/FightHeroData.h"
#include "proto/Arena.pb.h"

namespace gw {

class BossUnitC;

// The state of a guarded chest's guards.
enum class FightChallengeSate { NoCall, Call, BeKilled };

// The battle hand-off record. A mode's screen fills it before it loads the battle scene, and the parts of the battle
// share it while the fight lasts.
class TempDataSave : public Singleton<TempDataSave> {
 public:
  static constexpr int kFirstSoldierTask = 1001;

  // What every way into a battle does: names the level and its mode, takes the line-up from the mirror and clears the
  // last battle's mode flags. Set the new ones afterwards.
  void PrepareBattle(int levelId, int levelType, FormationType formation = FormationType::Pve);
  // The same for the arena, with both sides' line-ups and unit counts and isInPvp.
  void PrepareArenaBattle(int levelId, int levelType, const std::vector<pb::PlayerHeroData>& opponents);
  void ClearFightBeforeData();
  // At the start of the battle scene, and so also on a restart.
  void ClearFightInData();

  // Absent for a hero that is not in the line-up; the team matters in the arena only. For such a hero the two
  // operations that replace all skills do nothing, and the others throw.
  Shared<FightHeroData> GetHeroData(int heroId, BattleTeam team) const;
  void UpdateFightHeroDataByAddExp(int heroId, int addExp, BattleTeam team);
  void UpdateHeroFightDataSkills(int heroId, LearnedSkills skills, BattleTeam team);
  void UpdateHeroFightDataOneSkill(int heroId, const cfg::Skills& skill, BattleTeam team);
  void ClearFightHeroDataShowSkillList(int heroId, BattleTeam team);
  void UpdateHeroFightDataSoldierSkills(int heroId, LearnedSkills skills, BattleTeam team);
  void UpdateHeroFightDataSoldierOneSkill(int heroId, const cfg::Skills& skill, BattleTeam team);
  void ClearFightHeroDataSoldierShowSkillList(int heroId, BattleTeam team);

  // Refreshes the soldier task's texts and calls onSoldierTaskChecked.
  void CheckCurSoldierTask();
  // The battle gold that the next hero costs.
  int GetCurActivateHero() const;
  static int GetPVPHeroSoldierNumMax(const FightHeroData& hero);

  // The level.
  int migongId = 11;
  int wanfa = 0;  // its LevelType
  int pveNandu = 0;
  FightType fightType = FightType::Dungeons;
  int dungeonsType = 0;  // 0 normal, 1 hard
  bool isFirstPass = false;
  FightLineUp tmpFightHeroList;

  // The arena.
  bool isInPvp = false;
  FightLineUp tmpPvpBlueFightHeroList;
  FightLineUp tmpPvpRedFightHeroList;
  int blueFightHeroAndSoldierNum = 0;
  int redFightHeroAndSoldierNum = 0;
  pb::PlayerArenaInfoPB CurPlayerArenaInfo;  // as it was before the fight
  pb::PlayerArenaMatchInfoPB playerArenaMatchInfoPB;
  int CurPlayerArenaMatchIndex = 0;

  // The endless tower. Extra skills are joined by "|".
  bool isInEndless = false;
  int endlessStartWave = 0;
  std::string endlessExtraFriendHeroSkill;
  std::string endlessExtraFriendSoldierSkill;
  std::string endlessExtraEnemySkill;
  bool isInEndlessBossStopWave = false;  // a boss holds the next wave back

  // The world boss.
  int CirculateBossId = 0;
  int CirculateBossStartHp = 0;
  int CirculateBossCurHp = -1;  // -1 until it is hit
  Ref<BossUnitC> CirculateBoss;
  std::string CirculateExtraFriendHeroSkill;
  std::string CirculateExtraFriendSoldierSkill;
  std::string CirculateExtraEnemySkill;

  // Within the battle.
  int startMineralNum = 0;  // the battle gold; change it through the HUD's counter
  int curActivateHeroNum = 0;
  int mainCityLv = 1;
  int selectHeroHeadHeroId = 0;  // the hero whose head is being dragged
  int callNormalSoldierNum = 0;
  int curSoldierTaskId = kFirstSoldierTask;
  int lastSoldierTaskId = 0;
  std::string curSoldierTaskDesc;
  std::string curSoldierTaskShortDesc;
  std::vector<FightChallengeSate> challengeCallList;
  // The HUD redraws its task line here, and opens the soldier skill pick when told that the task is done.
  Signal<bool> onSoldierTaskChecked;

  float Hpf = 1;
  int timeBackNum = 0;
  bool CreateMap = false;
};

}  // namespace gw
