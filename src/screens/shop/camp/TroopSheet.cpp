/*
 * Shows one troop's details and carries out its upgrade, and holds the helpers that other troop
 * screens share. A troop is known by the id of its first form, from which its record, its costs
 * and its later forms are found. The sheet goes from `showBuduiInfo` through a choice of form to
 * `showinfo`, then to the upgrade panel and `Upgrade`. After the server accepts, the mirror's
 * record is changed, the sheet is drawn again and the owner is told.
 */
#include "screens/shop/camp/TroopSheet.h"

#include "assets/AtlasController.h"
#include "config/TroopDraws.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr int kFirstLevelOfSecondStarSet = 6;
// The forms of a troop lie this far apart in id: for troop 5004 they are 5004, 5104 and 5204.
constexpr int kFormIdStep = 100;
constexpr int kTroopUpgradesTask = 25;

// The stats that grow with the level, under the stem of their keys.
struct Stat {
  std::string key;
  // Pointers to members, so one loop can read a different pair of columns for each stat.
  int cfg::Creature::* base;
  float cfg::Creature::* gain;

  float At(const cfg::Creature& form, int level) const {
    return NetworkPlayerManager::SetCretureSingleCalculatedValue(form.*base, form.*gain, level, 0, 0);
  }
};
const Stat kStats[] = {{"atk", &cfg::Creature::Atk, &cfg::Creature::UpAtk},
                       {"hp", &cfg::Creature::HP, &cfg::Creature::UpHP},
                       {"def", &cfg::Creature::Def, &cfg::Creature::UpDef}};
// Kept out of `kStats` because it is formatted differently and hidden for forms without it; the
// upgrade panel, which loops over `kStats`, leaves it out.
const Stat kSpellPower = {"ap", &cfg::Creature::Ap, &cfg::Creature::UpAp};

std::string SkillLines(const cfg::Creature& form) {
  std::string lines;
  // A lone "0" is the table's mark for no skills.
  if (form.Skill == "0") return lines;
  for (const std::string& entry : Split(form.Skill, '|')) {
    // Entries are split by a bar and hold an id and a level joined by a plus: "12+3|15+1" gives
    // skill 12 at level 3 and skill 15 at level 1, a line for each. An entry without a level makes
    // `at(1)` throw.
    const std::vector<int> idAndLevel = ParseInts(entry, '+');
    const auto skill = Config().GetSkillsLvid(idAndLevel.at(0), idAndLevel.at(1));
    lines += fmt::format("{}:{}\n", skill->Name, skill->Detail);
  }
  return lines;
}

}  // namespace

namespace troops {

int LevelOf(int troopId) { return Mirror().GeBuduiDataById(troopId)->buduiLevel; }
// A record comes back for a troop that the player lacks as well; its zero id tells the difference.
bool IsOwned(int troopId) { return Mirror().GeBuduiDataById(troopId)->buduiId != 0; }
int CopiesOf(int troopId) { return Mirror().GeBuduiDataById(troopId)->buduiNum; }
// The price of the step from the current level to the next. It is read from the mirror at each
// call, so the result changes as soon as the level does.
int GoldCost(int troopId) {
  return ConfigManager::GetTroopsUpGold(Config().GetCreature(troopId)->Quality, LevelOf(troopId));
}
int CopyCost(int troopId) {
  // Copies are priced by `LockLv`, gold by `Quality`; both come from the first form, whatever form
  // the troop has reached.
  return ConfigManager::GetTroopsUpNum(Config().GetCreature(troopId)->LockLv, LevelOf(troopId));
}

const cfg::Creature& FormAt(int troopId, int level) {
  return *Config().GetCreature(ConfigManager::GetTrueTroopidByBaseID(troopId, level));
}
// From 0.
int FormNumberAt(int troopId, int level) { return (FormAt(troopId, level).ID - troopId) / kFormIdStep; }

void Portray(const KeySet& keys, std::string_view key, const cfg::Creature& form) {
  keys.Get<Image>(key)->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, form.Icon));
}

void ShowCopies(const KeySet& keys, int troopId) {
  // The count is shown as it is and may pass the cost, as in 7/5, since copies keep adding up
  // until they are spent.
  Write(keys, "exp_num_Text", fmt::format("{}/{}", CopiesOf(troopId), CopyCost(troopId)));
  keys.Get<Image>("exp_Image")->SetFill(Fraction(CopiesOf(troopId), CopyCost(troopId)));
}

