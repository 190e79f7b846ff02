#pragma once

#include <map>

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace gw {

class Button;
class HeroOptUIItem;
class Image;
class PveChallengeItem;
class Text;

// The battle's HUD: speed and pause, gold, waves or countdown, the hero bar, the chests' list and the world boss's bar.
// It also ends the timed modes.
class BattleMainUI : public Component {
 public:
  static constexpr int kNoTime = -999;

  // Adds battle gold, or spends it. It never refuses: the stock stays between 0 and its cap.
  void ChangeMineralNum(int num, bool isEarlierSpawnMonster = false);
  void SetStartMineralNum(int startNum);

  void SetWaveNum(int wave, int waveMax, bool isEndless);
  void SetWaveShowOrLeftTimeShow(bool isWaveShow);
  void SetLeftTimeNum(int leftTime);
  void ShowFinalWaveWarning(bool isFinal);
  // Ends the warning banners still shown, so that no result screen lies over one.
  void HideFinalWaveWarnings();
  // Hides the warnings while a popup stands over the battle, and shows them again after it.
  void ShowFinalWaveWarnings(bool isShown);

  // The tips that announce a wave at its spawn points; a tap on one starts it early.
  void ShowMonsterSpawnTip(Ref<Node> spawnPoint, int index);
  void UpdateMonsterSpawnLeftTime();
  void HideAllMonsterSpawnTip();
  // Where the line from the origin toward `point` crosses the border of `rect`.
  static Vec2 GetOutInRectPos(const Rect& rect, Vec2 point);

  void ShowBossHealthBar(float hpPercent, const std::string& bossName);
  void ShowChallengeMonster();

  // Redraws the hero bar; without `isNeedSelfData` every hero is still to be called.
  void InitHeroShow(bool isNeedSelfData);
  void RefreshSetHeroMax();
  // Empty for a hero outside the line-up.
  Ref<HeroOptUIItem> FindOptUIItem(int heroId) const;
  void SoldierJiaDie();

  bool IsPause = false;  // by the player; it outlasts popups
  int curGameSpeed = 1;
  int CurWave = 0;
  int OriginalTotalLeftTime = kNoTime;  // seconds
  int TotalLeftTime = 0;

  Ref<Button> btnSetting, btnSpeed, btnPause, btnHeroSkillInfo, btnSoliderSkillInfo;
  Ref<Text> speedText, lbSoliderSkillDesc, mineralNum, waveNum, leftTimeNum, FinalWaveWarningTip, BossName, BossHp;
  Ref<Node> pauseObj, noPauseObj, mineralAddTip, waveBg, leftTimeBg, monsterSpawnTipRoot, monsterSpawnTip, tipRootBound,
      FinalWaveWarning, herosRoot, buttomBtnsRoot, BossHealthBar;
  Ref<Image> sliderMineral, HpBarImg, HpBarImgDelay;
  std::string finalWaveClips, bossComingClips;  // names of sounds, joined by "|"
  std::vector<Ref<HeroOptUIItem>> heroOptUIItems;
  std::vector<Ref<PveChallengeItem>> pveChallengeItems;
  GW_FIELDS(btnSetting, btnSpeed, btnPause, btnHeroSkillInfo, btnSoliderSkillInfo, speedText, lbSoliderSkillDesc,
            mineralNum, waveNum, leftTimeNum, FinalWaveWarningTip, BossName, BossHp, pauseObj, noPauseObj,
            mineralAddTip, waveBg, leftTimeBg, monsterSpawnTipRoot, monsterSpawnTip, tipRootBound, FinalWaveWarning,
            herosRoot, buttomBtnsRoot, BossHealthBar, sliderMineral, HpBarImg, HpBarImgDelay, finalWaveClips,
            bossComingClips, heroOptUIItems, pveChallengeItems)

 private:
  struct MonsterSpawnUI {
    Ref<Node> spawnPointInWorld, spawnPointInUI;
    Task<> exit;
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void ShowWhatIsUnlocked();
  void LetTheMapPanClearOfTheHeroBar() const;
  void CheckGuide(int step);
  void OnBtnSpeedClick();
  void OnBtnPauseClick();
  void ShowSpeedAndPause();
  void ApplySpeed() const;
  void CountDown();
  void ChangeHpAnim();
  void RefreshMonsterSpawnTip(const MonsterSpawnUI& tip) const;
  void StartWaveEarly();

  std::map<int, MonsterSpawnUI> monsterSpawnTips_;
  std::vector<Ref<Node>> warningBanners_;  // the copies shown; they end by themselves
  float leftTimePerPassTime_ = 0;
  float hpStopPassTime_ = 0;  // since the trailing boss bar fell behind
};

}  // namespace gw
