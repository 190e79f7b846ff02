/*
 * Ties an object to its handles through a Lifeline, on which the object holds one share of its own
 * from construction to destruction.
 */
#include "engine/core/Object.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Enums.h"
#include "engine/core/Task.h"

namespace gw {
namespace {

int lastInstanceId = 0;

}  // namespace

detail::Lifeline* detail::LifelineOf(const Object& object) { return object.life_; }

void detail::ThrowEmptyHandle(const std::type_info& pointerType, bool wasSet) {
  const std::string name = TypeName(pointerType);
  throw std::logic_error(
      fmt::format("{} {} was used", wasSet ? "a destroyed" : "an absent", name.substr(0, name.rfind('>'))));
}

Object::Object() : life_(new detail::Lifeline{this}), instanceId_(++lastInstanceId) {}

Object::~Object() {
  EndLife();
  // Handles may still hold the Lifeline, so it must record that the memory goes before the object
  // gives up its share.
  life_->object = nullptr;
  life_->Release();
}

void Object::StopAllTasks() {
  while (!tasks_.empty()) tasks_.back()->Stop();
}

void Object::EndLife() {
  // Cleared first, so that code run by stopping a task already finds the handles false.
  life_->isAlive = false;
  StopAllTasks();
}

}  // namespace gw
