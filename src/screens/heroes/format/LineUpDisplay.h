#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "proto/Forward.pb.h"

namespace gw {

class Button;

inline constexpr int kLineUpSize = 3;

// One hero standing among its soldiers. Its piece is `LineUpSlot`.
class LineUpSlot final : public Component {
 public:
  void Show(const pb::PlayerHeroData& hero);
  void ShowEmpty();

  Ref<Node> ModelRoot, EffectRoot;
  std::vector<Ref<Node>> SoldierModelRootList;
  Ref<Button> SelectBtn;
  GW_FIELDS(ModelRoot, EffectRoot, SoldierModelRootList, SelectBtn)

 private:
  void SetTaken(bool isTaken);
};

// A line-up on three platforms. Its piece is `LineUpDisplay`. Only the latest show counts, whatever is still loading.
class LineUpDisplay final : public Component {
 public:
  // The player's own heroes. A tap on one opens its screen.
  void Show(std::span<const int> heroIds);
  // Anybody's heroes, only to look at.
  void Show(std::span<const pb::PlayerHeroData> heroes);

  std::vector<Ref<LineUpSlot>> Slots;
  GW_FIELDS(Slots)
};

// The summed power of some of the player's heroes, as a whole number.
std::string LineUpPowerText(std::span<const int> heroIds);

}  // namespace gw
