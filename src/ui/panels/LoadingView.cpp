#include "app/SceneSystem.h"
#include "engine/core/Numbers.h"
#include "engine/core/Wait.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"
#include "ui/IBattleScene.h"

namespace gw {
namespace {

// The load's own progress shows up to here; the last percents are counted off afterwards.
constexpr int kLoadedPercent = 98;
constexpr float kSecondsAtFull = 0.5f;

struct LoadingPanelView {
  Ref<Text> textProcess;
  Ref<Image> proImg;
  GW_FIELDS(textProcess, proImg)
};

// Covers every change of scene, and makes it.
class LoadingView : public BaseUIView<LoadingPanelView> {
 public:
  void OnShow() override { Load(); }

 private:
  Task<> Load() {
    const int thisLoad = ++loads_;
    const Ref<ISceneSystem> scenes = GetSystem<ISceneSystem>();
    const SceneLoad load(scenes->CurrentSceneName());
    while (load.Progress() < kLoadedPercent / 100.0f) {
      ShowProgress(load.Progress(), FloorToInt(load.Progress() * 100));
      co_await NextFrame();
    }
    for (int percent = kLoadedPercent + 1; percent <= 100; ++percent) {
      ShowProgress(percent / 100.0f, percent);
      co_await NextFrame();
    }
    co_await WaitSeconds(kSecondsAtFull);

    Log::Info("进入场景{}", scenes->CurrentSceneName());
    if (scenes->CurrentSceneName() == kBattleScene) {
      Notify(UINotifEnum::CLOSE_MAIN_PANEL);
      // A battle that cannot be set up goes back to the hall, with a load of its own.
      while (!IsBattleReady()) {
        if (thisLoad != loads_) co_return;
        co_await NextFrame();
      }
    }
    Notify(UINotifEnum::CLOSE_LOADING_PANEL);
  }

  void ShowProgress(float fill, int percent) {
    view.proImg->SetFill(fill);
    view.textProcess->SetText(fmt::format("{0}%", percent));
  }

  int loads_ = 0;

  static bool IsBattleReady() {
    const Ref<IBattleScene> battle = IBattleScene::Find();
    return battle && battle->IsInit();
  }
};

class LoadingModule : public BaseUIModule<LoadingView> {
 public:
  LoadingModule() : BaseUIModule("LoadingPanel", UICanvasType::Notice) {
    OpensOn(UINotifEnum::OPEN_LOADING_PANEL);
    ClosesOn(UINotifEnum::CLOSE_LOADING_PANEL);
  }
};
GW_MODULE(LoadingModule)

}  // namespace
}  // namespace gw
