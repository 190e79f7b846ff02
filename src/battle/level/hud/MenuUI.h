#pragma once

#include "battle/level/hud/BattlePopup.h"
#include "engine/core/Task.h"

namespace gw {

// The pause menu: the two volume switches, restart and exit.
class MenuUI : public BattlePopup {
 public:
  void Show();

  Ref<Button> btnMusic, btnAudio, btnExit, btnRestart, btnPVPExit, btnPVPClose;
  Ref<Node> noMusicTip, noAudioTip;
  GW_FIELDS_AFTER(BattlePopup, btnMusic, btnAudio, btnExit, btnRestart, btnPVPExit, btnPVPClose, noMusicTip, noAudioTip)

 private:
  // A volume from 0 to 100 that can be muted and restored.
  struct VolumeSwitch {
    void Load();
    // Gives the new volume from 0 to 1.
    float Flip();

    const char* preference;
    int value = 0, whenOn = 0;
  };

  void Awake() override;
  void OnBtnMusicClick();
  void OnBtnAudioClick();
  void OnBtnExitClick();
  void ShowSwitches();
  Task<> ForfeitArena();
  void ForfeitBoss();

  VolumeSwitch music_{"music_on"}, effects_{"Effectmusic"};
};

}  // namespace gw
