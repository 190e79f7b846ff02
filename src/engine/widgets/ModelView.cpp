/*
 * Hands its node to DrawFlat at its own scale and leaves the look unused.
 */
#include "engine/widgets/ModelView.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(ModelView, .needs = "Box")

void ModelView::Draw(Painter& painter, const Look&) { DrawFlat(painter, GetNode(), unit); }

}  // namespace gw
