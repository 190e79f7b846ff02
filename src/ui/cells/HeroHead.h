#pragma once

#include "engine/scene/Component.h"
#include "proto/Forward.pb.h"

namespace gw {

class Image;
class Text;

// A hero's portrait in the frames of its quality, with its class, level and stars; its template is "HeroHeadCell".
class HeroHead final : public Component {
 public:
  // Any hero: an owned one, a preview or an opponent's.
  void Show(const pb::PlayerHeroData& hero);

  Ref<Image> HeadImg, HeadBgImg, HeadBorder, CampImg;
  Ref<Text> LvTxt;
  Ref<Node> StarObjList;
  GW_FIELDS(HeadImg, HeadBgImg, HeadBorder, CampImg, LvTxt, StarObjList)
};

}  // namespace gw
