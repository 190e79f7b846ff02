#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace gw {

namespace cfg {
struct Guide;
}
class Image;
class Text;

// The tutor, who slides in from above, changes face and leaves again.
class GuideAnimView : public Component {
 public:
  // When a step is shown, and when it is completed.
  void CheckGuide(const cfg::Guide& guide);
  void SaveGuide(const cfg::Guide& guide);
  void Stop() { SetActive(false); }
  // Whether the tutor stands on the screen, rather than above it or hidden.
  bool IsInView() const;
  // While a popup covers the step's target he stands aside.
  bool isTargetCovered = false;

  Ref<Node> GuideRoot;
  Ref<Image> GuideImg;
  GW_FIELDS(GuideRoot, GuideImg)

 private:
  void LateUpdate() override;
  bool StandsInTheWay() const;
  Task<> Slide(float height, float seconds, float delay);
  Task<> ChangeFace(std::string pic);
  Task<> SayGoodbye();
};

// The tutorial's finger and speech bubble; shown while a step is.
class GuideBaseView : public Component {
 public:
  // Takes a text of the `Guide` table.
  void Say(const std::string& language);
  // Puts the finger on a widget, with which it then moves and hides.
  void Play(const Ref<Node>& obj);
  void Stop();

  Ref<gw::GuideAnimView> GuideAnimView;
  Ref<Node> fingerObj;  // The sample: a copy goes on each target, which may be destroyed with it.
  Ref<Node> qipaoObj;
  Ref<Text> DescTxt;
  GW_FIELDS(GuideAnimView, fingerObj, qipaoObj, DescTxt)

  Ref<Node> target;

 private:
  void LateUpdate() override;
  bool IsTargetCovered() const;
  void PlaceBubble();

  Ref<Node> finger_;
  std::optional<Vec2> restingOffset_;
};

}  // namespace gw
