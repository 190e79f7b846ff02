/*
 * Lists the troops of the chosen tab and opens one troop's sheet on a tap. Opening the book wires
 * the sheet and the tabs, and choosing the first tab builds the list. An upgrade in the sheet
 * comes back through `onUpgraded`, which rebuilds the list and then tells the owner. The owner
 * must have set both callbacks by then.
 */
#include "screens/shop/camp/TroopBook.h"

#include "assets/AtlasController.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"

namespace gw {
namespace {

constexpr int kBestQuality = 4;
constexpr float kLesserBackgroundAlpha = 0.62f;
}  // namespace

using namespace troops;

GW_COMPONENT(TroopBook)

void TroopBook::showTuijian() {
  SetActive(true);
  Details()->SetActive(false);
  Details()->onUpgraded = [this](int troopId, int level) {
    showList();
    // The sheet reports the troop's first id, and the owner wants the form at the new level, so
    // the id is translated here.
    onUpgraded(FormAt(troopId, level).ID, level);
  };
  Get<Button>("CloseBtn")->SetListener([this] {
    SetActive(false);
    onClosed();
  });
  // A toggle's position is the tab's number, so their order matters. The call also chooses
  // position 0 at once, which fills the list and resets the tab at each opening.
  OfferChoice(*this, {"all_Toggle", "low_Toggle", "middle_Toggle", "high_Toggle"}, 0, [this](int chosen) {
    tab = chosen;
    showList();
  });
}

void TroopBook::showList() {
  Rows<cfg::Creature> troops = Config().GetTroopsDataList(tab);
  std::ranges::stable_sort(troops, {}, [](auto troop) {
    // False sorts before true, so owned troops lead; the negated level puts higher levels first.
    // An owned troop at level 3 gives (false, -3), ahead of one at level 1 with (false, -1), and
    // both precede any with true. Full ties keep the order of the table.
    return std::tuple(!IsOwned(troop->ID), -LevelOf(troop->ID), troop->Leader, troop->Quality);
  });
  const Ref<Node> list = Get<Node>("TroopsList");
  // Rows are cloned anew each time, so the old ones must go first or the list would grow with
  // every tab and upgrade.
  list->DestroyChildren();
  for (const auto troop : troops) FillRow(*CloneActive(Get<SerializableKeyObject>("Troopsitem"), list), troop->ID);
}

void TroopBook::FillRow(const KeySet& row, int troopId) {
  // Name, portrait and quality follow the form at the current level, while `troopId` remains the
  // key to the player's record.
  const cfg::Creature& form = FormAt(troopId, LevelOf(troopId));
  Write(row, "LeaderNum_Text", form.Leader);
  Write(row, "TroopsName_Text", form.Name);
  Write(row, "TroopsLv_Text", LevelOf(troopId));
  Portray(row, "img_hero_Image", form);
  Portray(row, "Gray_hero_Image", form);
  row.Get<Image>("camp_Image")->SetSprite(AtlasController::GetCampIcon(form.Camp));
  const Ref<Image> background = row.Get<Image>("pinzhi_Image");
  background->SetSprite(AtlasController::GetBuduiPinzhiBgSprite(form.Quality));
  background->SetAlpha(form.Quality == kBestQuality ? 1 : kLesserBackgroundAlpha);
  row.Get<Node>("lock")->SetActive(!IsOwned(troopId));
  // Hides the parent, so that whatever frames the level goes with it.
  row.Get<Text>("TroopsLv_Text")->GetNode().Parent()->SetActive(IsOwned(troopId));
  ShowCopies(row, troopId);
  row.Get<Button>("ClickTroops_Button")->SetListener([this, troopId] { Details()->showBuduiInfo(troopId); });
}

}  // namespace gw
