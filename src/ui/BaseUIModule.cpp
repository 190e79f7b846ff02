/*
 * Holds the registry of screen factories and drives a screen from its first open to its
 * destruction. InstanceOrReuse sends the first open through InstancePrefab, which loads the
 * template, and later ones through the view's Reuse. haveReuse_ chooses between the two, so
 * whatever drops the template must clear it as well.
 */
#include "ui/BaseUIModule.h"

#include "assets/LoadAsssetSystem.h"
#include "ui/UIModuleController.h"
#include "ui/UINotifEnum.h"

namespace gw {
namespace {

constexpr char kCannotOpen[] = "界面打开失败";

// Function-local, because GW_MODULE registers from static initialisers in other source files,
// which may run before a map at namespace scope here is constructed.
std::map<std::string, IUIModule::Factory>& Factories() {
  static std::map<std::string, IUIModule::Factory> factories;
  return factories;
}

}  // namespace

bool IUIModule::Register(std::string name, Factory factory) {
  return Factories().emplace(std::move(name), factory).second;
}

std::unique_ptr<IUIModule> IUIModule::Create(const std::string& name) {
  return Factories().contains(name) ? Factories().at(name)() : nullptr;
}

std::vector<std::string_view> IUIModule::Notification() const {
  std::vector<std::string_view> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

void IUIModule::NotificationHandler(const UINotification& notification) {
  for (const auto& [name, handler] : handlers_) {
    if (name == notification.Name()) handler(notification);
  }
}

void IUIModule::OpensOn(std::string_view name) {
  On(name, [this] { InstanceOrReuse(); });
}

void IUIModule::ClosesOn(std::string_view name) {
  On(name, [this] { View().Hide(); });
}

void IUIModule::InstanceOrReuse(Action action) {
  actionCallBack_ = std::move(action);
  // An open that comes while the template is loading matches neither branch: it has just replaced
  // actionCallBack_, which InstancePrefab runs at its end.
  if (!std::exchange(haveReuse_, true)) {
    InstancePrefab();
  } else if (const Ref<UIView> uiView = GetUIView()) {
    TakePlace(uiView->GetNode());
    View().Reuse();
    actionCallBack_();
  }
}

Task<> IUIModule::InstancePrefab() {
  const Ref<Node> canvas =
      FGameMain::Instance().GetController<IUIModuleController>()->GetUIRoot()->PanelRoot(canvasType_);
  const Ref<Node> screen = co_await GetSystem<ILoadAsssetSystem>()->InstantiateAsync(prefabName_, {canvas});
  if (!screen) {
    // Without its canvas the scene has gone, and the screen with it. Else the load has told of its template.
    if (canvas) FailToOpen(false);
    co_return;
  }
  Log::Info("go 加载完毕 {}", prefabName_);
  try {
    TakePlace(*screen);
    View().SetUIView(screen->GetComponent<UIView>());
    View().OnInit();
  } catch (...) {
    Log::Exception();
    // SetUIView stores the reference before it binds the widgets, so a missing key throws with
    // SelfUIView already set.
    View().SelfUIView = {};
    screen->Destroy();
    FailToOpen(true);
    co_return;
  }
  actionCallBack_();
}

// Nothing is left over the screen behind, and the next open tries again.
void IUIModule::FailToOpen(bool mustTell) {
  haveReuse_ = false;
  Log::Error("the screen {} cannot be opened", prefabName_);
  // A module that answers OPEN_TIPS_PANEL itself gets no tip, since the tip would only ask the
  // failed screen to open again.
  if (mustTell && !std::ranges::count(Notification(), UINotifEnum::OPEN_TIPS_PANEL)) ShowTip(kCannotOpen);
}

void IUIModule::TakePlace(Node& screen) const {
  sortType_ == UISortType::Last ? screen.SetAsLastSibling() : screen.SetAsFirstSibling();
}

void IUIModule::Destroy() {
  haveReuse_ = false;
  View().OnDestroy();
  if (const Ref<UIView> uiView = std::exchange(View().SelfUIView, {})) uiView->GetNode().Destroy();
  Log::Info("{} - Destroy", prefabName_);
}

}  // namespace gw
