/*
 * Runs the ring of options around a building or an empty slot. ShowHUD and ShowEmptyHUD set either
 * buildC or emptyBuildC and clear the other; Open then resets and places the panel, the offers add
 * their options, and SetTogShowInCircle spreads these once their number is known. Confirming an
 * offer leads to OnBuildUpdateLv, which checks it, takes the price and starts a build, an upgrade
 * or a tech. Both targets stay set after the ring closes, and the steps that follow a confirmation
 * rely on this.
 */
#include "battle/level/buildings/BuildHUDUI.h"

#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/BuildManager.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/WorldFollower.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "ui/Notices.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {

// One button of the ring.
class RingOption : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Image> icon;
  Ref<Text> priceText;
  std::vector<Ref<Image>> points;  // a dot for each level
  // The lockTip is on only while the offer is locked, and a tap on it tells the reason.
  Ref<Button> BuyBtn, lockTip;
  GW_FIELDS(toggle, icon, priceText, points, BuyBtn, lockTip)
};
GW_COMPONENT(RingOption)
GW_COMPONENT(BuildHUDUI)

namespace {

constexpr std::string_view kFarmTechOption = "togMainBuild_Farm", kFactoryOption = "togFactory";
// Keeps the whole ring in the window.
constexpr Vec2 kRingReach{260, 260};

// Ties a building type to its first id, its option in the ring and the address handed to
// StartBuild. An empty address marks a kind that cannot be put on an empty slot and is offered
// only as an upgrade.
constexpr struct Kind {
  int buildId;
  BuildType type;
  std::string_view option, address;
} kKinds[] = {
    {1001, BuildType::MainCity, "togUpdate", ""},
    {2001, BuildType::Farm, "togFarm", "Farm"},
    {3001, BuildType::Factory, kFactoryOption, "Factory"},
    {4001, BuildType::Train, "togTrain", "Train"},
    {5001, BuildType::ThunderTower, "togThunderTower", "Tower_Thunder"},
    {6001, BuildType::VampireTower, "togVampireTower", "Tower_Vampire"},
    {7001, BuildType::Hospital, "togHospital", "Hospital"},
    {8001, BuildType::JianTower, "togTower", "JianTower"},
    {9001, BuildType::Wall, "togUpdateWall", ""},
    {10001, BuildType::ShieldTower, "togShieldTower", "Tower_Shield"},
    {10011, BuildType::SpiritTower, "togSpiritTower", "Tower_Spirit"},
    {10021, BuildType::FenLieTower, "togFenLieTower", "Tower_FenLie"},
    {10031, BuildType::JuRenTower, "togJuRenTower", "Tower_JuRen"},
    {10041, BuildType::ReliveTower, "togReliveTower", "Tower_Relive"},
    {10051, BuildType::MoFaTower, "togMoFaTower", "Tower_MoFa"},
    {10061, BuildType::CritTower, "togCritTower", "Tower_Crit"},
    {10071, BuildType::MirrorTower, "togMirrorTower", "Tower_Mirror"},
    {10081, BuildType::Mineral, "togMineral", "MineralBuild"},
};

// A type without a line in kKinds throws, so a new kind needs its line before the ring can offer
// it.
const Kind& KindOf(BuildType type) {
  const auto kind = std::ranges::find(kKinds, type, &Kind::type);
  if (kind == std::end(kKinds)) throw std::out_of_range(fmt::format("No building of type {}", static_cast<int>(type)));
  return *kind;
}

// Places run counterclockwise, from the top in most layouts. Up to six options use fixed layouts;
// beyond that the radius grows by 21 for each option, so that they do not crowd. Of eight options
// the one at index 2 stands at 90 degrees and radius 168, which is (-168, 0), the far left.
Vec2 PlaceInRing(size_t index, size_t count) {
  static const std::vector<std::vector<Vec2>> layouts = {
      {{0, 122}},
      {{0, 122}, {0, -122}},
      {{-108, 70}, {0, -122}, {108, 70}},
      {{0, 122}, {-122, 0}, {0, -122}, {122, 0}},
      {{0, 122}, {-121, 38}, {-76, -102}, {76, -102}, {121, 38}},
      {{0, 122}, {-118, 65}, {-118, -65}, {0, -122}, {118, -65}, {118, 65}},
  };
  if (count <= layouts.size()) return layouts[count - 1][index];
  const float angle = glm::radians(360.0f * static_cast<float>(index) / static_cast<float>(count));
  return Vec2(-std::sin(angle), std::cos(angle)) * 21.0f * static_cast<float>(count);
}

BattleType Mode() { return BattleLevel::Instance().battleWanfa; }

// How far `box` has to rise so that it leaves the hero cards along the bottom uncovered.
float RiseOverHeroCards(const Rect& box) {
  Node& cardRow = *BattleHud().herosRoot;
  if (!cardRow.ActiveInHierarchy()) return 0;
  const Rect cards = Box::Of(cardRow).WorldRect();
  // Only a box that overlaps the cards from left to right has to move. If the cards reach up to
  // -200 and the box starts at -260, it rises by 60; a box already above them stays.
  const bool above = box.max.x > cards.min.x && box.min.x < cards.max.x;
  return above ? std::max(0.0f, cards.max.y - box.min.y) : 0;
}

Vec2 RisenOverHeroCards(Vec2 centre, Vec2 halfSize) {
  return centre + Vec2(0, RiseOverHeroCards({centre - halfSize, centre + halfSize}));
}

// These two give why an offer is locked, or nothing.
std::string BuildingLock(const cfg::FightUp& next, bool isNew) {
  // The first reason found is the one shown, so the order of the checks decides what the player
  // reads.
  const auto type = static_cast<BuildType>(next.Type1);
  if (type == BuildType::Mineral && Mode() == BattleType::NoFarm) return "该模式无法建造此建筑";
  const int cityLevel = ParseInt(next.Unlock1), unlockId = ParseInt(next.Unlock);
  if (TempDataSave::Instance().mainCityLv < cityLevel) return fmt::format("该建筑解锁需要基地升到{}级", cityLevel);
  // The limit on the number of buildings concerns new ones only; an upgrade adds none.
  if (isNew && !BuildManager::Instance()->IsCanBuildTower(type)) return "该建筑已达建造上限";
  if (Mirror().PlayerBaseData->pveMaxLevel >= unlockId) return "";
  // The last digit is the stage and the rest the chapter: 23 is shown as 2-3.
  return fmt::format("该建筑解锁通关普通章节{}-{}后解锁", unlockId / 10, unlockId % 10);
}

std::string TechLock(Row<cfg::FightUp> next, int cityLevel) {
  if (!HasMining(Mode())) return "该模式无法购买矿工和运矿效率";
  // With no next level there is nothing to lock, so the reason stays empty and the option shows
  // its maximum.
  return next && cityLevel < next->NeedLv ? fmt::format("需要该建筑升级到{}级", next->NeedLv) : "";
}

}  // namespace

