/*
 * Builds the screen modules from a fixed list of names, owns them and connects them to the
 * notification bus. Init does both, and until it has run the template queries return empty lists.
 * The UI root is looked up on demand, apart from the modules.
 */
#include "ui/UIModuleController.h"

#include "engine/scene/Scene.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

constexpr std::string_view UIROOT_NAME = "UIRoot";

// Each entry must match the class name given to GW_MODULE, which registers the module under that
// text. The order counts too: modules that answer the same notification hear it in this order.
constexpr const char* moduleNames[] = {
    "MainViewModule",         "LoginViewModule",     "TipsViewModule",       "CommonViewModule",
    "LoadingModule",          "MailViewModule",      "HeroViewModule",       "PlayerLevelUpModule",
    "FormationViewModule",    "ShopViewModule",      "ChouKaViewModule",     "GetAwardMoudule",
    "SkillViewModule",        "RenWuViewModule",     "HuoDongViewModule",    "SetViewModule",
    "EffectModule",           "PlayerGuideModule",   "GongGaoViewModule",    "BaoKuViewModule",
    "JiuGuanViewModule",      "WaitViewModule",      "GuYongBingYingModule", "TroopsUniverModule",
    "SoldierTechViewModule",  "DungeonsViewModule",  "BagViewModule",        "CallViewModule",
    "EquipViewModule",        "UpgradeViewModule",   "CopyViewModule",       "FormatViewModule",
    "GuideViewModule",        "HeroPreViewModule",   "PayFirstViewModule",   "SevenTaskViewModule",
    "EndlessTowerViewModule", "HookViewModule",      "ArenaViewModule",      "PropDescViewModule",
    "EquipDescViewModule",    "LimitGiftViewModule", "BossViewModule",       "SupportGiftViewModule",
    "OrderViewModule"};

}  // namespace

// Defined here because the header only declares IUIModule, and destroying the unique_ptrs needs
// the complete type.
UIModuleController::UIModuleController() = default;
UIModuleController::~UIModuleController() = default;

void UIModuleController::Init() {
  for (const char* name : moduleNames) {
    auto module = IUIModule::Create(name);
    if (!module) throw std::logic_error(fmt::format("no screen module is called {}", name));
    modules_.push_back(std::move(module));
  }
  // A second pass, so that an unknown name throws before any module is on the bus.
  for (const auto& module : modules_) RegisterModule(*module);
}

void UIModuleController::RegisterModule(IUIModule& module) {
  // One registration per name is enough, as NotificationHandler runs each of the module's handlers
  // for that name. The bus refuses a repeat.
  for (const std::string_view name : module.Notification()) {
    UIModuleSystem::Instance().RegisterEvent(name, &module, &IUIModule::NotificationHandler);
  }
}

Ref<UIRoot> UIModuleController::GetUIRoot() {
  if (root_) return root_;
  const Ref<Node> node = Scene::Find(UIROOT_NAME);
  // A failed search leaves root_ empty, so the next call looks again.
  return root_ = node ? node->GetComponent<UIRoot>() : nullptr;
}

std::vector<std::string> UIModuleController::TemplatesOpenedOn(std::span<const std::string_view> notifications) const {
  std::vector<std::string> addresses;
  for (const auto& module : modules_) {
    // Any handled name matches, a closing or refreshing one included, so the caller's names decide
    // what is listed. A module is added once, however many of its names match.
    if (std::ranges::any_of(module->Notification(),
                            [&](std::string_view name) { return std::ranges::count(notifications, name) > 0; })) {
      addresses.push_back(module->PrefabName());
    }
  }
  return addresses;
}

std::vector<std::string> UIModuleController::AllTemplates() const {
  std::vector<std::string> addresses;
  for (const auto& module : modules_) addresses.push_back(module->PrefabName());
  return addresses;
}

}  // namespace gw
