#pragma once

#include <any>
#include <deque>

#include "engine/core/Signal.h"
#include "ui/UIView.h"

namespace gw {

class ScrollView;

// A cell of the grid, and the entry of the list that it shows at present.
struct GridItem {
  int index = -1;  // -1: free.
  std::any data;   // The screen's own.
  Ref<SerializableKeyObject> itemData;
};

// A long list of equal cells, of which only a screenful and one spare row or column exist. It sits on the content
// node of a scroll view, which has no layout of its own.
class AdaptiveReuseGrid final : public Component {
 public:
  enum class ScrollType { Vertical, Horizontal };
  // Only FixedColumnCount differs: it takes the rows from the column count and the lines from the row count.
  enum class Constraint { FixedCount, FixedColumnCount, FixedRowCount };

  // Empties the grid and its pool; comes before the first count.
  void Init();
  // Refills every visible cell.
  void SetItemCount(int count);
  void RefrashItemGrid() { RefillFrom(0); }
  // The same without looking at the scroll position again.
  void RefrashTaoZhuangItemGrid();
  void InsertItem(int index);
  void DeleteItem(int index);
  void DeleteALL() { SetItemCount(0); }
  void FlushItem(int index);
  void CallAction(GridItem& item) const { OnItemShow(item); }
  // Scrolls smoothly until the entry's row or column is the first in view.
  void ToIndex(int index);

  // Fills a cell for its index.
  Callback<GridItem&> OnItemShow;

  bool DebugLog = false;
  ScrollType scrollType = ScrollType::Vertical;
  Vec2 cellSize, spacing;
  Ref<SerializableKeyObject> cellTemplate;
  Constraint ConstraintType = Constraint::FixedCount;
  int m_FixedColumnCount = 1, m_FixedRowCount = 1;
  GW_FIELDS(DebugLog, scrollType, cellSize, spacing, cellTemplate, ConstraintType, m_FixedColumnCount, m_FixedRowCount)

 private:
  // Cells across (x, the lines) and down (y, the rows).
  using Counts = glm::ivec2;

  void OnEnable() override;
  void Update() override;

  bool IsVertical() const { return scrollType == ScrollType::Vertical; }
  Ref<ScrollView> View() const;
  glm::ivec2 Pitch() const;
  Counts WholeCellsInView() const;
  Counts PoolShape() const;
  int Breadth(Counts counts) const { return IsVertical() ? counts.x : counts.y; }

  void RefillFrom(int firstIndex);
  void ShowFrom(int firstIndex);
  void SizePool();
  bool UpdateRange();
  void LayOut(bool fillNewCells);
  static void Free(GridItem& item);
  // `breadth` is the pool's count of cells across the scrolling.
  void Place(GridItem& item, int index, int breadth) const;
  Task<> ScrollTo(Vec2 target);

  std::deque<GridItem> items_;
  int mItemCount_ = 0;
  int startIndex_ = 0, endIndex_ = 0;
  Vec2 lastPosition_;
  Task<> scrolling_;
};

}  // namespace gw
