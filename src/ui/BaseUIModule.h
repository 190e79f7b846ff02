#pragma once

#include <functional>

#include "ui/BaseUIView.h"
#include "ui/Notices.h"
#include "ui/UIRoot.h"

// Enters a module in the screen registry; it goes in the module's source file.
#define GW_MODULE(Class)                                                                \
  [[maybe_unused]] static const bool is##Class##Registered = ::gw::IUIModule::Register( \
      #Class, []() -> std::unique_ptr<::gw::IUIModule> { return std::make_unique<Class>(); });

namespace gw {

// A screen's place among the others on its canvas.
enum class UISortType { First, Last };

// A screen's template, its place and the notifications it answers. A module says all that in its constructor:
//
//   MailViewModule() : BaseUIModule("MailPanel", UICanvasType::UI) {
//     OpensOn(UINotifEnum::OPEN_MAIL_PANEL);
//     ClosesOn(UINotifEnum::CLOSE_MAIL_PANEL);
//     WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.ShowResources(); });
//   }
class IUIModule : public Object {
 public:
  using Factory = std::unique_ptr<IUIModule> (*)();
  static bool Register(std::string name, Factory factory);
  // Null for a name that no module has.
  static std::unique_ptr<IUIModule> Create(const std::string& name);

  UICanvasType CanvasType() const { return canvasType_; }
  UISortType SortType() const { return sortType_; }
  const std::string& PrefabName() const { return prefabName_; }
  std::vector<std::string_view> Notification() const;
  void NotificationHandler(const UINotification& notification);

  Ref<UIView> GetUIView() { return View().SelfUIView; }
  bool IsActive() { return View().IsActive(); }

  // Opens the screen and then runs `action`. While the template is still loading only the latest action is kept.
  void InstanceOrReuse(Action action = {});
  void Destroy();

 protected:
  IUIModule(std::string prefabName, UICanvasType canvasType, UISortType sortType = UISortType::Last)
      : prefabName_(std::move(prefabName)), canvasType_(canvasType), sortType_(sortType) {}

  // A handler takes nothing, or the body by value.
  template <class Handler>
  void On(std::string_view name, Handler handler) {
    handlers_.emplace_back(name, WithBody(std::function(std::move(handler))));
  }
  // The same, but only while the screen is open.
  template <class Handler>
  void WhileShown(std::string_view name, Handler handler) {
    handlers_.emplace_back(name, [this, inner = WithBody(std::function(std::move(handler)))](const UINotification& n) {
      if (IsActive()) inner(n);
    });
  }
  void OpensOn(std::string_view name);
  // Stores the body in a field of the view first.
  template <class Body>
  void OpensOn(std::string_view name, Body& field) {
    On(name, [this, &field](Body body) {
      field = std::move(body);
      InstanceOrReuse();
    });
  }
  void ClosesOn(std::string_view name);

 private:
  template <class Result, class... Body>
  static UIModuleSystem::Handler WithBody(std::function<Result(Body...)> handler) {
    return [handler]([[maybe_unused]] const UINotification& notification) {
      handler(notification.GetParms<std::decay_t<Body>>()...);
    };
  }

  virtual IFUIView& View() = 0;
  Task<> InstancePrefab();
  void TakePlace(Node& screen) const;
  // `mustTell`: nothing has told the player why yet.
  void FailToOpen(bool mustTell);

  std::string prefabName_;
  UICanvasType canvasType_;
  UISortType sortType_;
  std::vector<std::pair<std::string_view, UIModuleSystem::Handler>> handlers_;
  bool haveReuse_ = false;  // The template has been asked for.
  Action actionCallBack_;
};

template <std::derived_from<IFUIView> T_View>
class BaseUIModule : public IUIModule {
 public:
  T_View selfView;

 protected:
  using IUIModule::IUIModule;

 private:
  IFUIView& View() override { return selfView; }
};

}  // namespace gw
