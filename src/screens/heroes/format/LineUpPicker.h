#pragma once

#include <vector>

#include "config/Kinds.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "proto/Forward.pb.h"

namespace gw {

class LineUpDisplay;
class Text;

// The player's heroes as cards to pick from, and the line-up that the picks make. It saves nothing.
class LineUpPicker final : public Component {
 public:
  // Starts from the saved line-up.
  void Show(FormationType type);
  // Saves the picks as that line-up. The server keeps one to three heroes and refuses the rest without a word, so an
  // empty pick is refused here with a tip.
  Task<bool> Save(FormationType type);

  Ref<Text> NumTxt, FightTxt;
  Ref<Node> HeroItem, HeroList;
  Ref<LineUpDisplay> LineUp;
  OptionalRef<Node> GuideTarget;  // Where the tutorial points after its pick; without one it leaves the cards alone.
  GW_FIELDS(NumTxt, FightTxt, HeroItem, HeroList, LineUp, GuideTarget)

  std::vector<int> selectList;  // In the order of the picks.

 private:
  bool IsChosen(int heroId) const;
  void ShowList();
  void AddCard(const pb::PlayerHeroData& hero, bool isTutorialCard);
  void OnSelect(int heroId);
  void ShowFormation();
};

}  // namespace gw
