/*
 * Lists the careers a hero can reach, shows the skills and soldiers of the selected one, and
 * carries out a transfer to it. The hero and creature come from UpgradeCtrl, which must be filled
 * before Show runs. SelectCareer is the shared state: ShowUpgradeList resets it, a tap changes it
 * through OnSelect, and the details, cost popup, request and result screen read it. A transfer
 * goes from DecideTransfer through AskForCost to Transfer, which renews the hero record and then
 * redraws the tree.
 */
#include "screens/heroes/career/UpgradeBaseView.h"

#include "assets/ResUtil.h"
#include "config/HeroRules.h"
#include "config/SplitUtil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroHolders.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// Reads the holder anew on each call, so code after a transfer sees the replaced record.
// CurPlayerHeroData must be set, since it is dereferenced unchecked.
const pb::PlayerHeroData& Hero() { return *UpgradeCtrl::Instance().CurPlayerHeroData; }

// None for a hero without a record.
Row<cfg::Career> CurrentCareer() { return Hero().currentJob ? Config().GetCareer(Hero().currentJob->jobId) : nullptr; }

// The first career, then the two careers of each road.
Rows<cfg::Career> CareerTree(const cfg::Creature& hero) {
  // InitCareer must name a configured career, because the front row is dereferenced at once.
  Rows<cfg::Career> tree = {Config().GetCareer(ParseInt(hero.InitCareer))};
  // An UpGrade of "12|15" starts two roads and gives 1 + 2 * 2 = 5 rows: the first career, 12 and
  // its successor, then 15 and its successor. The item lists of the view must hold their nodes in
  // this order, as they are matched by index.
  for (const int id : ParseInts(tree.front()->UpGrade, '|')) {
    const auto second = Config().GetCareer(id);
    // The UpGrade of a second career is read as a single id, so a road does not branch again.
    tree.insert(tree.end(), {second, Config().GetCareer(ParseInt(second->UpGrade))});
  }
  return tree;
}

// The order of the values is a contract with propTxts, DoneUpObjList and DoneDownObjList, which
// ShowDone fills by the same index.
StatValues StatsOf(const cfg::Career& career) {
  return {career.HP, career.Atk, career.Def, career.Ap, career.Mdef, career.Dex};
}

// The hero whose camp badge the soldier cells carry. It depends on which screen set SolderStyle,
// and is null for None.
Row<cfg::Creature> BadgeBearer() {
  switch (UpgradeCtrl::Instance().SolderStyle) {
    case HeroChooser::HeroScreen: return HeroCtrl::selectHeroCreature;
    case HeroChooser::Preview: return HeroPreCtrl::Instance().selectHeroCreature;
    case HeroChooser::None: break;
  }
  return nullptr;
}

}  // namespace

GW_COMPONENT(UpgradeItem)
GW_COMPONENT(UpgradeSoldierItem)
GW_COMPONENT(UpgradeBaseView)

void UpgradeItem::Show(const cfg::Career& career, const pb::PlayerHeroData& hero, Action onTap) {
  // Must be worked out before onTap is moved into the button's listener below.
  const bool isInTree = static_cast<bool>(onTap);
  const bool isLearned = static_cast<bool>(Mirror().GetHeroJobInfo(hero.heroId, career.CareerId));
  // currentJob is tested first because a hero without a record has none.
  const bool isCurrent = isInTree && hero.currentJob && hero.currentJob->jobId == career.CareerId;
  const int proficientFrom = Config().GetCareerLvUnlockPro(career.CareerId)->Type1;
  SelectBtn->SetActive(isInTree);
  SelectBtn->SetListener(std::move(onTap));
  // The mark needs a rank of at least Type1 from the career's unlock row; reaching it exactly is
  // enough.
  UnlockObj->SetActive(isInTree && Mirror().GetHeroJobInfoRank(hero.heroId, career.CareerId) >= proficientFrom);
  MaskImg->SetActive(!isLearned);
  CurObj->SetActive(isCurrent);
  SetSelected(isCurrent);
  CareerName->SetText(career.Name);
  ShowModel(career.Icon, isLearned);
}

void UpgradeItem::SetSelected(bool isSelected) {
  SelectObj1->SetActive(isSelected);
  SelectObj2->SetActive(isSelected);
}

// The address is taken by value because the coroutine can outlive the config row or string it was
// called with. A load that yields no model ends without playing a clip.
Task<> UpgradeItem::ShowModel(std::string address, bool isLearned) {
  const Ref<Node> model = co_await ResUtil::LoadSpine(ModelRoot, std::move(address));
  if (model) model->GetComponentInChildren<ClipPlayer>()->Play(isLearned ? "idle" : "idle_gray", true);
}

