#pragma once

#include "config/Kinds.h"
#include "config/Records.h"
#include "config/Row.h"
#include "engine/scene/Node.h"

namespace gw {

class BuildC;
class Button;
class EmptyBuildC;
class RingOption;
class Text;
class Toggle;

// The ring of offers around a tapped building or empty slot. One tap explains an offer, a second one buys it.
class BuildHUDUI : public Component {
 public:
  void ShowHUD(Ref<BuildC> building);
  void ShowEmptyHUD(Ref<EmptyBuildC> slot);
  // A player who closes it during the tutorial skips that lesson.
  void OnCloseBtn(bool isSkipGuide);

  // What it was last opened on; one of the two.
  Ref<BuildC> buildC;
  Ref<EmptyBuildC> emptyBuildC;
  bool isHudOpen = false;

  Ref<Button> closeBtn;
  Ref<Node> hudBtnsRoot, detailPanel;
  Ref<Text> detailName, detailDesc;
  GW_FIELDS(closeBtn, hudBtnsRoot, detailPanel, detailName, detailDesc)

 private:
  // A building's or a technology's step from one level to the next. Either row may be absent.
  struct Offer {
    Row<cfg::FightUp> current, next;
    bool isBuilding = true;
    int price = 0;
  };

  void Awake() override;
  void Open(Vec3 worldPosition);
  void SetPanelShow(bool isShow);
  void SetTogShowInCircle();
  RingOption& AddOption(std::string_view name);

  void OfferBuilding(BuildType kind, int level);
  void OfferTech(std::string_view name, int techId, int level);
  void OfferSale();
  void SetTogShow(RingOption& option, const Offer& offer, const std::string& lockReason);
  void ShowDetail(const std::string& name, const std::string& text);
  bool IsSecondTap(Toggle& toggle, bool isOn);

  void OnBuildUpdateLv(const Offer& offer);
  void UpdateEffect(Row<cfg::FightUp> next);
  void Research(const cfg::FightUp& tech);
  void AdvanceTutorial();

  std::vector<Ref<RingOption>> shown_;
};

}  // namespace gw
