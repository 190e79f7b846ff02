#pragma once

#include <string>

#include "engine/core/Task.h"

namespace gw {

class Node;

class ResUtil {
 public:
  // Shows the model at address `res` in a slot, in place of the slot's children, and gives it; a failed load leaves
  // the slot empty. Only the latest call for a slot counts: one that a later call or ClearSpine overtook gives nothing.
  static Task<Ref<Node>> LoadSpine(Ref<Node> parent, std::string res);
  // Empties the slot, also of what is still loading.
  static void ClearSpine(Ref<Node> parent);
};

}  // namespace gw
