/*
 * Keeps a stack of functions that end the single instances, and runs it from the top.
 */
#include "engine/core/Singleton.h"

namespace gw {
namespace {

std::vector<void (*)()> endings;

}  // namespace

void detail::AtEndOfSingletons(void (*end)()) { endings.push_back(end); }

void EndSingletons() {
  while (!endings.empty()) {
    const auto end = endings.back();
    // Popped before the call, because a destructor may create another instance and push onto this
    // list.
    endings.pop_back();
    end();
  }
}

}  // namespace gw
