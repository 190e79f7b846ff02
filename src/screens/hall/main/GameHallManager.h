#pragma once

#include "app/SingleInstances.h"

namespace gw {

class SceneLight;

// The town behind the hall's panel: three buildings that rise with the campaign, and the line-up at its drill.
class GameHallManager final : public SingletonOne<GameHallManager> {
 public:
  // None when all are far away.
  Ref<Node> FindClosetTarget(Vec3 point) const;
  Ref<Node> RandTarget() const;

  // The smithy, the mercenary camp and the training ground, and their building sites.
  Ref<Node> tiejiangpu, guyongbingying, Xunlianchang;
  Ref<Node> fx_tiejiangpu, fx_guyongbingying, fx_Xunlianchang;
  std::vector<Ref<Node>> armyTranList;  // The hero's place, then three for each of two troops.
  std::vector<Ref<Node>> targetTranList;
  Ref<SceneLight> post;
  GW_FIELDS(tiejiangpu, guyongbingying, Xunlianchang, fx_tiejiangpu, fx_guyongbingying, fx_Xunlianchang, armyTranList,
            targetTranList, post)

 private:
  void Start() override;
  void UpdateJianzhu();
  void ShowXunLian();
  void ShowTroop(int troopId, int firstPoint, int pointOfLargeOne);
  void SpawnTroop(const std::string& icon, int point, float size);
  void SetLightShadow();
};

}  // namespace gw
