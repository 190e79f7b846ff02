#include "engine/scene/Registry.h"
#include "engine/widgets/Button.h"
#include "platform/Permissions.h"

namespace gw {
namespace {

// Makes the button on its node ask for the phone's run-time permission.
class BeginGame final : public Component {
 private:
  void Awake() override { GetComponent<Button>()->AddListener(AccessQuanXian); }

  static void AccessQuanXian() {
    Log::Error("同意权限进入主场景");
    Permissions::Instance().Request("android.permission.READ_PHONE_STATE");
  }
};
GW_COMPONENT(BeginGame, .needs = "Button")

}  // namespace
}  // namespace gw
