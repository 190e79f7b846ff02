#include "engine/scene/Registry.h"
#include "engine/widgets/Text.h"
#include "player/NetworkPlayerManager.h"

namespace gw {

// A label for templates: the player's name as it is when the label is created.
class GetPlayerName final : public Component {
 public:
  Ref<Text> nametext;
  GW_FIELDS(nametext)

 private:
  void Awake() override { nametext->SetText(Mirror().PlayerBaseData->nickName); }
};

GW_COMPONENT(GetPlayerName)

}  // namespace gw
