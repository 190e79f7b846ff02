#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace gw {

class AudioSource;
class BuildC;
class ClipPlayer;

// A miner. It walks between its home and the deposit, and pays each time it comes home; a trip takes the same time
// however long the way is.
class MineralNPCC : public Component {
 public:
  // Starts it anew from its home, the city or a farm. `pos` is one of the city's three points, or -1 for any.
  void FirstCheckLine(Ref<BuildC> home, bool isNewCreate, int pos);
  // Its look follows the city's mining tech.
  void RefreshSpine();

  Ref<BuildC> buildC;

  Ref<Node> AnimObj;
  Ref<ClipPlayer> skeletonAnimation;
  std::vector<Ref<Node>> spineObjs;
  Ref<AudioSource> mySource, myMoveSource;
  std::vector<AudioClip> spawnClips, moveClips, collectClips, gotMineralClips;
  GW_FIELDS(AnimObj, skeletonAnimation, spineObjs, mySource, myMoveSource, spawnClips, moveClips, collectClips,
            gotMineralClips)

 private:
  void Update() override;
  void SetOut();
  void Arrive();

  Vec3 StartPos_, EndPos_;  // of the leg that it is on
  bool isGoToMineral_ = true;
  float collectTimeLeft_ = 0;
  float movePassTime_ = 0;
};

}  // namespace gw
