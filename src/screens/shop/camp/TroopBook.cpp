#include "screens/shop/camp/TroopBook.h"

#include "assets/AtlasController.h"
#include "config/TroopDraws.h"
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

constexpr int kFormIdStep = 100;
constexpr int kBestQuality = 4;
constexpr float kLesserBackgroundAlpha = 0.62f;
constexpr int kTroopUpgradesTask = 25;

// The stats that grow with the level, under the stem of their keys.
struct Stat {
  std::string key;
  int cfg::Creature::* base;
  float cfg::Creature::* gain;

  float At(const cfg::Creature& form, int level) const {
    return NetworkPlayerManager::SetCretureSingleCalculatedValue(form.*base, form.*gain, level, 0, 0);
  }
};
const Stat kStats[] = {{"atk", &cfg::Creature::Atk, &cfg::Creature::UpAtk},
                       {"hp", &cfg::Creature::HP, &cfg::Creature::UpHP},
                       {"def", &cfg::Creature::Def, &cfg::Creature::UpDef}};
const Stat kSpellPower = {"ap", &cfg::Creature::Ap, &cfg::Creature::UpAp};

int LevelOf(int troopId) { return Mirror().GeBuduiDataById(troopId)->buduiLevel; }
bool IsOwned(int troopId) { return Mirror().GeBuduiDataById(troopId)->buduiId != 0; }
int CopiesOf(int troopId) { return Mirror().GeBuduiDataById(troopId)->buduiNum; }
int GoldCost(int troopId) {
  return ConfigManager::GetTroopsUpGold(Config().GetCreature(troopId)->Quality, LevelOf(troopId));
}
int CopyCost(int troopId) {
  return ConfigManager::GetTroopsUpNum(Config().GetCreature(troopId)->LockLv, LevelOf(troopId));
}

const cfg::Creature& FormAt(int troopId, int level) {
  return *Config().GetCreature(ConfigManager::GetTrueTroopidByBaseID(troopId, level));
}
// From 0.
int FormNumberAt(int troopId, int level) { return (FormAt(troopId, level).ID - troopId) / kFormIdStep; }

void Write(const KeySet& keys, std::string_view key, const auto& value) { keys.Get<Text>(key)->SetText(value); }

void Portray(const KeySet& keys, std::string_view key, const cfg::Creature& form) {
  keys.Get<Image>(key)->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, form.Icon));
}

void ShowCopies(const KeySet& keys, int troopId) {
  Write(keys, "exp_num_Text", fmt::format("{}/{}", CopiesOf(troopId), CopyCost(troopId)));
  keys.Get<Image>("exp_Image")->SetFill(Fraction(CopiesOf(troopId), CopyCost(troopId)));
}

std::string SkillLines(const cfg::Creature& form) {
  std::string lines;
  if (form.Skill == "0") return lines;
  for (const std::string& entry : Split(form.Skill, '|')) {
    const std::vector<int> idAndLevel = ParseInts(entry, '+');
    const auto skill = Config().GetSkillsLvid(idAndLevel.at(0), idAndLevel.at(1));
    lines += fmt::format("{}:{}\n", skill->Name, skill->Detail);
  }
  return lines;
}

// Lets each of a group of toggles call `choose` with its position, and starts with `first`.
void OfferChoice(const KeySet& keys, const std::vector<std::string>& toggles, int first,
                 std::function<void(int)> choose) {
  for (int i = 0; i < Count(toggles); ++i) {
    keys.Get<Toggle>(toggles[i])->SetListener([choose, i](bool isOn) {
      if (isOn) choose(i);
    });
  }
  keys.Get<Toggle>(toggles.at(first))->SetOnSilently(true);
  choose(first);
}

}  // namespace

GW_COMPONENT(TroopBook)

void TroopBook::showTuijian() {
  SetActive(true);
  Details()->SetActive(false);
  Get<Button>("CloseBtn")->SetListener([this] {
    SetActive(false);
    onClosed();
  });
  OfferChoice(*this, {"all_Toggle", "low_Toggle", "middle_Toggle", "high_Toggle"}, 0, [this](int chosen) {
    tab = chosen;
    showList();
  });
}

void TroopBook::showList() {
  Rows<cfg::Creature> troops = Config().GetTroopsDataList(tab);
  std::ranges::stable_sort(troops, {}, [](auto troop) {
    return std::tuple(!IsOwned(troop->ID), -LevelOf(troop->ID), troop->Leader, troop->Quality);
  });
  const Ref<Node> list = Get<Node>("TroopsList");
  list->DestroyChildren();
  for (const auto troop : troops) FillRow(*CloneActive(Get<SerializableKeyObject>("Troopsitem"), list), troop->ID);
}

