/*
 * Turns template addresses into node trees, which are kept once built so that later requests for
 * an address share one original. The constructor hands the XML of five content folders to the
 * library; Build expands an address there, has its nodes built and caches them. Get and Require
 * both go through Build and differ in how a failure reaches the caller. LoadTemplate puts Require
 * behind a wait of at least one round of loads, and InstantiateAsync and SceneLoad build on that.
 */
#include "engine/scene/Templates.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/io/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace gw {

Templates::Templates() : library_(std::make_unique<TemplateLibrary>()) {
  const Content& content = Content::Instance();
  for (const char* folder : {"screens", "scenes", "maps", "units", "effects"}) {
    for (const std::string& file : content.List(folder, ".xml")) {
      try {
        // By its whole path, so that a damaged copy among the downloaded files is told from the shipped one.
        AddXml(content.Resolve(file).string(), content.Read(file));
      } catch (const std::exception& error) {
        // One bad file does not stop the others. Its reason is filed under the bare file name, so
        // `units/tank.xml` is found as `tank`; of two bad files with the same stem, the first
        // reason stays.
        Log::Exception();
        unreadable_.emplace(std::filesystem::path(file).stem().string(), error.what());
      }
    }
  }
}

Templates::~Templates() = default;

Ref<Node> Templates::Get(std::string_view address) {
  Ref<Node> built;
  Guarded([&] { built = Build(address); });
  return built;
}

Node& Templates::Require(std::string_view address) {
  const Ref<Node> built = Build(address);
  if (!built) throw std::runtime_error(fmt::format("the template \"{}\" is made of itself", address));
  return *built;
}

// Empty while the same address is being built further up.
Ref<Node> Templates::Build(std::string_view address) {
  if (const auto cached = built_.find(address); cached != built_.end()) return cached->second.get();
  // Without this, a template that asks for itself while being built would recurse without end.
  if (std::ranges::count(building_, address)) return {};
  // The address may still exist, because another file or AddXml can define it; then the old reason
  // does not count.
  if (const auto unread = unreadable_.find(address); unread != unreadable_.end() && !Exists(address)) {
    throw std::runtime_error(unread->second);
  }

  building_.emplace_back(address);
  try {
    const Ref<Node> built =
        built_.emplace(address, TemplateBuilder::Build(library_->Expand(address))).first->second.get();
    building_.pop_back();
    return built;
  } catch (...) {
    // An address left in the list after a failure would look as if it were still being built, and
    // later requests would give nothing instead of the reason.
    building_.pop_back();
    throw;
  }
}

bool Templates::Exists(std::string_view address) const { return library_->Contains(address); }

void Templates::RequireAll() {
  if (!unreadable_.empty()) throw std::runtime_error(unreadable_.begin()->second);
  for (const std::string& address : Addresses()) Require(address);
}

std::vector<std::string> Templates::Addresses() const { return library_->Addresses(); }

void Templates::AddXml(std::string file, std::string_view xml) { library_->Add(std::move(file), xml); }

Task<Ref<Node>> LoadTemplate(std::string address) {
  Templates& templates = Templates::Instance();
  // Runs down to 0 inclusive: no extra frames mean one wait, 2 mean three.
  for (int frames = templates.extraFrames ? templates.extraFrames(address) : 0; frames >= 0; --frames) {
    co_await NextLoads();
  }
  std::string reason = "the load failed";
  if (templates.shouldFail && templates.shouldFail(address)) {
    Log::Error("loading \"{}\" failed", address);
  } else {
    try {
      co_return &templates.Require(address);
    } catch (const std::exception& error) {
      reason = error.what();
      Log::Write(LogType::Exception, reason);
    }
  }
  templates.onLoadFailed(TemplateFault{address, reason});
  co_return {};
}

Task<Ref<Node>> InstantiateAsync(std::string address, Placement placement) {
  const int generation = Scene::Instance().Generation();
  const Ref<Node> original = co_await LoadTemplate(std::move(address));
  // A parent that was given must still be there. Without one, the scene must still be of the
  // generation noted before the wait.
  const bool hasPlace =
      placement.parent || (!placement.parent.WasSet() && generation == Scene::Instance().Generation());
  co_return original&& hasPlace ? original->Clone(placement) : nullptr;
}

Task<bool> SceneLoad::Load(std::string name) {
  const Ref<Node> scene = co_await LoadTemplate(std::move(name));
  if (!scene) co_return false;
  progress_ = 0.9f;
  co_await NextLoads();
  Scene::Instance().Replace(*scene);
  progress_ = 1;
  co_return true;
}

}  // namespace gw
