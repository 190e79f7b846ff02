#pragma once

#include "config/ConfigManager.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIView.h"

namespace gw {

struct ChoukaPanelView {
  Ref<Button> CloseBtn, Left_Button, Right_Button, kachi_Button, help_Button, SkillBook_Button, chakanBtn;
  Ref<Button> OrdinaryRecruiting_Buttonw, OrdinaryRecruitingMore_Button;
  Ref<Text> choukatypename, kachiname, kachi_listtext, GoldText, GemText, SkillPointText, HeroHaveSliderText_Text,
      OrdinaryRecruitingMore_Text;
  Ref<Image> HeroHaveSlider_Image;
  Ref<Node> fenlei, kachipart, infotext, GoldRecruitingPanel, SkillzuheList;
  Ref<SerializableKeyObject> OrdinaryRecruitingHeroGridPanel, zuheitem;
  GW_FIELDS(CloseBtn, Left_Button, Right_Button, kachi_Button, help_Button, SkillBook_Button, chakanBtn,
            OrdinaryRecruiting_Buttonw, OrdinaryRecruitingMore_Button, choukatypename, kachiname, kachi_listtext,
            GoldText, GemText, SkillPointText, HeroHaveSliderText_Text, OrdinaryRecruitingMore_Text,
            HeroHaveSlider_Image, fenlei, kachipart, infotext, GoldRecruitingPanel, SkillzuheList,
            OrdinaryRecruitingHeroGridPanel, zuheitem)
};

// One card of a draw.
struct SkillChouKa {
  Row<cfg::Skills> skill;       // At its level after the draw.
  bool SkillZhuanHuan = false;  // It could not rise, and became skill points.
  bool SkillZUp = false;
};

// The skill academy. The server only takes the price: the cards are drawn here, into the mirror's skill book.
class ChouKaView : public BaseUIView<ChoukaPanelView> {
 public:
  void OnShow() override;
  void SHowResPanel();

 private:
  enum class Draw { Ordinary, Advanced };

  void TurnPool(int by);
  void showkachilist();
  void OrdinaryRecruitingPanel();
  Task<> DrawForPoints();
  Task<> DrawForGems(int price);
  Rows<cfg::Skills> showChouka(Draw type) const;
  void ShowChouKaAntioma(const Rows<cfg::Skills>& rows);
  Task<> CreditRefund(int points);
  void ShowHeroCardPanel(const std::vector<SkillChouKa>& cards);
  // The fold-out list of skill combinations.
  void showJinengZhuhe();

  bool ismusic = false;  // The opening tune has played on this visit.
  int choukatype = 0;    // The pool; 0 for all of them.
};

}  // namespace gw
