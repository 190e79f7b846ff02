#pragma once

#include "engine/render/Visual.h"

namespace gw {

// Looks at the point of the ground below its node: only the node's x and z count. Screen positions are pixels from the
// bottom left corner.
class Camera : public Component {
 public:
  struct ScreenRay {
    Vec3 origin;
    Vec3 direction;  // of length 1
  };

  // The camera that was enabled last, if any.
  static Ref<Camera> Main();

  Vec2 WorldToScreen(Vec3 point) const;
  // The point of height 0 that is seen there.
  Vec3 ScreenToGround(Vec2 position) const;
  // From well above the scene down through all that is seen there.
  ScreenRay ScreenPointToRay(Vec2 position) const;
  float PixelsPerUnit() const;
  // How far the view reaches from its middle, along x and z.
  Vec2 HalfExtent() const;
  Projection GetProjection() const;

  // Half the height of the view, in world units.
  float zoom = 17;
  // Degrees above the horizon; at 90 the ground is not foreshortened.
  float tilt = 65;
  Color background{0.08f, 0.09f, 0.13f, 1};
  GW_FIELDS(zoom, tilt, background)

 private:
  void OnEnable() override;
};

}  // namespace gw
