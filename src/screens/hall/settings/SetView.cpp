/*
 * Shows the player's card and lets the player change volumes, frame rate and shadows, and redeem a
 * code. OnShow fills the controls from the stored preferences and binds them. Volumes sound at
 * once but wait in two fields until CloseBtn stores them, while frame rate and shadows are stored
 * as soon as they are chosen. A code goes out as a request in a coroutine, which ends early if the
 * code is empty or refused.
 */
#include "app/SoundSystem.h"
#include "assets/AtlasController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/ExchangeHelper.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

struct SetPanelView {
  Ref<Button> CloseBtn, tuichuBtn, exchangeBtn;
  Ref<Toggle> zhenlvOn, zhenlvOff, yinyingOn, yinyingOff;  // High frame rate; shadows.
  Ref<Slider> EffectMusic_Slider_Slider, Music_Slider_Slider;
  Ref<InputField> exchange_InputField;
  Ref<Image> playerHeadImg, playerExpImg;
  Ref<Text> playerFightTxt, playerNameTxt, playerLvTxt;
  GW_FIELDS(CloseBtn, tuichuBtn, exchangeBtn, zhenlvOn, zhenlvOff, yinyingOn, yinyingOff, EffectMusic_Slider_Slider,
            Music_Slider_Slider, exchange_InputField, playerHeadImg, playerExpImg, playerFightTxt, playerNameTxt,
            playerLvTxt)
};

// Shows a choice between two toggles, and hears when the player changes it.
void BindChoice(const Ref<Toggle>& yes, const Ref<Toggle>& no, bool isYes, Callback<bool> onChoice) {
  (isYes ? yes : no)->SetOnSilently(true);
  // Both toggles get a listener, but only the one turned on calls `onChoice`, so one switch
  // between them gives one call and not two.
  for (const bool means : {true, false}) {
    (means ? yes : no)->SetListener([=](bool isOn) {
      if (isOn) onChoice(means);
    });
  }
}

// A volume is heard at once, and kept in `percent` until it is stored.
void BindVolume(const Ref<Slider>& slider, const char* preference, int& percent, std::vector<SoundLayer> layers) {
  // `percent` is held by reference and must live as long as the slider can call this; the layers
  // are copied.
  const auto apply = [&percent, layers](int value) {
    percent = value;
    for (const SoundLayer layer : layers) GetSystem<ISoundSystem>()->Source(layer)->SetVolume(value / 100.0f);
  };
  // A listener left from an earlier opening would react to SetValue below, so it goes first, and
  // the new one is bound last.
  slider->ClearListeners();
  apply(Preferences::GetInt(preference, 100));
  slider->SetValue(percent / 100.0f);
  // The slider runs from 0 to 1 and the fraction of a percent is cut off: 0.456 becomes 45, which
  // is heard as 0.45.
  slider->SetListener([apply](float value) { apply(Truncate(value * 100)); });
}

void ChooseFrameRate(bool isHigh) {
  const auto quit = [] { Engine::Instance().Quit(); };
  // Stored before the dialog appears, since both of its answers quit the game. OnShow treats any
  // value but 0 as high.
  Preferences::SetInt("Zhenlv", isHigh ? 60 : 0);
  ShowDialog(
      {.centent = isHigh ? "高帧率模式打开后,请重启游戏" : "高帧率模式关闭后,请重启游戏", .yes = quit, .no = quit});
}

// Volumes, frame rate, shadows and redeem codes.
class SetView : public BaseUIView<SetPanelView> {
 public:
  void OnShow() override {
    ShowPlayer();
    BindVolume(view.Music_Slider_Slider, "music_on", music_, {SoundLayer::BG});
    BindVolume(view.EffectMusic_Slider_Slider, "Effectmusic", musiceffect_, {SoundLayer::Game, SoundLayer::UI});
    BindChoice(view.zhenlvOn, view.zhenlvOff, Preferences::GetInt("Zhenlv") != 0, ChooseFrameRate);
    BindChoice(view.yinyingOn, view.yinyingOff, Preferences::GetInt("shadow_on", 1) != 0,
               [](bool hasShadows) { Preferences::SetInt("shadow_on", hasShadows); });
    // Only this button writes the volumes to the preferences; `tuichuBtn` just hides the panel.
    view.CloseBtn->SetListener([this] {
      Preferences::SetInt("music_on", music_);
      Preferences::SetInt("Effectmusic", musiceffect_);
      Hide();
    });
    view.tuichuBtn->SetListener([this] { Hide(); });
    view.exchangeBtn->SetListener([this] { Redeem(); });
  }

 private:
  void ShowPlayer() const {
    const PlayerBaseData& base = *Mirror().PlayerBaseData;
    view.playerNameTxt->SetText(base.nickName);
    view.playerLvTxt->SetText(fmt::format("Lv.{}", base.PlayerLevel));
    view.playerExpImg->SetFill(Fraction(base.PlayerExp, Config().GetPlayerExpByLv(base.PlayerLevel)->Exp));
    // Without a sprite for the portrait the image keeps what it showed before.
    if (const Sprite head = AtlasController::GetPortraitSprite(base.portrait)) view.playerHeadImg->SetSprite(head);
    view.playerFightTxt->SetText("战力:" + FormatFixed(Mirror().GetTotalFightNum(), 0));
  }

  Task<> Redeem() {
    const std::string code = view.exchange_InputField->GetText();
    if (code.empty()) co_return ShowTip("请输入正确的兑换码");
    // A refused code stays in the input field, so the player can correct it; it is cleared only
    // after success.
    if (!co_await ExchangeHelper::OnGetExchangeAwardAsync(code)) co_return;
    ShowTip("兑换成功");
    view.exchange_InputField->SetText("");
  }

  // In percent. BindVolume keeps references to both, so they must stay members of the view.
  int music_ = 100, musiceffect_ = 100;
};

class SetViewModule : public BaseUIModule<SetView> {
 public:
  SetViewModule() : BaseUIModule("SetPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_SET_PANEL);
    ClosesOn(UINotifEnum::CLOSE_SET_PANEL);
  }
};
GW_MODULE(SetViewModule)

}  // namespace
}  // namespace gw