void ShowStats(const KeySet& keys, const cfg::Creature& form, int level, std::string_view gainColor) {
  // The keys are built from the stem, so a piece shown by this function needs texts named
  // `atk_Text`, `hp_Text` and `def_Text`.
  for (const Stat& stat : kStats) {
    Write(keys, stat.key + "_Text",
          fmt::format("{}<color=#{}> +{}</color>", FormatFloat(stat.At(form, level)), gainColor,
                      FormatFloat(form.*stat.gain)));
  }
  Write(keys, "shecheng_Text", form.Range);
  Write(keys, "move_Text", form.Move);
  // A smaller `AtkCd` shows as a higher number: 500 gives 2 and 250 gives 4. Zero is shown as 0,
  // because it cannot be divided by.
  Write(keys, "gongsu_Text", form.AtkCd == 0 ? 0 : 1000 / form.AtkCd);
  keys.Get<Text>("ap_Text")->GetNode().Parent()->SetActive(form.Ap != 0);
  Write(keys, "ap_Text",
        fmt::format("{}<color=#3FCC60> +{}</color>", FormatTrimmed(kSpellPower.At(form, level), 1),
                    FormatFloat(form.UpAp)));
  Write(keys, "SkillText_Text", SkillLines(form));
  keys.Get<Node>("info_feibing")->SetActive(form.FlyOrLand == 1);
}

// Lets each of a group of toggles call `choose` with its position, and starts with `first`.
void OfferChoice(const KeySet& keys, const std::vector<std::string>& toggles, int first,
                 std::function<void(int)> choose) {
  for (int i = 0; i < Count(toggles); ++i) {
    // The listener outlives this call, so it holds its own copies of `choose` and the position.
    // Toggles switched off are ignored.
    keys.Get<Toggle>(toggles[i])->SetListener([choose, i](bool isOn) {
      if (isOn) choose(i);
    });
  }
  keys.Get<Toggle>(toggles.at(first))->SetOnSilently(true);
  // The toggle was set silently, so the first choice is made by hand. The caller's `choose`
  // therefore runs before this function returns, and what it uses must be ready.
  choose(first);
}

void HeroUpAnimatorShowPanel(const Ref<KeySet>& celebration, const cfg::Creature& form, int level) {
  const KeySet& panel = *celebration;
  celebration->SetActive(true);
  // Levels 1 to 5 use the first set of stars, and 6 upwards the second.
  panel.Get<Node>("herostraobjSet")->SetActive(level < kFirstLevelOfSecondStarSet);
  panel.Get<Node>("herostraobjSet2")->SetActive(level >= kFirstLevelOfSecondStarSet);
  // Captures the `Ref` and not `panel`, a local reference that is gone by the time of the tap.
  panel.Get<Button>("Hero_Button")->SetListener([celebration] { celebration->SetActive(false); });
  panel.Get<Image>("Hero_Image")->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, form.Icon));
  const auto starsOf = [&](int n) { return panel.Get<ClipPlayer>(fmt::format("herostraobj{}_Animator", n)); };
  // Leaves just the stars of this level on, clearing those of an earlier celebration. The level
  // must lie between 1 and `kTopTroopLevel` for one to match.
  for (int n = 1; n <= kTopTroopLevel; ++n) starsOf(n)->SetActive(n == level);
  panel.Get<Text>(fmt::format("HeroName{}_Text", level))->SetText(form.Name);
  // Comes after the loop, so that the animator is active when it is triggered.
  starsOf(level)->Trigger("XinJi");
}

}  // namespace troops

using namespace troops;

GW_COMPONENT(TroopSheet)

