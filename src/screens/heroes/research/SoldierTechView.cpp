/*
 * Shows the soldier research tree one page at a time for a chosen type of troop, along with a
 * panel for a single node and a panel of summed bonuses. The base view keeps the current type and
 * page; the toggles change them and RefreshShow redraws the nodes from the mirror. Its buttons
 * don't touch the other panels directly but raise notifications, which the module passes on while
 * the screen is shown. A level-up redraws the tree first and then the node panel, if that is open.
 */
#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "config/SplitUtil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "screens/heroes/research/SoldierTechInfoView.h"
#include "screens/shop/limitgift/LimitGiftCtrl.h"
#include "ui/BaseUIModule.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"

namespace gw {
namespace {

using Nodes = Rows<cfg::SoldierAdd>;

// Takes the type from the first node, so the list must not be empty and should hold a single type.
std::string TotalBonusTitle(const Nodes& nodes) { return UITextHelp::GetBuffAddTypeName(nodes.at(0)->Type) + "总加成"; }

// A node of the tree: an icon, or a soldier.
class SoldierTechItem final : public Component {
 public:
  // A locked node has no level text and a grey icon or clip, but a tap on it still opens the node
  // panel, where the conditions are listed.
  void SetOneTechShow(Row<cfg::SoldierAdd> node) const {
    const bool isUnlocked = OwnSoldierResearch().IsUnlocked(*node);
    const std::string level = isUnlocked ? LevelTextOf(*node) : "";
    baseRoot->SetActive(node->Type2 == kAttributeNode);
    soldierRoot->SetActive(node->Type2 == kSoldierNode);
    if (node->Type2 == kSoldierNode) {
      // The Show column holds the model's scale as text.
      soldierBody->SetLocalScale(Vec3(ParseFloat(node->Show)));
      ShowSoldierOf(node, soldierBody, isUnlocked ? "idle" : "idle_gray");
      soldierName->SetText(node->Name);
      soldierLv->SetText(level);
    } else if (node->Type2 == kAttributeNode) {
      icon->SetSprite(AtlasController::GetSprite(AtlasType::SoldierTechIcon, node->Icon));
      for (const auto& image : {icon, di}) image->SetGrey(!isUnlocked);
      btnName->SetText(level);
    }
    // The listener carries the row it was bound with. Each redraw binds it anew, so that after a
    // level-up a tap opens the new level's row.
    GetComponent<Button>()->SetListener([node] { Notify(UINotifEnum::OPEN_SOLDIER_TECH_INFO_PANEL, node); });
  }

  Ref<Node> baseRoot, soldierRoot, soldierBody;
  Ref<Image> di, icon;
  Ref<Text> btnName, soldierName, soldierLv;
  GW_FIELDS(baseRoot, soldierRoot, soldierBody, di, icon, btnName, soldierName, soldierLv)
};

// The ten nodes of one page of one kind of troop.
class SoldierTechBaseView final : public Component {
 public:
  void Show() {
    CloseBtn->SetListener([] {
      Notify(UINotifEnum::CLOSE_SOLDIER_TECH_PANEL);
      // The delayed check captures nothing, so it doesn't depend on this view still being there
      // when it runs.
      TimeHelper::Invoke([] { LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftSoldierTech); }, 1);
    });
    BuffBtn->SetListener([this] {
      Notify(UINotifEnum::OPEN_SOLDIER_TECH_BUFF_ADD_PANEL, Mirror().GetCurTypeSoldierTechConfigList(curType));
    });
    // The listeners have to be in place before the toggles are switched below, since the first
    // type's listener may change curPage.
    BindToggles(TogType, &SoldierTechBaseView::SelectType);
    BindToggles(TogPage, &SoldierTechBaseView::SelectPage);
    TogPage2LockBtn->SetListener([this] { ExplainLock(2); });
    TogPage3LockBtn->SetListener([this] { ExplainLock(3); });

    // Switching the first type on goes to page 1; when it is on already, the screen opens on page 2.
    curType = 1;
    curPage = 2;
    TogType.front()->SetOn(true);
    // curPage is read only now because the line above may have set it to 1 through SelectType. The
    // index is then 0, and otherwise 1.
    TogPage.at(curPage - 1)->SetOn(true);
    // Needed when both toggles were already on and no listener ran; the nodes would otherwise keep
    // their old state.
    RefreshShow();
    Notify(UINotifEnum::CLOSE_SOLDIER_TECH_INFO_PANEL);
  }