void BuildHUDUI::Awake() {
  closeBtn->SetListener([this] { OnCloseBtn(true); });
}

// Takes the reference by value, so that a caller may pass buildC itself, as Research does.
void BuildHUDUI::ShowHUD(Ref<BuildC> building) {
  buildC = std::move(building);
  emptyBuildC = {};
  Open(buildC->GetNode().Position());
  const Ref<MainCityBuildC> city = buildC->GetComponent<MainCityBuildC>();
  // The order of the offers fixes their places. With three, the farm tech stands at the upper
  // left, the city's own upgrade at the bottom and the mineral tech at the upper right.
  if (city) OfferTech(kFarmTechOption, MainCityBuildC::kFarmTech, city->FarmTechLv + 1);
  OfferBuilding(buildC->buildType, buildC->fightUp->Lv + 1);
  if (city) OfferTech("togMainBuild_Mineral", MainCityBuildC::kMineralTech, city->MineralTechLv + 1);
  // A row without a refund marks a building that cannot be sold.
  if (buildC->fightUp->Sell > 0) OfferSale();
  GuideCtrl::SaveGuide(GuideStep::MainCity);
  SetTogShowInCircle();
}

void BuildHUDUI::ShowEmptyHUD(Ref<EmptyBuildC> slot) {
  buildC = {};
  emptyBuildC = std::move(slot);
  Open(emptyBuildC->GetNode().Position());
  for (const int id : Mirror().PlayerBaseData->Towers) {
    const auto kind = std::ranges::find(kKinds, id, &Kind::buildId);
    // Ids that are not in kKinds and kinds without an address are passed over. Asking for level 1
    // is what makes the offer a new building.
    if (kind != std::end(kKinds) && !kind->address.empty()) OfferBuilding(kind->type, 1);
  }
  GuideCtrl::SaveGuide(GuideStep::EmptySlot);
  SetTogShowInCircle();
}