void TroopSheet::showBuduiInfo(int troopId) {
  const KeySet& details = *this;
  SetActive(true);
  // Also closes the panel after an upgrade, since `Upgrade` ends by showing the details again.
  UpgradePanel()->SetActive(false);
  details.Get<Button>("CloseBtn")->SetListener([this] { SetActive(false); });
  const std::vector<std::string> forms = {"one_Toggle", "two_Toggle", "three_Toggle"};
  for (int i = 0; i < Count(forms); ++i) {
    Write(details, fmt::format("Name{}", i + 1), Config().GetCreature(troopId + i * kFormIdStep)->Name);
  }
  // Starts with the form that the troop has now. The other toggles preview its other forms, and
  // `troopId` goes along so that level and copies still come from the right record.
  OfferChoice(details, forms, FormNumberAt(troopId, LevelOf(troopId)),
              [this, troopId](int form) { showinfo(troopId, troopId + form * kFormIdStep); });
}

void TroopSheet::showinfo(int troopId, int formId) {
  const KeySet& details = *this;
  const cfg::Creature& form = *Config().GetCreature(formId);
  // The level is the troop's own, even for a previewed form, so the stats answer what that form
  // would have at this level.
  const int level = LevelOf(troopId);
  Write(details, "Hero_Name_Text", form.Name);
  Write(details, "LV_Text", level);
  Write(details, "LeaderNum_Text", form.Leader);
  ShowCopies(details, troopId);
  ShowStats(details, form, level, "38DA59");
  details.Get<Image>("HeroInfo_camp")->SetSprite(AtlasController::GetCampIcon(form.Camp));
  Portray(details, "troopicon", form);
  const Ref<Button> upgrade = details.Get<Button>("upbtn");
  // Keeps the upgrade panel from opening for a troop that is not owned or has no next level;
  // `showUpPanel` asks for level + 1 without a check of its own.
  upgrade->SetActive(IsOwned(troopId) && level < kTopTroopLevel);
  upgrade->SetListener([this, troopId] { showUpPanel(troopId); });
}

void TroopSheet::showUpPanel(int troopId) {
  const KeySet& panel = *UpgradePanel();
  const int level = LevelOf(troopId);
  // May be the same form as now, if the next level does not bring a new one.
  const cfg::Creature& next = FormAt(troopId, level + 1);
  UpgradePanel()->SetActive(true);
  UIToolsHelper::SetChildActiveByIndex(panel.Get<Node>("icon_star"), FormNumberAt(troopId, level + 1), true);
  Portray(panel, "jinjie_budui_Image", *Config().GetCreature(troopId));
  Portray(panel, "troopicon", next);
  Write(panel, "jinjie_resnum_Text", GoldCost(troopId));
  Write(panel, "jinjie_buduinum_Text", CopyCost(troopId));
  Write(panel, "lv_before_Text", level);
  Write(panel, "lv_up_Text", level + 1);
  for (const Stat& stat : kStats) {
    // Each side uses the form of its own level, so a change of form shows in the numbers along
    // with the gain of the level.
    Write(panel, stat.key + "_Text", FormatFloat(stat.At(FormAt(troopId, level), level)));
    Write(panel, "up" + stat.key + "_Text", FormatFloat(stat.At(next, level + 1)));
  }
  panel.Get<Button>("quxiaobtn")->SetListener([this] { UpgradePanel()->SetActive(false); });
  panel.Get<Button>("upbtn")->SetListener([this, troopId] { Upgrade(troopId); });
}

// The server takes the gold and the copies from its own record of the troop; the mirror's follows once it has.
Task<> TroopSheet::Upgrade(int troopId) {
  if (Mirror().PlayerBaseData->money < GoldCost(troopId)) co_return ShowTipByKey("LackOfMoney_error");
  if (CopiesOf(troopId) < CopyCost(troopId)) co_return ShowTipByKey("NotEnoughTroops");
  if (!co_await PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::BuduiCost, troopId, 0)) co_return;

  // Fetched after the wait, so that the change is made to the mirror's record as it stands then.
  const auto record = Mirror().GeBuduiDataById(troopId);
  // The copies must go before the level rises: `CopyCost` reads the level, and would otherwise
  // charge the price of the following step.
  record->buduiNum -= CopyCost(troopId);
  const int level = ++record->buduiLevel;
  showBuduiInfo(troopId);
  Notify(UINotifEnum::UPDATE_MAIN_RES);
  Mirror().MissionListStr(kDailyTasks, kTroopUpgradesTask, 1, false);
  // Comes last, when record and sheet are up to date, because the owner rebuilds its list from the
  // same record.
  onUpgraded(troopId, level);
}

}  // namespace gw