  // Redraws the current page's nodes, but the level sums and locks of the other pages as well.
  // Each button needs a row at its index, or at() throws.
  void RefreshShow() const {
    const Nodes nodes = Mirror().GetCurPageSoldierTechConfigList(curType, curPage);
    for (size_t i = 0; i < TechBtnPos.size(); ++i) TechBtnPos[i]->SetOneTechShow(nodes.at(i));
    for (int page = 1; page <= Count(PageText); ++page) {
      const int sum = Mirror().GetCurPageLvSumByTypeAndPage(curType, page);
      PageText[page - 1]->SetText(sum > 0 ? fmt::format("Lv:{}", sum) : "");
    }
    TogPage2LockBtn->SetActive(!CheckPageUnlock(2));
    TogPage3LockBtn->SetActive(!CheckPageUnlock(3));
    // The bonus panel may show another type or levels that have since changed, so it is closed
    // rather than left out of date.
    Notify(UINotifEnum::CLOSE_SOLDIER_TECH_BUFF_ADD_PANEL);
    BuffBtnText->SetText(TotalBonusTitle(nodes));
  }

  Ref<ClipPlayer> zhuanpan;  // The wheel that turns to the chosen type.
  Ref<Button> CloseBtn, BuffBtn, TogPage2LockBtn, TogPage3LockBtn;
  Ref<Text> BuffBtnText;
  std::vector<Ref<Toggle>> TogType, TogPage;
  std::vector<Ref<Text>> PageText;
  std::vector<Ref<SoldierTechItem>> TechBtnPos;
  GW_FIELDS(zhuanpan, CloseBtn, BuffBtn, TogPage2LockBtn, TogPage3LockBtn, BuffBtnText, TogType, TogPage, PageText,
            TechBtnPos)

 private:
  // Toggles are numbered from 1, as types and pages are. Switching off is ignored, so that a
  // change of toggle selects once, for the one that goes on.
  void BindToggles(const std::vector<Ref<Toggle>>& toggles, void (SoldierTechBaseView::*select)(int)) {
    for (int number = 1; number <= Count(toggles); ++number) {
      toggles[number - 1]->SetListener([=, this](bool isOn) {
        if (isOn) (this->*select)(number);
      });
    }
  }

  void SelectType(int type) {
    constexpr float kTurnSeconds = 0.2f;
    curType = type;
    // Silent, because the toggle's listener would call SelectPage(1) as well and draw the page
    // twice. curType is set before this, since SelectPage redraws with it.
    TogPage.front()->SetOnSilently(true);
    SelectPage(1);
    zhuanpan->CrossFade(fmt::format("zhuanpan_{}", type), kTurnSeconds);
  }

  void SelectPage(int page) {
    curPage = page;
    RefreshShow();
  }

  // The first node stands for its whole page. A page without rows is logged and counts as locked.
  bool CheckPageUnlock(int page) const {
    const Nodes nodes = Mirror().GetCurPageSoldierTechConfigList(curType, page);
    if (nodes.empty()) Log::Error("SoldierAdd表 Type = {} AddID = {}的内容未配置", curType, page);
    return !nodes.empty() && OwnSoldierResearch().IsPageUnlocked(*nodes.front());
  }

  // Shows no tip when the page has no rows or no lock.
  void ExplainLock(int page) const {
    const Nodes nodes = Mirror().GetCurPageSoldierTechConfigList(curType, page);
    if (nodes.empty()) return;
    if (const auto lock = OwnSoldierResearch().PageLockOf(*nodes.front()))
      ShowTip(fmt::format("需要上级训练等级达到{}", lock->value));
  }

