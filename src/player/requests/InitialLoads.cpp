/*
 * Connects the mirror with the request helpers in both directions. LoadInitialData starts the
 * requests whose answers fill the mirror, and ServerRequests lets the mirror send requests through
 * an interface, without knowing the helpers.
 */
#include "player/requests/InitialLoads.h"

#include "net/HttpPostHelper.h"
#include "player/MirrorRequests.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/HighPlayerHelper.h"
#include "player/requests/OneEventHelper.h"
#include "player/requests/PlayerBaseHelper.h"
#include "player/requests/PlayerFormationHelper.h"
#include "player/requests/PlayerHeroHelper.h"
#include "player/requests/PlayerItemHelper.h"
#include "player/requests/PlayerMailHelper.h"
#include "player/requests/PlayerRechageHelper.h"
#include "player/requests/PlayerShopHelper.h"
#include "player/requests/PlayerSoldierTechHelper.h"
#include "player/requests/PlayerTechHelper.h"
#include "player/requests/WujinpataHelper.h"
#include "proto/Rankings.pb.h"

namespace gw {
namespace {

// Each method forwards to one helper. The void ones drop the helper's task, so the mirror does not
// learn whether the request succeeded; UseOneItem and BuyEnergy hand the task back.
class ServerRequests final : public MirrorRequests {
 public:
  void SaveOneEvents(std::vector<pb::PlayerOneEventDataServer> records) override {
    OneEventHelper::OnUpdateOneEventAsync(std::move(records));
  }
  void ReportGuardResult(const pb::HighPlayerData& entry) override { HighPlayerHelper::OnUpdateHighPlayerAsync(entry); }
  void ReportTowerResult(const pb::HighPlayerData& entry) override { WujinpataHelper::OnUpdateHighPlayerAsync(entry); }
  void ReadRechargeDeliveries() override { PlayerRechageHelper::OnGetChangeListAsync(); }
  void ReportGameInfo() override { HttpPostHelper::PushGameInfo(); }
  Task<bool> UseOneItem(int64_t uid) override { return PlayerItemHelper::OnUseItemAsync(uid, 1); }
  Task<bool> BuyEnergy(int gain, int price) override {
    // The gain travels in the awardId field and the price in oherID.
    return PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::BuyEnery, gain, price);
  }
};

}  // namespace

// No load is awaited here, so none may count on the answer of an earlier one.
void LoadInitialData() {
  PlayerHeroHelper::OnGetHeroListAsync(Load::Initial);
  PlayerHeroHelper::OnGetHeroPreListAsync(Load::Initial);
  PlayerItemHelper::OnGetItemListAsync();
  PlayerFormationHelper::OnGetFormationAsync();
  PlayerMailHelper::OnGetMailListAsync(Load::Initial);
  PlayerSoldierTechHelper::OnGetSoldierTechDataAsync();
  PlayerTechHelper::OnGetTechAsync();
  PlayerShopHelper::OnGetShopItemListAsync();
  PlayerBaseHelper::OnGetServerConfigAsync();
}

// The mirror takes ownership of the request object.
void ConnectMirrorToServer() { Mirror().SetRequests(std::make_unique<ServerRequests>()); }

}  // namespace gw
