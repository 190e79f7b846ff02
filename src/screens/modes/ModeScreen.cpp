/*
 * Gives the side modes' screens their shared steps: closing panels, setting up a battle and
 * leaving for it, and filling award cells. The hand-off lives in TempDataSave, so it has to be
 * complete before LeaveForBattle switches the scene.
 */
#include "screens/modes/ModeScreen.h"

#include "config/Award.h"
#include "config/ConfigManager.h"
#include "player/TempDataSave.h"
#include "ui/Notices.h"

namespace gw {

void HideOnTap(const Ref<Button>& button, const Ref<Node>& panel) {
  button->SetListener([panel] { panel->SetActive(false); });
}

void OpenLineUpEditor() { Notify(UINotifEnum::OPEN_FORMAT_PANEL, FormationType::Pve); }

void PrepareModeBattle(int levelId) {
  TempDataSave::Instance().PrepareBattle(levelId, Config().GetMigongDataById(levelId)->LevelType);
}

void LeaveForBattle() {
  Notify(UINotifEnum::CLOSE_MAIN_PANEL);
  SwitchScene(kBattleScene);
}

void AppendSkill(std::string& skills, std::string_view skill) {
  if (!skills.empty()) skills += '|';
  skills += skill;
}

void ShowAwardInCells(const std::vector<Ref<NormalItem>>& cells, std::string_view award, bool isClaimed) {
  const std::vector<Award> entries = ParseAwards(award);
  for (int index = 0; index < Count(cells); ++index) {
    cells[index]->SetActive(index < Count(entries));
    // Spare cells stop here, as entries has nothing at their index: with four cells and two
    // entries, cells 2 and 3 are only hidden.
    if (index >= Count(entries)) continue;
    cells[index]->ShowSelect(0, entries[index].id, entries[index].count, isClaimed);
    cells[index]->SelectBtn->SetActive(true);
    cells[index]->OpenDetailsOnTap(entries[index].count);
  }
}

}  // namespace gw
