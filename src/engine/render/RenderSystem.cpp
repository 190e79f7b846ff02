/*
 * Runs once per frame in two phases: the input phase gathers window and posted events into one
 * queue and sends them out, and the draw phase renders the world and then the overlay. Presenting
 * and saving a picture share DrawFrame, so both show the same.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace gw {

RenderSystem::RenderSystem() {
  Engine::On(Phase::Input).Add(this, &RenderSystem::PollEvents);
  Engine::On(Phase::Draw).Add(this, &RenderSystem::Present);
}

void RenderSystem::PollEvents() {
  for (DisplayEvent& event : display_.PollEvents()) Post(std::move(event));
  // The queue is emptied before the handlers run, so an event posted by a handler waits for the
  // next frame and does not disturb this loop.
  for (const DisplayEvent& event : std::exchange(posted_, {})) {
    if (event.kind == DisplayEvent::Kind::Quit) Engine::Instance().Quit();
    onEvent(event);
  }
}

void RenderSystem::Present() {
  display_.Present([this](Painter& painter) { DrawFrame(painter); });
}

void RenderSystem::SavePng(const std::filesystem::path& file) {
  display_.SavePng(file, [this](Painter& painter) { DrawFrame(painter); });
}

void RenderSystem::DrawFrame(Painter& painter) {
  if (const Ref<Camera> camera = Camera::Main()) {
    world_.Collect(Scene::Root(), camera->GetProjection());
    // The background and the terrain seldom change while the camera stands.
    painter.BeginStill();
    painter.FillRect({Vec2(0), painter.Size()}, camera->background);
    world_.Draw(painter, SortingLayer::Terrain, SortingLayer::Terrain);
    painter.EndStill();
    world_.Draw(painter, SortingLayer::Shadows);
  }
  onDrawOverlay(painter);
}

}  // namespace gw