// Popups are closed first, so a reopened view does not start with one left over from last time.
void UpgradeBaseView::Show() {
  ClosePopup();
  ShowUpgradeList();
  // These buttons drop only the popup, while the two in the next loop leave the whole view.
  for (const auto& close : {ClosePopupBtn, DoneBtn, OptStyleBtn1_1, OptStyleBtn2_1}) {
    close->SetListener([this] { ClosePopup(); });
  }
  for (const auto& leave : {CloseBtn, OptStyleBtn1_2}) leave->SetListener([this] { SetActive(false); });
  // DecideTransfer reads currentJob without a null check, so the button is offered only when the
  // creature's ID is among the player's heroes.
  OptBtn->SetActive(Mirror().GetPlayerAllHeroData().contains(UpgradeCtrl::Instance().CurCreature->ID));
  OptBtn->SetListener([this] { DecideTransfer(); });
}

// ClosePopupBtn goes on together with the popup, and ClosePopup takes both away again.
void UpgradeBaseView::OpenPopup(Node& popup) {
  ClosePopupBtn->SetActive(true);
  popup.SetActive(true);
}

// Hides every popup, whichever is open, so callers need not track the current one.
void UpgradeBaseView::ClosePopup() {
  ClosePopupBtn->SetActive(false);
  SkillObj->SetActive(false);
  SoldierObj->SetActive(false);
  for (const auto& popup : {OptStyleObj1, OptStyleObj2, DoneObj}) popup->SetActive(false);
}

void UpgradeBaseView::ShowUpgradeList() {
  const Rows<cfg::Career> tree = CareerTree(*UpgradeCtrl::Instance().CurCreature);
  // A hero without a current career starts with the first career of the tree selected.
  SelectCareer = CurrentCareer() ? CurrentCareer() : tree.front();
  for (const auto& [road, nodes] : {std::pair(RoadObj1, RoadItemList1), std::pair(RoadObj2, RoadItemList2)}) {
    // The layout is picked by node count: a tree of 3 rows turns on the road whose list has 3
    // items, a tree of 5 the one with 5. A tree that matches neither list shows no road.
    road->SetActive(nodes.size() == tree.size());
    if (!road->ActiveSelf()) continue;
    for (size_t i = 0; i < tree.size(); ++i) {
      // The career and node are captured by value, since the loop variables are gone by the time
      // of a tap.
      nodes[i]->Show(*tree[i], Hero(), [this, career = tree[i], node = nodes[i]] { OnSelect(career, node); });
    }
  }
  ShowDetails();
}

void UpgradeBaseView::OnSelect(Row<cfg::Career> career, const Ref<UpgradeItem>& node) {
  // Goes through both lists and compares references, so the previous mark is cleared without
  // remembering which node had it.
  for (const auto& nodes : {RoadItemList1, RoadItemList2}) {
    for (const auto& other : nodes) other->SetSelected(other == node);
  }
  SelectCareer = career;
  ShowDetails();
}

void UpgradeBaseView::ShowDetails() {
  // Shown without an action, so this copy of the career gets neither a button nor the current and
  // selected marks.
  SelectItem->Show(*SelectCareer, Hero());
  SkillList->DestroyChildren();
  for (const int id : Config().GetCareerLvGroupSkill(SelectCareer->CareerId)) {
    const auto skill = Config().GetSkill(id);
    // Ids without a config row are skipped here and for the soldiers below. The empty hints
    // therefore depend on the cells actually made, not on the number of ids.
    if (!skill) continue;
    CloneActive(SkillItem, SkillList)->ShowInSlot(skill, [this, skill] {
      OpenPopup(SkillObj->GetNode());
      SkillObj->Show(*skill);
    });
  }
  SoldierList->DestroyChildren();
  for (const int id : Config().GetCareerLvGroupSoldier(SelectCareer->CareerId)) {
    if (const auto soldier = Config().GetCreature(id)) AddSoldier(soldier);
  }
  NoSkillsTxt->SetActive(SkillList->ChildCount() == 0);
  NoSoldiersTxt->SetActive(SoldierList->ChildCount() == 0);
}

