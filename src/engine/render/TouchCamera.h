#pragma once

#include "engine/render/Camera.h"

namespace gw {

// Pans the camera on its node by dragging and zooms it with the wheel. Disable it to take the map out of the player's
// hands; it picks a drag up again only with the next press.
class TouchCamera : public Component {
 public:
  // Keeps the ground under the pointer under it, as far as the limits allow.
  void Pan(Vec2 fromPixel, Vec2 toPixel);
  void ZoomBy(float factor, Vec2 aboutPixel);
  void SetZoom(float zoom);

  // What the view above `coveredBelow` stays within, along x and z. A view that is wider is centred.
  Vec2 boundMin{-51, -19.4f};
  Vec2 boundMax{51, 19.4f};
  float minZoom = 9;
  float maxZoom = 17;
  GW_FIELDS(boundMin, boundMax, minZoom, maxZoom)

  // Pixels along the foot of the screen that something stands over, such as a bar of the HUD. The view that counts is
  // what lies above them: it may go that much further down, so that the lower limit can show above the bar.
  float coveredBelow = 0;

 private:
  void Awake() override;
  void OnDisable() override { dragFrom_.reset(); }
  void LateUpdate() override;
  void FollowPointer();
  void KeepInBounds();

  Ref<Camera> camera_;
  std::optional<Vec2> dragFrom_;
};

}  // namespace gw
