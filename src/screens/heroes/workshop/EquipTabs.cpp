// The tabs that level a piece, give it a star and decompose it.
#include "config/EquipRules.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerItemHelper.h"
#include "screens/heroes/workshop/EquipBaseView.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// Wraps the text in a rich-text colour tag: red when short, else the given colour. A shortage with
// the text "5" gives "<color=#FF0000>5</color>".
std::string Coloured(bool isShort, std::string_view otherwise, std::string_view text) {
  return fmt::format("<color=#{}>{}</color>", isShort ? "FF0000" : otherwise, text);
}

// One press raises the piece by a level, or at a star stage fills its bar.
class EquipLvlupView final : public EquipTab {
 public:
  Ref<Node> LvlupObj1, LvlupObj2;  // The ordinary face, and the one at the last level.
  Ref<Node> ItemObj1, ItemObj2;    // The costs, and what stands for them while the piece waits for its star.
  Ref<EquipSheet> Sheet;
  Ref<EquipFace> MaxFace;
  Ref<NormalItem> GoldCell, ItemCell;
  Ref<Button> LvlupBtn;
  GW_FIELDS(LvlupObj1, LvlupObj2, ItemObj1, ItemObj2, Sheet, MaxFace, GoldCell, ItemCell, LvlupBtn)

 private:
  void Draw() override {
    const cfg::EquipLv& row = LevelRow();
    LvlupObj1->SetActive(row.Lv != row.LvMax);
    LvlupObj2->SetActive(row.Lv == row.LvMax);
    // At the last level there is nothing to plan, so the sheet, the costs and the button keep
    // their earlier state under the hidden face.
    if (row.Lv == row.LvMax) return MaxFace->Show(Item(), row);

    const EquipLevelUp plan = Plan();
    const int owned = Mirror().GetItemCount(plan.costItemId);
    const bool lacksItems = owned < plan.costItemNum, lacksGold = Mirror().PlayerBaseData->money < plan.costGoldNum;
    // A StarCast of "0" marks a level that needs no star. At a star stage whose bar holds 500, a
    // piece with 480 can still be fed, while one with 500 has to wait for its star.
    const bool canLvlup = row.StarCast == "0" || Piece().exp != row.Exp;
    Sheet->Show(Piece(), plan.resultLvl);
    GoldCell->Show(kGoldItemId, 0);
    // Show sets the cell up for its item, then SetNum replaces the number with the coloured text,
    // so the order matters.
    GoldCell->SetNum(Coloured(lacksGold, "FFFFFF", std::to_string(plan.costGoldNum)));
    ItemCell->Show(plan.costItemId, 0);
    ItemCell->SetNum(Coloured(lacksItems, "FFFFFF", fmt::format("{}/{}", owned, plan.costItemNum)));
    ItemObj1->SetActive(canLvlup);
    ItemObj2->SetActive(!canLvlup);

    // The checks and the plan are copies from the time of drawing, and so is the uid. The press
    // therefore acts on what the player was shown, and new amounts count only after another draw.
    LvlupBtn->SetListener([=, this, uid = Piece().id] {
      if (!canLvlup) return ShowTip("强化等级已满");
      if (lacksItems) return ShowTip("道具不足");
      if (lacksGold) return ShowTip("金币不足");
      const Action send{this, [=, this] { LevelUp(uid, plan); }};
      // Experience beyond what the plan can use would be lost, so the player is asked first; with
      // nothing left over the request goes out directly.
      if (plan.remainExpNum <= 0) return send();
      ShowDialog({.centent = fmt::format("经验溢出{},是否继续？", plan.remainExpNum), .yes = send});
    });
  }

  // With the smallest item that can pay for it, or else the largest.
  static EquipLevelUp Plan() {
    EquipLevelUp plan;
    for (const int itemId : kEquipExpItemIds) {
      plan = EquipLevelUp::Plan(Config(), Item(), Piece().level, Piece().exp, itemId);
      // If the plan needs 3 and the player owns 2, the next item is tried; if none suffices, the
      // last plan stays and the button reports the shortage. The minimum of 1 keeps a plan that
      // costs no items from settling on an item the player does not own.
      if (Mirror().GetItemCount(itemId) >= std::max(plan.costItemNum, 1)) break;
    }
    return plan;
  }

  Task<> LevelUp(int64_t uid, EquipLevelUp plan) {
    if (!co_await PlayerItemHelper::EquipLvlupAsync(uid, plan.costItemId, plan.costItemNum, plan.costGoldNum,
                                                    plan.resultLvl, plan.resultExp))
      co_return;
    ShowTip("强化成功");
    // Redraws without opening, as the player may have gone to another tab while the request was
    // under way.
    Show(false);
  }
};

// Shows the next stage ahead of the piece, which it can pass once it stands there with a full bar.
class EquipStarUpView final : public EquipTab {
 public:
  Ref<Node> StarObj1, StarObj2;  // With a stage ahead, and without.
  Ref<Text> NameTxt;
  Ref<EquipFace> StageFace, NextFace, MaxFace;
  std::vector<Ref<NormalItem>> ItemObjList;
  Ref<Button> OptBtn;
  GW_FIELDS(StarObj1, StarObj2, NameTxt, StageFace, NextFace, MaxFace, ItemObjList, OptBtn)

