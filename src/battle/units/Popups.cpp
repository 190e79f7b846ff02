/*
 * Shows a battle text by handing the fields of its style to FloatingText.
 */
#include "battle/units/Popups.h"

#include "engine/render/FloatingText.h"

namespace gw {

void Popup::Show(Vec3 position, std::string text, const PopupStyle& style) {
  FloatingText::Show(std::move(text), position, style.size, style.color, style.timingOffset);
}

}  // namespace gw
