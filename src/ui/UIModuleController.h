#pragma once

#include <span>
#include <string_view>

#include "app/FGameMain.h"

namespace gw {

class IUIModule;
class UIRoot;

class IUIModuleController : public IFController {
 public:
  // Constructs every screen module and registers its names on the bus.
  virtual void Init() = 0;
  // Empty when the scene has none.
  virtual Ref<UIRoot> GetUIRoot() = 0;
  // The templates of the screens that open on these notifications.
  virtual std::vector<std::string> TemplatesOpenedOn(std::span<const std::string_view> notifications) const = 0;
  // The templates of all screens.
  virtual std::vector<std::string> AllTemplates() const = 0;
};

// Owns the screen modules.
class UIModuleController final : public IUIModuleController {
 public:
  UIModuleController();
  ~UIModuleController() override;

  void Init() override;
  Ref<UIRoot> GetUIRoot() override;
  std::vector<std::string> TemplatesOpenedOn(std::span<const std::string_view> notifications) const override;
  std::vector<std::string> AllTemplates() const override;

 private:
  static void RegisterModule(IUIModule& module);

  std::vector<std::unique_ptr<IUIModule>> modules_;
  Ref<UIRoot> root_;
};

}  // namespace gw