void BuildHUDUI::Open(Vec3 worldPosition) {
  // Also clears the options of the previous target, so it must run before any offer is added.
  SetPanelShow(true);
  // Positions count from the middle of the canvas. At 1920 by 1080 the limit is (700, 280), and a
  // building farther out gets its ring at that edge. A position that has no place on the canvas
  // puts the ring in the middle.
  const Vec2 limit = Canvas::Size() / 2.0f - kRingReach;
  const Vec2 centre = RisenOverHeroCards(
      glm::clamp(WorldFollower::ToCanvas(worldPosition).value_or(Vec2()), -limit, limit), kRingReach);
  Box::Of(*hudBtnsRoot).SetOffset(centre);
  // Beside the ring, on the side that has more room.
  const Vec2 detailHalf = Box::Of(*detailPanel).Size() / 2.0f;
  // The distance from centre to centre at which the panel just touches the ring's reach. With a
  // limit of 700 the panel changes to the left once the centre is beyond 175.
  const float aside = kRingReach.x + detailHalf.x;
  Box::Of(*detailPanel)
      .SetOffset(RisenOverHeroCards(centre + Vec2(centre.x > limit.x / 4 ? -aside : aside, 0), detailHalf));
}

// The close button passes true, as the player then leaves the guide's path; the calls made after a
// confirmed choice pass false and let the guide go on.
void BuildHUDUI::OnCloseBtn(bool isSkipGuide) {
  SetPanelShow(false);
  if (isSkipGuide) GuideCtrl::SkipGuide();
}

void BuildHUDUI::SetPanelShow(bool isShow) {
  isHudOpen = isShow;
  SetActive(isShow);
  detailPanel->SetActive(false);
  // The option nodes are used again for the next target, so each must lose its old listener and
  // its chosen state. The exchange empties shown_, ready for the new offers.
  for (const Ref<RingOption>& option : std::exchange(shown_, {})) {
    option->toggle->SetListener([](bool) {});
    option->toggle->SetOnSilently(false);
    option->SetActive(false);
  }
  // The map must not be dragged away beneath an open ring.
  MiGongManager::Instance().SetMapCanDrag(!isShow);
}

RingOption& BuildHUDUI::AddOption(std::string_view name) {
  // The node already exists under hudBtnsRoot and is only switched on; a name that is not there
  // has no option to return. The order in shown_ later gives the places.
  RingOption& option = *shown_.emplace_back(hudBtnsRoot->Find<RingOption>(name));
  option.SetActive(true);
  return option;
}

void BuildHUDUI::SetTogShowInCircle() {
  for (size_t i = 0; i < shown_.size(); ++i) Box::Of(shown_[i]->GetNode()).SetOffset(PlaceInRing(i, shown_.size()));
  GuideCtrl::CheckGuide(GuideStep::FarmOption, hudBtnsRoot->Find(kFarmTechOption));
  GuideCtrl::CheckGuide(GuideStep::FactoryOption, hudBtnsRoot->Find(kFactoryOption));
}

