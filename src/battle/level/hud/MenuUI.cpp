/*
 * Runs the menu of a battle in progress. Show chooses the buttons that fit the kind of battle and
 * reads both volumes from the preferences. A tap on a volume switch flips its value, saves it,
 * applies it to the sound and refreshes the mute tips. Leaving is immediate by default, while PVP
 * and CirculateBoss battles first ask the player to confirm a forfeit.
 */
#include "battle/level/hud/MenuUI.h"

#include "app/SoundSystem.h"
#include "battle/level/MiGongManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "player/requests/ArenaHelper.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// For a volume that was already 0 when the menu opened.
constexpr int kRestoredVolume = 80;

}  // namespace

GW_COMPONENT(MenuUI)

void MenuUI::VolumeSwitch::Load() {
  value = Preferences::GetInt(preference, 100);
  whenOn = value == 0 ? kRestoredVolume : value;
}

float MenuUI::VolumeSwitch::Flip() {
  // A stored 55 flips to 0 and back to 55, because whenOn keeps the loaded value. A stored 0 flips
  // to 80, since there is no earlier volume to return to.
  value = value == 0 ? whenOn : 0;
  Preferences::SetInt(preference, value);
  return static_cast<float>(value) / 100;
}

void MenuUI::Awake() {
  BattlePopup::Awake();
  btnPVPClose->SetListener([this] { OnBtnCloseClick(); });
  btnMusic->SetListener(this, &MenuUI::OnBtnMusicClick);
  btnAudio->SetListener(this, &MenuUI::OnBtnAudioClick);
  btnExit->SetListener(this, &MenuUI::OnBtnExitClick);
  btnPVPExit->SetListener(this, &MenuUI::OnBtnExitClick);
  btnRestart->SetListener([this] { RestartBattle(*this); });
}

void MenuUI::Show() {
  const TempDataSave& battle = TempDataSave::Instance();
  btnExit->SetActive(!battle.isInPvp);
  btnRestart->SetActive(!battle.isInPvp && !battle.isInEndless);
  btnPVPExit->SetActive(battle.isInPvp);
  btnPVPClose->SetActive(battle.isInPvp);
  music_.Load();
  effects_.Load();
  ShowSwitches();
  SetActive(true);
}

void MenuUI::ShowSwitches() {
  noMusicTip->SetActive(music_.value == 0);
  noAudioTip->SetActive(effects_.value == 0);
}

void MenuUI::OnBtnMusicClick() {
  const float volume = music_.Flip();
  for (const SoundLayer layer : {SoundLayer::BG, SoundLayer::Game, SoundLayer::UI}) {
    GetSystem<ISoundSystem>()->Source(layer)->SetVolume(volume);
  }
  ShowSwitches();
}

void MenuUI::OnBtnAudioClick() {
  Mixer::Instance().SetListenerVolume(effects_.Flip());
  ShowSwitches();
}

void MenuUI::OnBtnExitClick() {
  const Action stay{this, [this] { OnBtnCloseClick(); }};
  switch (BattleLevel::Instance().battleWanfa) {
    case BattleType::PVP:
      return ShowDialog({.centent = "退出竞技场战斗将视为挑战失败，是否退出？",
                         .yes = {this, [this] { ForfeitArena(); }},
                         .no = stay});
    case BattleType::CirculateBoss:
      return ShowDialog(
          {.centent = "退出循环BOSS战斗将视为挑战失败，是否退出？", .yes = {this, &MenuUI::ForfeitBoss}, .no = stay});
    default: return LeaveBattle(*this);
  }
}

Task<> MenuUI::ForfeitArena() {
  const TempDataSave& battle = TempDataSave::Instance();
  // Disabled while the request is pending, so another tap cannot start a second forfeit. It comes
  // back only when the result was not recorded, which lets the player try again.
  btnPVPExit->SetEnabled(false);
  const bool isRecorded = co_await ArenaHelper::OnArenaFightAsync(battle.playerArenaMatchInfoPB.playerId, 0,
                                                                  battle.CurPlayerArenaMatchIndex, {});
  isRecorded ? LeaveBattle(*this) : btnPVPExit->SetEnabled(true);
}

void MenuUI::ForfeitBoss() {
  OnBtnCloseClick();
  // The exchange sets the flag and yields its old value: a battle that ended while the dialog was
  // open is not reported again from here.
  if (!std::exchange(BattleLevel::Instance().isGameOver, true)) UpdateCirculateBossSever();
}

}  // namespace gw
