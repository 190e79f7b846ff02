/*
 * Keeps the one-event records, whose state is a text with a format of its own for each kind of
 * record. Records from the server and local changes both pass through SetOneEventDataIoacl, which
 * fills up texts that are shorter than the tables, so the tables must be loaded first. Readers
 * split the text anew on each call. Records are shared: a change is made in place and then sent
 * with SingerUpDatePlayerOneEventServerDict.
 */
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "player/MirrorRequests.h"
#include "player/NetworkPlayerManager.h"

namespace gw {
namespace {

constexpr int kFirstCampaignLevel = 11;

// A level added to the content after the account was made has no entry yet.
void PadLevels(std::string& text, std::string_view empty) {
  // Only the missing pieces are appended: with 5 levels and "0" as the empty piece, "3|2|1"
  // becomes "3|2|1|0|0". A longer text is left as it is.
  const int levels = Config().GetMigongZhangjieCount() * kLevelsPerChapter;
  for (int pieces = Count(Split(text, '|')); pieces < levels; ++pieces) text += fmt::format("|{}", empty);
}

void PadMainLine(std::string& text) {
  if (!Config().MissionTypeLevelIDDict.contains(kMainLineTasks)) return;
  const Rows<cfg::Mission>& missions = Config().GetFindNowTaskDataDict(kMainLineTasks, 1);
  const std::vector<std::string> pieces = Split(text, '|');
  if (pieces.size() >= missions.size()) return;

  // Keyed by mission id, because the number of pieces does not tell which missions are missing.
  // With 1 and 3 stored and 1, 2 and 3 in the table, only 2 gets a fresh entry and the stored
  // progress stays.
  OrderedMap<int, std::string> entries;
  for (const std::string& piece : pieces) {
    if (!piece.empty()) entries[MissionEntry::Parse(piece).id] = piece;
  }
  for (const Row<cfg::Mission> mission : missions) {
    if (!entries.contains(mission->MissionID)) entries[mission->MissionID] = MissionEntry{mission->MissionID}.Stored();
  }
  text = Join(entries.Values(), "|");
}

// The cards are "0+expiry|0+owned".
int MonthCardValue(const PlayerOneEventData& cards, int card) {
  // From "0+5000|0+1", card 0 gives 5000 and card 1 gives 1. A text without these pieces makes
  // at() throw.
  return ParseInt(Split(Split(cards.EventStr, '|').at(card), '+').at(1));
}

}  // namespace

Shared<PlayerOneEventData> NetworkPlayerManager::GetFindOneEventData(int oneEventId) const {
  return oneEventDataDict.ValueOr(oneEventId);
}

void NetworkPlayerManager::SetSingOneEventDataDict(Shared<PlayerOneEventData> record) {
  const int id = record->OneEventId;
  // Replaces the record as a whole; whoever still holds the earlier one no longer changes what the
  // mirror hands out.
  oneEventDataDict[id] = std::move(record);
}

void NetworkPlayerManager::SetOneEventDataIoacl(const std::vector<Shared<PlayerOneEventData>>& records) {
  for (const auto& record : records) {
    const int id = record->OneEventId;
    // Padding changes the caller's record itself and comes before storing, so readers find a piece
    // for each level. Star texts take one number per level, challenge texts three.
    if (id == OneEventId::kCampaignStars || id == OneEventId::kHardStars) PadLevels(record->EventStr, "0");
    if (id == OneEventId::kChallenges || id == OneEventId::kHardChallenges) PadLevels(record->EventStr, "0:0:0");
    if (id == OneEventId::kMainLineTasks) PadMainLine(record->EventStr);
    SetSingOneEventDataDict(record);
  }
}

void NetworkPlayerManager::LoadOneEvents(const std::vector<pb::PlayerOneEventDataServer>& records) {
  for (const auto& record : records) SetOneEventDataIoacl({Share(PlayerOneEventData::From(record))});
}

void NetworkPlayerManager::SingerUpDatePlayerOneEventServerDict(
    const std::vector<Shared<PlayerOneEventData>>& records) {
  // Runs before the copies are made, so the server receives the padded texts as well.
  SetOneEventDataIoacl(records);
  std::vector<pb::PlayerOneEventDataServer> copies;
  for (const auto& record : records) copies.push_back(record->ToServer());
  requests->SaveOneEvents(std::move(copies));
}

// Overwrites a record that already has this id, so check that it is missing first, as the callers
// here do.
void NetworkPlayerManager::CreateOneEvent(int oneEventId, int extend, std::string eventStr) {
  SingerUpDatePlayerOneEventServerDict({Share(PlayerOneEventData{std::move(eventStr), oneEventId, extend})});
}

void NetworkPlayerManager::CheckPveData() {
  // Storing pads the text to one entry for each level.
  if (!GetFindOneEventData(OneEventId::kHardStars)) CreateOneEvent(OneEventId::kHardStars, kFirstCampaignLevel, "0");
}

int NetworkPlayerManager::GetDungeonsStarNum() const {
  const auto record = GetFindOneEventData(OneEventId::kCampaignStars);
  if (!record) return 0;
  int stars = 0;
  // One number packs the stars of a level and has to be decoded before adding. The hard campaign
  // has its own record and is not counted.
  for (const int code : ParseInts(record->EventStr, '|')) {
    for (const int star : SplitUtil::DecodeStarNum(code)) stars += star;
  }
  return stars;
}

bool NetworkPlayerManager::CheckExchanged(std::string_view buyId) const {
  const auto record = GetFindOneEventData(OneEventId::kRedeemedCodes);
  // Compares whole pieces, so "AB" is not found in "ABC".
  return record && std::ranges::count(Split(record->EventStr, '|'), buyId) > 0;
}

void NetworkPlayerManager::AddExchanged(std::string_view buyId) {
  // A repeated id changes nothing and sends nothing. The first id makes the text "A", the next one
  // "A|B".
  if (CheckExchanged(buyId)) return;
  if (const auto record = GetFindOneEventData(OneEventId::kRedeemedCodes)) {
    record->EventStr += fmt::format("|{}", buyId);
    SingerUpDatePlayerOneEventServerDict({record});
  } else {
    CreateOneEvent(OneEventId::kRedeemedCodes, 0, std::string(buyId));
  }
}

bool NetworkPlayerManager::IsbuyYueka() const {
  // This card ends at its expiry second, while the other one is a plain flag with no time check.
  // Both need the month card record to have arrived.
  return NowServerTime() < MonthCardValue(*GetFindOneEventData(OneEventId::kMonthCards), 0);
}

bool NetworkPlayerManager::IsbuyGaojiYueka() const {
  return MonthCardValue(*GetFindOneEventData(OneEventId::kMonthCards), 1) != 0;
}

}  // namespace gw
