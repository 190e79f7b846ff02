#pragma once

#include "config/Row.h"
#include "config/records/SkillRecords.h"
#include "engine/scene/Component.h"

namespace gw {

class StatusC;

// A rain: drops skill bullets around itself for five seconds.
class BulletMultipleSpawnC : public Component {
 public:
  void BeginSet(int skillIndex, Row<cfg::Skills> userSkills, Ref<StatusC> user);

  Ref<Node> bullet;
  GW_FIELDS(bullet)

 private:
  void Update() override;
  void Drop();

  float wait = 0;  // Seconds since the last drop.
  Ref<StatusC> myStatus;
  Row<cfg::Skills> mySkills;
  int skIndex = -1;
};

}  // namespace gw
