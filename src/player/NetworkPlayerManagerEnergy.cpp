/*
 * Works out the server's time from the last login, and sells or refills energy. A login must set
 * the clock before anything asks for the time. An offer is shown as a dialog; accepting it starts
 * a request, and the callback runs after the server has agreed. The number of purchases is kept as
 * text in a one-event record, which must have arrived before an offer is made.
 */
#include "config/OpeningHours.h"
#include "config/Tunables.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "player/MirrorRequests.h"
#include "player/NetworkPlayerManager.h"
#include "ui/Notices.h"

namespace gw {
namespace {

constexpr char kRunningTimeAtLogin[] = "timechaju";
constexpr int kEnergyItemId = 11004;

// The list holds one price for each purchase, so its length is also the limit. With "50|100|200"
// three purchases are possible, and the one after the first costs 100.
std::vector<int> EnergyPrices() {
  return ParseInts(Config().ConfigurationDict.At(Tunable::kEnergyPurchase)->Ids1, '|');
}

}  // namespace

void NetworkPlayerManager::SetServerTime(int64_t serverTime) {
  LoginTime = serverTime;
  // Both values must be taken at the same moment, because NowServerTime adds the time that has run
  // since this reading to LoginTime.
  Preferences::SetInt(kRunningTimeAtLogin, Truncate(Time::Realtime()));
}

int NetworkPlayerManager::NowServerTime() const {
  // Unsigned, so that a sum beyond 32 bits wraps.
  const auto elapsed = static_cast<uint32_t>(Truncate(Time::Realtime())) -
                       static_cast<uint32_t>(Preferences::GetInt(kRunningTimeAtLogin));
  // With a login time of 1000000, a stored reading of 50 and a reading of 80 now, the result is
  // 1000030.
  return static_cast<int>(static_cast<uint32_t>(LoginTime) + elapsed);
}

DateTime NetworkPlayerManager::GetNowDateTime() const { return GetDateTime(NowServerTime()); }

DateTime NetworkPlayerManager::GetDateTime(int64_t time) {
  return DateTime::FromUnix(static_cast<double>(time), Time::ZoneOffset());
}

bool NetworkPlayerManager::CheckServerTime(std::string_view windows) const {
  // Compared in the device's time zone, unlike DayOfMonth, which is fixed at UTC+8.
  return IsWithinOpeningHours(windows, GetNowDateTime());
}

int NetworkPlayerManager::GetPlayerMaxEnergy() const { return GetPlayerMaxEnergy(PlayerBaseData->PlayerLevel); }

int NetworkPlayerManager::GetPlayerMaxEnergy(int level) { return Config().GetMaxEnergy(level); }

int NetworkPlayerManager::GetPlayerBuyEnergyCountMax() { return Count(EnergyPrices()); }

// Throws once the prices run out, so compare with GetPlayerBuyEnergyCountMax first, as
// CheckBuyEnergy does.
int NetworkPlayerManager::GetPlayerBuyEnergyCost(int purchasesToday) { return EnergyPrices().at(purchasesToday); }

int NetworkPlayerManager::GetPlayerBuyEnergyAdd() {
  return Truncate(Config().ConfigurationDict.At(Tunable::kEnergyPurchase)->Ids);
}

bool NetworkPlayerManager::CheckBuyEnergy(Action done) {
  const int purchases = ParseInt(GetFindOneEventData(OneEventId::kEnergyPurchases)->EventStr);
  NoticeAction offer;
  if (const ItemRecord item = GetPlayerItemDataById(kEnergyItemId); item && item->itemNum > 0) {
    const Row<cfg::Item> row = Config().ItemDict.At(kEnergyItemId);
    // The amount is the second piece of Ids: "1:60" would offer 60.
    offer.centent = fmt::format("是否使用{}获得{}点体力?", row->Name, Split(row->Ids, ':').at(1));
    // Keeps the uid, not the record, which may be replaced while the dialog is open.
    offer.yes = Action(this, [this, uid = item->id, done] { UseEnergyItem(uid, done); });
  } else if (purchases < GetPlayerBuyEnergyCountMax()) {
    const int gain = GetPlayerBuyEnergyAdd();
    const int price = GetPlayerBuyEnergyCost(purchases);
    offer.centent = fmt::format("是否花费{}钻石购买{}点体力?", price, gain);
    offer.yes = Action(this, [this, gain, price, done] { BuyEnergy(gain, price, done); });
  } else {
    ShowTipByKey("Energy_Error");
    return false;
  }
  ShowDialog(offer);
  return true;
}

Task<> NetworkPlayerManager::UseEnergyItem(int64_t uid, Action done) {
  if (!co_await requests->UseOneItem(uid)) co_return;
  ShowTip("使用成功");
  done();
}

Task<> NetworkPlayerManager::BuyEnergy(int gain, int price, Action done) {
  if (!co_await requests->BuyEnergy(gain, price)) co_return;
  // Fetched after the wait, since an answer may have replaced the record meanwhile. The count goes
  // up only after the server has accepted, for example from "2" to "3".
  const Shared<PlayerOneEventData> purchases = GetFindOneEventData(OneEventId::kEnergyPurchases);
  purchases->EventStr = std::to_string(ParseInt(purchases->EventStr) + 1);
  SingerUpDatePlayerOneEventServerDict({purchases});
  done();
}

}  // namespace gw
