/*
 * Places the items of a row, column or grid, one axis at a time. Measure tells how much room the
 * items want; Arrange divides the room that was given and places them. A line first sets aside its
 * gaps and the items that do not grow, then gives spare room to the growing ones or to the
 * spacing. A grid settles its column count when it arranges the x axis and keeps it in
 * laidColumns_, which both steps of the y axis read, so x must be arranged first.
 */
#include "engine/widgets/Layout.h"

#include <vector>

#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

// The tags are shorter than the classes' names: `Row` is a table's row in code.
[[maybe_unused]] const bool areRegistered = ComponentType::Register<RowLayout>({"Row", "Box"}) &&
                                            ComponentType::Register<ColumnLayout>({"Column", "Box"}) &&
                                            ComponentType::Register<GridLayout>({"Grid", "Box"});

// Lets cells that fit exactly do so despite rounding.
constexpr float kSlack = 0.01f;

// How much of the spare room lies before the content.
float Lead(Align align) {
  if (align == Align::Center) return 0.5f;
  return align == Align::End || align == Align::Right || align == Align::Bottom ? 1 : 0;
}

// Distances count in reading order: from the left, and from the top.
Span Within(Span room, Axis axis, float distance, float length) {
  // In a room of 100 from 0, a distance of 10 and a length of 20 start at 10 across, but at 100 -
  // 10 - 20 = 70 on the y axis, which points up.
  return {axis == kAxisX ? room.start + distance : room.End() - distance - length, length};
}

float Gaps(int count, float gap) { return static_cast<float>(std::max(count - 1, 0)) * gap; }

int DivideUp(int count, int by) { return (count + by - 1) / by; }

float Weight(const Box& item, Axis axis) {
  const Length side = item.Side(axis);
  // A share of the full side weighs 1; a share of a half weighs nothing and does not grow.
  return item.grow > 0 ? item.grow : side.kind == Length::Kind::Share && side.value == 1 ? 1 : 0;
}

// The longest span that the item's largest size fills, or 0 when it has none.
float Longest(const Box& item, Axis axis) {
  // The zoom scales the item but not its margin: a largest size of 100 at zoom 0.5 with margins of
  // 10 in all gives 60.
  return item.maxSize[axis] > 0 ? item.maxSize[axis] * item.zoom + item.margin.Sum(axis) : 0;
}

// Shares the room among the items that grow, by weight. One that reaches its largest size keeps to it, and the rest
// share what it leaves.
std::vector<float> Grown(Layout::Items items, Axis axis, float room) {
  std::vector<float> lengths(items.size(), 0);
  std::vector<bool> isFull(items.size(), false);
  // Three items of weight 1 in a room of 300 get 100 each; if one may reach just 40, the next pass
  // gives the others 260 / 2 = 130. A further pass needs a newly filled item, so the loop ends.
  for (bool isRefilled = true; isRefilled;) {
    isRefilled = false;
    float weights = 0, left = room;
    for (size_t i = 0; i < items.size(); ++i) {
      if (isFull[i])
        left -= lengths[i];
      else
        weights += Weight(*items[i], axis);
    }
    const float perWeight = weights > 0 ? std::max(left, 0.0f) / weights : 0;
    for (size_t i = 0; i < items.size(); ++i) {
      if (isFull[i]) continue;
      lengths[i] = Weight(*items[i], axis) * perWeight;
      const float longest = Longest(*items[i], axis);
      if (longest > 0 && lengths[i] > longest) {
        lengths[i] = longest;
        isFull[i] = isRefilled = true;
      }
    }
  }
  return lengths;
}

}  // namespace

float LineLayout::Measure(Axis axis, Items items) {
  float length = axis == along_ ? Gaps(Count(items), gap) : 0;
  for (const Box* item : items) {
    length = axis == along_ ? length + item->Wanted(axis) : std::max(length, item->Wanted(axis));
  }
  return length;
}

void LineLayout::Arrange(Axis axis, Items items, Span room) {
  if (axis == along_) return ArrangeAlong(items, room);
  for (Box* item : items) {
    // Under Stretch, an item with a side of its own keeps it and is centred.
    const bool stretches = align == Align::Stretch && item->Side(axis).kind == Length::Kind::Auto;
    const float taken = stretches ? room.length : item->Taken(axis, room.length);
    const float lead = align == Align::Stretch ? 0.5f : Lead(align);
    item->Place(axis, Within(room, axis, (room.length - taken) * lead, taken));
  }
}