void TroopBook::FillRow(const KeySet& row, int troopId) {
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
  row.Get<Text>("TroopsLv_Text")->GetNode().Parent()->SetActive(IsOwned(troopId));
  ShowCopies(row, troopId);
  row.Get<Button>("ClickTroops_Button")->SetListener([this, troopId] { showBuduiInfo(troopId); });
}

void TroopBook::showBuduiInfo(int troopId) {
  const KeySet& details = *Details();
  Details()->SetActive(true);
  UpgradePanel()->SetActive(false);
  details.Get<Button>("CloseBtn")->SetListener([this] { Details()->SetActive(false); });
  const std::vector<std::string> forms = {"one_Toggle", "two_Toggle", "three_Toggle"};
  for (int i = 0; i < Count(forms); ++i) {
    Write(details, fmt::format("Name{}", i + 1), Config().GetCreature(troopId + i * kFormIdStep)->Name);
  }
  OfferChoice(details, forms, FormNumberAt(troopId, LevelOf(troopId)),
              [this, troopId](int form) { showinfo(troopId, troopId + form * kFormIdStep); });
}

void TroopBook::showinfo(int troopId, int formId) {
  const KeySet& details = *Details();
  const cfg::Creature& form = *Config().GetCreature(formId);
  const int level = LevelOf(troopId);
  Write(details, "Hero_Name_Text", form.Name);
  Write(details, "LV_Text", level);
  Write(details, "LeaderNum_Text", form.Leader);
  ShowCopies(details, troopId);
  for (const Stat& stat : kStats) {
    Write(
        details, stat.key + "_Text",
        fmt::format("{}<color=#38DA59> +{}</color>", FormatFloat(stat.At(form, level)), FormatFloat(form.*stat.gain)));
  }
  Write(details, "shecheng_Text", form.Range);
  Write(details, "move_Text", form.Move);
  Write(details, "gongsu_Text", form.AtkCd == 0 ? 0 : 1000 / form.AtkCd);
  details.Get<Text>("ap_Text")->GetNode().Parent()->SetActive(form.Ap != 0);
  Write(details, "ap_Text",
        fmt::format("{}<color=#3FCC60> +{}</color>", FormatTrimmed(kSpellPower.At(form, level), 1),
                    FormatFloat(form.UpAp)));
  Write(details, "SkillText_Text", SkillLines(form));
  details.Get<Image>("HeroInfo_camp")->SetSprite(AtlasController::GetCampIcon(form.Camp));
  Portray(details, "troopicon", form);
  details.Get<Node>("info_feibing")->SetActive(form.FlyOrLand == 1);
  const Ref<Button> upgrade = details.Get<Button>("upbtn");
  upgrade->SetActive(IsOwned(troopId) && level < kTopTroopLevel);
  upgrade->SetListener([this, troopId] { showUpPanel(troopId); });
}

void TroopBook::showUpPanel(int troopId) {
  const KeySet& panel = *UpgradePanel();
  const int level = LevelOf(troopId);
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
    Write(panel, stat.key + "_Text", FormatFloat(stat.At(FormAt(troopId, level), level)));
    Write(panel, "up" + stat.key + "_Text", FormatFloat(stat.At(next, level + 1)));
  }
  panel.Get<Button>("quxiaobtn")->SetListener([this] { UpgradePanel()->SetActive(false); });
  panel.Get<Button>("upbtn")->SetListener([this, troopId] { Upgrade(troopId); });
}

// The server takes the gold; the level and the copies are the mirror's alone.
Task<> TroopBook::Upgrade(int troopId) {
  if (Mirror().PlayerBaseData->money < GoldCost(troopId)) co_return ShowTipByKey("LackOfMoney_error");
  if (CopiesOf(troopId) < CopyCost(troopId)) co_return ShowTipByKey("NotEnoughTroops");
  if (!co_await PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::BuduiCost, troopId, 0)) co_return;

  const auto record = Mirror().GeBuduiDataById(troopId);
  record->buduiNum -= CopyCost(troopId);
  const int level = ++record->buduiLevel;
  showList();
  showBuduiInfo(troopId);
  Notify(UINotifEnum::UPDATE_MAIN_RES);
  Mirror().MissionListStr(kDailyTasks, kTroopUpgradesTask, 1, false);
  onUpgraded(FormAt(troopId, level).ID, level);
}

}  // namespace gw
