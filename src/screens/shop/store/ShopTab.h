#pragma once

#include "engine/scene/Component.h"

namespace gw {

// One of the shop's tabs that sell for money.
class ShopTab : public Component {
 public:
  void Show() {
    SetActive(true);
    Draw();
  }
  void Hide() { SetActive(false); }

 private:
  virtual void Draw() = 0;
};

}  // namespace gw