// Spare room goes to the items that grow, or else into the gaps. A lack of room is taken from those that can narrow.
void LineLayout::ArrangeAlong(Items items, Span room) const {
  const auto canNarrow = [&](const Box* item) { return along_ == kAxisX && item->CanNarrow(); };
  float spare = room.length - Gaps(Count(items), gap), narrowable = 0;
  for (const Box* item : items) {
    const float taken = Weight(*item, along_) > 0 ? 0 : item->Taken(along_, room.length);
    spare -= taken;
    if (canNarrow(item)) narrowable += taken;
  }
  // In a room of 100 with no gap, items of 80 and 40 lack 20; if just the first can narrow, it is
  // scaled by 1 - 20 / 80 to 60. A lack beyond what can narrow remains, and the line overflows.
  const float lack = std::clamp(-spare, 0.0f, narrowable);
  const std::vector<float> grown = Grown(items, along_, std::max(spare, 0.0f));
  spare += lack;
  for (const float length : grown) spare -= length;

  // With 60 to spare and two items, Evenly makes three spaces of 20, the first before the items;
  // Between makes one of 60.
  const int spreads = justify == Align::Evenly ? Count(items) + 1 : justify == Align::Between ? Count(items) - 1 : 0;
  const float spread = spreads > 0 ? std::max(spare, 0.0f) / static_cast<float>(spreads) : 0;
  float distance = justify == Align::Evenly ? spread : spare * Lead(justify);
  for (size_t i = 0; i < items.size(); ++i) {
    Box* item = items[i];
    const bool grows = Weight(*item, along_) > 0;
    float taken = grows ? grown[i] : item->Taken(along_, room.length);
    if (!grows && lack > 0 && canNarrow(item)) taken *= 1 - lack / narrowable;
    item->Place(along_, Within(room, along_, distance, taken));
    distance += taken + gap + spread;
  }
}

float GridLayout::CellSide(Axis axis, Items items) const {
  if (cell[axis] > 0) return cell[axis];
  float side = 0;
  for (const Box* item : items) side = std::max(side, item->Wanted(axis));
  return side;
}

int GridLayout::FixedColumns(int count) const {
  // 0 means as many as fit. 7 items in 3 rows need 3 columns; `columns` wins when both are set.
  return columns > 0 ? columns : rows > 0 ? std::max(DivideUp(count, rows), 1) : 0;
}

float GridLayout::Measure(Axis axis, Items items) {
  const int count = Count(items);
  const int fixed = FixedColumns(count);
  // Across, a grid without a fixed count asks for room for all its cells in one line.
  const int cells = axis == kAxisY ? DivideUp(count, laidColumns_) : fixed > 0 ? fixed : count;
  return static_cast<float>(cells) * CellSide(axis, items) + Gaps(cells, gap[axis]);
}

void GridLayout::Arrange(Axis axis, Items items, Span room) {
  float side = CellSide(axis, items), step = gap[axis], lead = 0;
  if (axis == kAxisX) {
    const int fixed = FixedColumns(Count(items));
    // n cells have n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The count is kept at 1 or more, since item indices are divided by
    // it.
    laidColumns_ =
        fixed > 0 ? fixed : std::max(Truncate((room.length + step + kSlack) / std::max(side + step, 1.0f)), 1);
    const float across = static_cast<float>(laidColumns_), forCells = room.length - Gaps(laidColumns_, step);
    if (columns > 0 && cell.x <= 0) side = forCells / across;
    const float spare = std::max(forCells - side * across, 0.0f);
    // With 40 to spare and 3 columns, Evenly puts 10 before, between and after the cells, while
    // Between adds 20 to both gaps.
    lead = justify == Align::Evenly ? spare / (across + 1) : spare * Lead(justify);
    if (justify == Align::Evenly) step += lead;
    if (justify == Align::Between && laidColumns_ > 1) step += spare / (across - 1);
  }
  for (int i = 0; i < Count(items); ++i) {
    Box& item = *items[i];
    const auto line = static_cast<float>(axis == kAxisX ? i % laidColumns_ : i / laidColumns_);
    const float taken = item.Side(axis).kind == Length::Kind::Auto ? side : item.Taken(axis, side);
    // An item that does not fill its cell is centred in it.
    item.Place(axis, Within(room, axis, lead + line * (side + step) + (side - taken) / 2, taken));
  }
}

}  // namespace gw
