#pragma once

#include "engine/widgets/Widgets.h"
#include "proto/Summon.pb.h"

namespace gw {

class ClipPlayer;

// One card of a summon's result.
class CallAwardItem final : public Component {
 public:
  // The card starts hidden and face down, and turns over when its turn comes.
  void Show(const pb::CallItem& callItem, int index, Action onOpened);
  // Turns it over now.
  void ForcePlayAnim();
  bool IsOpen() const { return isOpen; }

  Ref<Node> Root, guang, zhengMian, fanMain;  // All of it, the glow, the front and the back.
  Ref<Image> di, kuang, kabei;                // The front's base and frame, and the back's picture.
  Ref<Image> icon, pieceIcon;
  Ref<Node> starsRoot, newTag, mask, pieceTag;
  Ref<Text> heroName, pieceNum;
  std::vector<Ref<ClipPlayer>> SpineList;  // A burst for each quality.
  GW_FIELDS(Root, guang, zhengMian, fanMain, di, kuang, kabei, icon, pieceIcon, starsRoot, newTag, mask, pieceTag,
            heroName, pieceNum, SpineList)

 private:
  void ResetState();
  void ShowHero(int heroId);
  void ClearBursts();
  Task<> PlayAnim(float waitTime);

  bool isOpen = false;
  int QualityIndex = 0;
  Action action;
  Task<> coPlayAnim;
};

}  // namespace gw