void BuildHUDUI::OfferBuilding(BuildType kind, int level) {
  // The row below the offered level comes first. If it is missing the building is new; if the
  // offered one is missing the building is at its top level.
  Offer offer{Config().GetFightUpDbByLevelAndType(kind, level - 1), Config().GetFightUpDbByLevelAndType(kind, level)};
  if (offer.next) {
    // Research takes a flat amount off and not a share: a cost of 100 with a value of 15 gives 85.
    // Techs do not get this reduction.
    offer.price = offer.next->Cost - RoundToInt(BattleLevel::Instance().Research(SciAttType::SciAttType_104));
  }
  RingOption& option = AddOption(KindOf(kind).option);
  // At the top level there is no next row, so the picture comes from the current one.
  const std::string& picture = (offer.next ? offer.next : offer.current)->Build;
  if (!SplitUtil::IsNone(picture)) option.icon->SetSprite(AtlasController::GetSprite(AtlasType::TowerIcon, picture));
  SetTogShow(option, offer, offer.next ? BuildingLock(*offer.next, !offer.current) : "");
}

void BuildHUDUI::OfferTech(std::string_view name, int techId, int level) {
  // The false marks the offer as a tech, which sends it to Research once it is paid.
  Offer offer{Config().GetFightUpDbByBuildIDAndConcernAndLv(techId, MainCityBuildC::kTechConcern, level - 1),
              Config().GetFightUpDbByBuildIDAndConcernAndLv(techId, MainCityBuildC::kTechConcern, level), false};
  if (offer.next) offer.price = offer.next->Cost;
  SetTogShow(AddOption(name), offer, TechLock(offer.next, buildC->fightUp->Lv));
}

void BuildHUDUI::SetTogShow(RingOption& option, const Offer& offer, const std::string& lockReason) {
  for (int i = 0; i < std::ssize(option.points); ++i) {
    // The offered level itself does not count as owned: for level 3 the first two dots are filled.
    // At the top level all of them are.
    const bool isOwned = !offer.next || i < offer.next->Lv - 1;
    option.points[i]->SetSprite(AtlasController::GetSprite(AtlasType::CallHero, isOwned ? "dian2" : "dian3"));
  }
  option.priceText->SetText(offer.next ? std::to_string(offer.price) : "Max");
  option.lockTip->SetActive(!lockReason.empty());
  // The listeners run long after this call, so they hold copies of the reason and of the offer.
  option.lockTip->SetListener([lockReason] { ShowTip(lockReason); });
  option.BuyBtn->SetListener([this, offer] { OnBuildUpdateLv(offer); });
  option.toggle->SetListener([this, toggle = option.toggle, offer](bool isOn) {
    // The check comes first because a confirming tap arrives as a switch to off, which would
    // otherwise do nothing.
    if (IsSecondTap(*toggle, isOn)) return OnBuildUpdateLv(offer);
    const Row<cfg::FightUp> row = offer.next ? offer.next : offer.current;
    // The table holds a line break as a backslash and an n, which are turned into a real one here.
    if (isOn) ShowDetail(row->Name, ReplaceAll(row->Text, "\\n", "\n"));
    // Once the guide's choosing step is done, its pointer goes to the same option again and asks
    // for the confirming tap.
    if (GuideCtrl::SaveGuide(GuideStep::FarmOption)) {
      GuideCtrl::CheckGuide(GuideStep::FarmConfirm, hudBtnsRoot->Find(kFarmTechOption));
    }
    if (GuideCtrl::SaveGuide(GuideStep::FactoryOption)) {
      GuideCtrl::CheckGuide(GuideStep::FactoryConfirm, hudBtnsRoot->Find(kFactoryOption));
    }
  });
}

