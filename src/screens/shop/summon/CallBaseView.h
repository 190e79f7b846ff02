#pragma once

#include "config/Kinds.h"
#include "engine/widgets/Widgets.h"

namespace gw {

// The summon screen's choice of a kind, and its ten-draw.
class CallBaseView final : public Component {
 public:
  void Show();
  void RefreshShow();

  Ref<Button> CloseBtn, btnTen;
  Ref<Node> qipao1, qipao2, qipao3;  // Each marks its kind as the chosen one.
  Ref<Toggle> togNormal, togSenior, togLimit;
  Ref<Image> tenIcon, costIcon1, costIcon2;
  Ref<Text> lbTen;
  Ref<Node> normalCost, seniorCost, goldCost;
  GW_FIELDS(CloseBtn, btnTen, qipao1, qipao2, qipao3, togNormal, togSenior, togLimit, tenIcon, costIcon1, costIcon2,
            lbTen, normalCost, seniorCost, goldCost)

  // False from a request until its result has been confirmed.
  bool canCall = true;

 private:
  struct KindTab {
    CallType kind;
    Ref<Toggle> toggle;
    Ref<Node> marker;
  };

  std::array<KindTab, 3> Tabs() const;
  void OnTogTypeChange(bool isOn, CallType callType);
  void RefreshRes();
  Task<> Draw();
};

}  // namespace gw
