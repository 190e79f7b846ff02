#pragma once

#include "engine/scene/Node.h"

namespace gw {

class Button;
class Image;
class NormalItem;
class Text;

// The victory screen of every mode.
class WinUI : public Component {
 public:
  // `star` is "1|1|0": won, the city at full health, no hero died.
  void Show(const std::string& star, bool isFirstSanStar, const std::string& challengeAward);
  void ShowCopyAward(const std::string& awardStr);
  // As a copy's, without the lord's experience: an event costs no energy, which is what the experience comes from.
  void ShowDailyEventAward(const std::string& awardStr);
  void ShowEndless();
  void ShowPVPAward(int lastScore, int addScore, const std::string& awardStr);
  void ShowCirculateBossAward(int score, const std::string& awardStr);

  Ref<Node> fullHpTip1, fullHpTip2, noHeroDeadTip1, noHeroDeadTip2, LvUpTip, awardsBg, awardsRoot, starsRoot, lvExpRoot,
      scoreRoot;
  Ref<Image> curLvExpImg;
  Ref<Text> curLvExp, lvAddExp, PvpScoreTip, pvpScoreAdd;
  Ref<gw::NormalItem> NormalItem;
  Ref<Button> btnClose, btnEndlessClose;
  GW_FIELDS(fullHpTip1, fullHpTip2, noHeroDeadTip1, noHeroDeadTip2, LvUpTip, awardsBg, awardsRoot, starsRoot, lvExpRoot,
            scoreRoot, curLvExpImg, curLvExp, lvAddExp, PvpScoreTip, pvpScoreAdd, NormalItem, btnClose, btnEndlessClose)

 private:
  enum class Variant { Level, Copy, DailyEvent, Endless, Score };
  class AwardList;

  void Open(Variant variant);
  void ShowScore(const std::string& score, const std::string& gain, const std::string& awardStr);
  void ShowExperience();
  void ShowAwards(std::initializer_list<AwardList> lists);
};

}  // namespace gw