void UpgradeBaseView::AddSoldier(Row<cfg::Creature> soldier) {
  const Ref<UpgradeSoldierItem> cell = CloneActive(SoldierItem, SoldierList);
  cell->Img->SetSprite(AtlasController::GetSprite(AtlasType::SoldierHeadIcon, soldier->Icon1));
  cell->NameTxt->SetText(soldier->Name);
  // The badge is that of the hero, not the soldier. Without a bearer the cell keeps the image of
  // its template.
  if (const auto hero = BadgeBearer()) cell->CampImg->SetSprite(CampBadge(*hero));
  cell->SelectBtn->SetListener([this, soldier] {
    OpenPopup(SoldierObj->GetNode());
    SoldierObj->Show(*soldier);
  });
}

// Checks run from cheapest to final: the current career only gives a tip, an unlearned one for
// which IsExistPreJob returns 0 opens the first popup, and the rest ask for the cost. A learned
// career skips the IsExistPreJob test. If TransferCost yields nothing, no popup opens.
void UpgradeBaseView::DecideTransfer() {
  const int careerId = SelectCareer->CareerId;
  if (careerId == Hero().currentJob->jobId) return ShowTip("您已经所处当前职业");
  const bool isLearned = static_cast<bool>(Mirror().GetHeroJobInfo(Hero().heroId, careerId));
  if (!isLearned && Mirror().IsExistPreJob(Hero().heroId, careerId) == 0) return OpenPopup(*OptStyleObj1);
  if (const auto cost = TransferCost(Config(), careerId, isLearned)) AskForCost(*cost);
}

void UpgradeBaseView::AskForCost(const std::string& cost) {
  OpenPopup(*OptStyleObj2);
  const std::vector<SplitItem> items = SplitUtil::Get(cost);
  // With two cost items and three image slots, slots 0 and 1 are filled and slot 2 is hidden
  // through its parent. The isNeeded tests keep the loop from indexing past the items.
  for (size_t i = 0; i < OptItemImgs.size(); ++i) {
    const bool isNeeded = i < items.size();
    OptItemImgs[i]->GetNode().Parent()->SetActive(isNeeded);
    OptItemNumTxts.at(i)->SetText(isNeeded ? items[i].num : 0);
    if (isNeeded) OptItemImgs[i]->SetSprite(AtlasController::GetItemSprite(items[i].id));
  }
  OptTipsTxt->SetText(
      fmt::format("<color=#00FF00>{}</color>转职到<color=#00FF00>{}</color>，需要以下到具，是否确认转职?",
                  CurrentCareer()->Name, SelectCareer->Name));
  // The listener is set again for each question and keeps its own copy of the cost, because the
  // caller's string ends with DecideTransfer.
  OptStyleBtn2_2->SetListener([this, cost] { Transfer(cost); });
}

Task<> UpgradeBaseView::Transfer(std::string cost) {
  // The old career and the hero id are taken before the wait, since afterwards the record may
  // already hold the new job.
  const Row<cfg::Career> before = CurrentCareer();
  const int heroId = Hero().heroId;
  // On failure the coroutine stops here: the cost popup stays open and the view is not redrawn.
  if (!co_await PlayerHeroHelper::HeroTransferAsync(heroId, SelectCareer->CareerId, cost)) co_return;
  // A reconnect may have replaced the record.
  UpgradeCtrl::Instance().CurPlayerHeroData = Mirror().GetPlayerHeroDataByID2(heroId);
  ShowTip("转职成功");
  // ClosePopup also hides DoneObj, so it must come before ShowDone. ShowUpgradeList comes last
  // because it resets SelectCareer, which ShowDone still reads.
  ClosePopup();
  ShowDone(*before);
  ShowUpgradeList();
}

void UpgradeBaseView::ShowDone(const cfg::Career& before) {
  DoneObj->SetActive(true);
  ResUtil::LoadSpine(DoneModelRoot, SelectCareer->Icon);
  const StatValues was = StatsOf(before), is = StatsOf(*SelectCareer);
  for (size_t i = 0; i < is.size(); ++i) {
    // A value going from 100 to 120 reads "120" followed by a green 20 in brackets; one going from
    // 50 to 45 reads "45" with a red -5. The minus sign comes from the number itself, and gains
    // get no plus. An unchanged value has no brackets and no arrow object.
    const int change = is[i] - was[i];
    std::string text = std::to_string(is[i]);
    if (change != 0) text += fmt::format("(<color={}>{}</color>)", change > 0 ? "#00FF00" : "#FF0000", change);
    propTxts.at(i)->SetText(text);
    DoneUpObjList.at(i)->SetActive(change > 0);
    DoneDownObjList.at(i)->SetActive(change < 0);
  }
}

}  // namespace gw