  int curType = 1, curPage = 1;
};

// What all nodes of one kind of troop add up to: four flat stats, then the same four in percent.
class SoldierTechBuffAddView final : public Component {
 public:
  void Show(const Nodes& nodes) {
    // Each type has ten stat kinds after its base: five flat ones, then five in per mille.
    constexpr std::array kBases{100, 110, 120, 130, 140, 160, 150, 170};
    constexpr int kShown = 4, kPerMille = 5;
    SetActive(true);
    CloseBtn->SetListener([] { Notify(UINotifEnum::CLOSE_SOLDIER_TECH_BUFF_ADD_PANEL); });
    titleName->SetText(TotalBonusTitle(nodes));

    std::map<int, int> sums;
    for (const Row<cfg::SoldierAdd> node : nodes) {
      // Nodes at level 0 give nothing yet, and neither does a row whose effect is marked as none.
      if (node->Lv <= 0 || SplitUtil::IsNone(node->Effcet)) continue;
      for (const auto [kind, value] : SplitUtil::Get(node->Effcet)) {
        // A kind enters the sums only with a positive value; after that, further values of the
        // kind are added whatever their sign.
        if (value > 0 || sums.contains(kind)) sums[kind] += value;
      }
    }
    // Type 1 shows kinds 101 to 104 as flat values and 106 to 109 as percentages. The fifth of
    // each group is summed but not shown. The bases don't rise steadily with the type (type 6 has
    // 160, type 7 has 150), which is why they are looked up and not computed.
    const int first = kBases.at(nodes.front()->Type - 1) + 1;
    for (int i = 0; i < kShown; ++i) {
      // A kind that no node gives is created here as 0 and reads "+0".
      buffTexts.at(i)->SetText(fmt::format("+{}", sums[first + i]));
      // Ten per mille make one percent, so a sum of 125 stands for 12.5%.
      buffTexts.at(kShown + i)->SetText(fmt::format("+{}%", FormatFloat(sums[first + kPerMille + i] / 10.0f)));
    }
  }

  Ref<Button> CloseBtn;
  Ref<Text> titleName;
  std::vector<Ref<Text>> buffTexts;
  GW_FIELDS(CloseBtn, titleName, buffTexts)
};

class SoldierTechView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<SoldierTechBaseView>()->Show(); }

  void RefreshShow() const {
    Logic<SoldierTechBaseView>()->RefreshShow();
    // A hidden node panel is left alone: it may not have been given a row yet, and Show fills it
    // when it opens. This redraws the row it already has; only TechLevelUp replaces it.
    if (Info()->ActiveSelf()) Info()->RefreshShow();
  }
  void TechLevelUp(const pb::PlayerSoldierTech& record) const {
    Logic<SoldierTechBaseView>()->RefreshShow();
    if (Info()->ActiveSelf()) Info()->TechLevelUp(record);
  }

  Ref<SoldierTechInfoView> Info() const { return Logic<SoldierTechInfoView>(); }
  Ref<SoldierTechBuffAddView> BuffAdd() const { return Logic<SoldierTechBuffAddView>(); }
};

class SoldierTechViewModule : public BaseUIModule<SoldierTechView> {
 public:
  SoldierTechViewModule() : BaseUIModule("SoldierTechPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_SOLDIER_TECH_PANEL);
    ClosesOn(UINotifEnum::CLOSE_SOLDIER_TECH_PANEL);
    WhileShown(UINotifEnum::REFRESH_SOLDIER_TECH_PANEL, [this] { selfView.RefreshShow(); });
    WhileShown(UINotifEnum::SOLDIER_TECH_LEVEL_UP,
               [this](pb::PlayerSoldierTech record) { selfView.TechLevelUp(record); });
    WhileShown(UINotifEnum::OPEN_SOLDIER_TECH_INFO_PANEL,
               [this](Row<cfg::SoldierAdd> node) { selfView.Info()->Show(node); });
    WhileShown(UINotifEnum::CLOSE_SOLDIER_TECH_INFO_PANEL, [this] { selfView.Info()->SetActive(false); });
    WhileShown(UINotifEnum::OPEN_SOLDIER_TECH_BUFF_ADD_PANEL, [this](Nodes nodes) { selfView.BuffAdd()->Show(nodes); });
    // Each redraw of the tree raises this notification too. The handler must not redraw the tree
    // in turn, or the two would call each other without end.
    WhileShown(UINotifEnum::CLOSE_SOLDIER_TECH_BUFF_ADD_PANEL, [this] { selfView.BuffAdd()->SetActive(false); });
  }
};

GW_COMPONENT(SoldierTechItem)
GW_COMPONENT(SoldierTechBaseView)
GW_COMPONENT(SoldierTechBuffAddView)
GW_MODULE(SoldierTechViewModule)

}  // namespace
}  // namespace gw
