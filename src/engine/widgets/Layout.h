#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

// Left and Top mean Start; Right and Bottom mean End. Stretch is for the cross axis, Between and Evenly for the main.
enum class Align { Start, Center, End, Left, Top, Right, Bottom, Stretch, Between, Evenly };

// Places the shown children of its box that have no anchor.
class Layout : public Widget {
 public:
  using Items = std::span<Box* const>;

  virtual float Measure(Axis axis, Items items) = 0;
  virtual void Arrange(Axis axis, Items items, Span room) = 0;
};

class LineLayout : public Layout {
 public:
  float Measure(Axis axis, Items items) override;
  void Arrange(Axis axis, Items items, Span room) override;

  float gap = 0;
  Align justify = Align::Start;  // Along the line.
  Align align = Align::Center;   // Across it.

  GW_FIELDS(gap, justify, align)

 protected:
  explicit LineLayout(Axis along) : along_(along) {}

 private:
  void ArrangeAlong(Items items, Span room) const;

  Axis along_;
};

// <Row>: from left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(kAxisX) {}
};

// <Column>: from top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kAxisY) {}
};

// <Grid>: equal cells, row after row from the top left.
class GridLayout final : public Layout {
 public:
  float Measure(Axis axis, Items items) override;
  void Arrange(Axis axis, Items items, Span room) override;
  bool CanNarrow() const override { return columns <= 0 && rows <= 0; }

  // A side of 0 is that of the largest child; but `columns` share the width of a grid that has one.
  Vec2 cell;
  Vec2 gap;
  // With neither, as many columns as fit.
  int columns = 0, rows = 0;
  Align justify = Align::Start;

  GW_FIELDS(cell, gap, columns, rows, justify)

 private:
  float CellSide(Axis axis, Items items) const;
  int FixedColumns(int count) const;

  int laidColumns_ = 1;
};

}  // namespace gw
