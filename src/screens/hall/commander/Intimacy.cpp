#include "screens/hall/commander/Intimacy.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"

namespace gw {
namespace {

// In `GlobalSet`: the number of stages, and "cost|cost|...#name|name|...".
constexpr int kStagesRow = 1012;

}  // namespace

std::optional<int> Intimacy::PointsOf(int entourageId) {
  std::optional<int> points;
  for (const std::string& entry : Split(Mirror().GetFindOneEventData(OneEventId::kFollowers)->EventStr, '|')) {
    if (entry.empty()) continue;
    const std::vector<int> fields = ParseInts(entry, '+');
    if (fields.at(0) == entourageId) points = fields.at(1);
  }
  return points;
}

// A threshold that is not met is passed over, and the later ones are still tried.
Intimacy Intimacy::FromPoints(int points) {
  const auto row = Config().GetGlobalByID(kStagesRow);
  const std::vector<std::string> lists = Split(row->Value2, '#');
  const std::vector<int> thresholds = ParseInts(lists.at(0), '|');
  Intimacy intimacy{.stageCount = row->Value1, .remainder = points};
  for (const int threshold : thresholds) {
    if (intimacy.remainder < threshold) continue;
    intimacy.remainder -= threshold;
    ++intimacy.stage;
  }
  if (!intimacy.IsMax()) intimacy.nextThreshold = thresholds.at(intimacy.stage);
  if (intimacy.stage > 0) intimacy.stageName = Split(lists.at(1), '|').at(intimacy.stage - 1);
  return intimacy;
}

float Intimacy::Progress() const { return IsMax() ? 1 : Fraction(remainder, nextThreshold); }

}  // namespace gw