void BuildHUDUI::OfferSale() {
  RingOption& option = AddOption("togSell");
  const int refund = buildC->fightUp->Sell;
  option.priceText->SetText(fmt::format("+{}", refund));
  const auto sell = [this] {
    // Closing keeps buildC, so the sale still has its target; the ring is put away first because
    // the sale destroys the building.
    OnCloseBtn(false);
    buildC->Sell();
  };
  option.toggle->SetListener([this, toggle = option.toggle, refund, sell](bool isOn) {
    if (IsSecondTap(*toggle, isOn)) return sell();
    if (isOn) ShowDetail("出售", fmt::format("该建筑出售可获得{}", refund));
  });
  option.BuyBtn->SetListener(sell);
}

// Only a tap on the chosen option itself switches it off with no other coming on; it then stays chosen, as the
// panel's "再点一次确认" promises, and the caller confirms.
bool BuildHUDUI::IsSecondTap(Toggle& toggle, bool isOn) {
  // When another option is chosen, that one is found on here, and the tap counts as a change of
  // choice and not as a confirmation.
  if (isOn || std::ranges::any_of(shown_, [](const Ref<RingOption>& option) { return option->toggle->IsOn(); })) {
    return false;
  }
  // Set silently, since a normal switch would call the listener again from within itself.
  toggle.SetOnSilently(true);
  return true;
}

void BuildHUDUI::ShowDetail(const std::string& name, const std::string& text) {
  detailName->SetText(name);
  detailDesc->SetText(text);
  detailPanel->SetActive(true);
}

void BuildHUDUI::OnBuildUpdateLv(const Offer& offer) {
  // Must stay the first check, as the lines below read the next row.
  if (!offer.next) return ShowTip("当前科技已满级");
  const auto kind = static_cast<BuildType>(offer.next->Type1);
  if (emptyBuildC && kind == BuildType::JianTower && BattleLevel::Instance().IsWorldBoss()) {
    return ShowTip("该模式无法建造箭塔");
  }
  // Concerns the city's own upgrade only; its techs can still be bought while it runs.
  if (offer.isBuilding && kind == BuildType::MainCity && buildC->isInUpdate) return ShowTip("当前建筑正在升级中");

  // A price equal to the whole balance is accepted.
  if (TempDataSave::Instance().startMineralNum < offer.price) {
    ShowTip("金币不足");
  } else {
    BattleLevel::Instance().ChangeMineralNum(-offer.price);
    offer.isBuilding ? UpdateEffect(offer.next) : Research(*offer.next);
  }
  AdvanceTutorial();
}

void BuildHUDUI::UpdateEffect(Row<cfg::FightUp> next) {
  OnCloseBtn(false);
  // A set buildC means an upgrade of that building; otherwise the offer was made for the empty
  // slot.
  if (buildC) return buildC->StartAddFightData();
  emptyBuildC->StartBuild(next, std::string(KindOf(static_cast<BuildType>(next->Type1)).address));
}

void BuildHUDUI::Research(const cfg::FightUp& tech) {
  // Techs are offered for the city only, so buildC has this component here.
  MainCityBuildC& city = *buildC->GetComponent<MainCityBuildC>();
  if (static_cast<BuildType>(tech.Type1) != BuildType::MainCity) {
    Log::Error("叫策划检查FightUp表的Type1");
  } else {
    tech.BuildId == MainCityBuildC::kFarmTech ? city.FarmTechUpdate() : city.MineralTechUpdate();
  }
  // Opens the ring anew, so that the dots, the price and the lock belong to the tech's next level.
  ShowHUD(buildC);
}

void BuildHUDUI::AdvanceTutorial() {
  const auto pointAtHero = [this] {
    // Buying the farm tech leaves the ring open, so it is closed here, but only if the guide
    // really takes up the hero step.
    if (GuideCtrl::CheckGuide(GuideStep::CallHero, GuideCtrl::Instance().firstHeroButton)) OnCloseBtn(false);
  };
  if (GuideCtrl::SaveGuide(GuideStep::FarmConfirm)) TimeHelper::Invoke({this, pointAtHero}, 1);
  GuideCtrl::SaveGuide(GuideStep::FactoryConfirm);
}

}  // namespace gw