 private:
  void Draw() override {
    const Row<cfg::EquipLv> stage = Config().FindCurStageEquipLv(Piece().level, Item().Quality);
    NameTxt->SetText(Item().Name);
    StarObj1->SetActive(static_cast<bool>(stage));
    StarObj2->SetActive(!stage);
    if (!stage) return MaxFace->Show(Item(), LevelRow());

    const StarCast cast(*stage);
    StageFace->Show(Item(), *stage);
    NextFace->Show(Item(), LevelRow(cast.nextLevel));
    ShowItems(SplitUtil::Get(cast.costs));
    // Level and bar must both match: for a stage at level 10 with a bar of 500, level 10 with 499
    // is refused, and so is level 9.
    const bool canStarUp = Piece().level == stage->Lv && Piece().exp == stage->Exp;
    OptBtn->SetListener([=, this] {
      if (!canStarUp) return ShowTip("装备未强化满级无法升星");
      StarUp(cast.costs);
    });
  }

  void ShowItems(const std::vector<SplitItem>& costs) const {
    // The cells are filled with plain numbers first, because the loop then overwrites them with
    // coloured ones.
    ShowCosts(ItemObjList, costs);
    for (size_t i = 0; i < std::min(costs.size(), ItemObjList.size()); ++i) {
      const auto [id, needed] = costs[i];
      // Gold is counted in the player's base data, not among the items.
      const int owned = id == kGoldItemId ? Mirror().PlayerBaseData->money : Mirror().GetItemCount(id);
      ItemObjList[i]->SetNum(Coloured(owned < needed, "00FF00", std::to_string(needed)));
    }
  }

  // Takes the costs by value, since the coroutine can outlive the listener's call.
  Task<> StarUp(std::string costs) {
    if (co_await PlayerItemHelper::EquipStarupAsync(Piece().id, std::move(costs))) {
      EquipCtrl::Instance().EquipBaseView->EquipStarupTipsView->Show(true);
    }
  }
};

class EquipStarupTipsView final : public EquipTab {
 public:
  Ref<EquipFace> Face;
  Ref<Text> CurLvlTxt, NextLvlTxt;
  Ref<Button> OptBtn;
  GW_FIELDS(Face, CurLvlTxt, NextLvlTxt, OptBtn)

 private:
  void Draw() override {
    OptBtn->SetListener([this] { Hide(); });
    Face->Show(Item(), LevelRow());
    // The piece already stands past its stage. If the stage at level 10 leads to 11, the search
    // has to start from 10, as a search from 11 would find the stage after it.
    const cfg::EquipLv& passed = *Config().FindCurStageEquipLv(Piece().level - 1, Item().Quality);
    CurLvlTxt->SetText(fmt::format("Lv.{}", passed.Lv));
    NextLvlTxt->SetText(fmt::format("Lv.{}", StarCast(passed).nextLevel));
  }
};

class EquipDecomposeView final : public EquipTab {
 public:
  Ref<EquipSheet> Sheet;
  Ref<NormalItem> GoldCell, ItemCell;
  Ref<Button> OptBtn;
  GW_FIELDS(Sheet, GoldCell, ItemCell, OptBtn)

 private:
  void Draw() override {
    // Passing the present level as the result hides the arrows and the next values.
    Sheet->Show(Piece(), Piece().level);
    const auto yield = DecomposeYield::OfEquipment(Config(), Item(), Piece().level, Piece().exp);
    GoldCell->Show(kGoldItemId, yield.gold);
    ItemCell->Show(kEquipExpItemIds[0], yield.expItems);
    OptBtn->SetListener([this, uid = Piece().id] {
      // Wearer and lock are looked up at the press, so a change since the last draw counts.
      if (Mirror().GetEquipOwner(uid) != 0) return ShowTip("已穿戴，无法分解");
      if (Piece().lock == 1) return ShowTip("装备已锁定，无法分解");
      ShowDialog({.centent = "装备即将被分解,是否继续？", .yes = {this, [this, uid] { Decompose(uid); }}});
    });
  }

  Task<> Decompose(int64_t uid) {
    if (!co_await PlayerItemHelper::OnDecompostItemAsync({{.itemId = uid, .itemNum = 1}})) co_return;
    ShowTip("分解成功");
    // The selected record is the piece just decomposed. Clearing it before the workshop is shown
    // again keeps the tabs from drawing it, as EquipTab::Show does nothing without a selection.
    EquipCtrl::Instance().Select({});
    EquipCtrl::Instance().EquipBaseView->Show();
  }
};

GW_COMPONENT(EquipLvlupView)
GW_COMPONENT(EquipStarUpView)
GW_COMPONENT(EquipStarupTipsView)
GW_COMPONENT(EquipDecomposeView)

}  // namespace
}  // namespace gw
