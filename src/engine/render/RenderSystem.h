#pragma once

#include <filesystem>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"

namespace gw {

// Joins the display to the loop: passes on its events, and draws the world and then the canvases. Until
// the display opens a window, nothing is drawn but the pictures that are asked for.
class RenderSystem : public Singleton<RenderSystem> {
 public:
  RenderSystem();

  void DrawFrame(Painter& painter);
  // The scene as it stands, at the display's size.
  void SavePng(const std::filesystem::path& file);

  Display& GetDisplay() { return display_; }
  // The event arrives in the next frame, as if it came from the window.
  void Post(DisplayEvent event) { posted_.push_back(std::move(event)); }

  // In the input phase.
  Signal<const DisplayEvent&> onEvent;
  Signal<Painter&> onDrawOverlay;

 private:
  void PollEvents();
  void Present();

  Display display_;
  std::vector<DisplayEvent> posted_;
  DrawList world_;
};

// In pixels.
inline Vec2 ScreenSize() { return RenderSystem::Instance().GetDisplay().Size(); }

}  // namespace gw
