/*
 * Prices ten draws of a kind and decides whether they may go ahead. ShowCost has to run before
 * OfferDraw, because it stores the ticket count and gem price that OfferDraw compares; the panel
 * that called it last sets the price in force.
 */
#include "screens/shop/summon/CallCtrl.h"

#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "ui/Notices.h"

namespace gw {
namespace {

constexpr int kNormalCapSetting = 1008;

bool HasGems() { return Mirror().PlayerBaseData->crystal >= CallCtrl::needCysNum; }

}  // namespace

bool CallCtrl::IsNormalOpen() {
  const std::vector<int>& counts = Mirror().PlayerBaseData->CallTotalNums;
  // No entry counts as no draws. The cap itself is closed: with a cap of 50, 49 draws leave the
  // summon open and 50 end it.
  return (counts.empty() ? 0 : counts.front()) < Truncate(Config().ConfigurationDict.At(kNormalCapSetting)->Ids);
}

void CallCtrl::ShowCost(CallType kind, Image& icon, Text& label) {
  const auto summon = Config().GetCurCallTypeConfig(kind);
  const std::vector<int> ticketAndGem = ParseInts(summon->Consume, ':');
  const bool isForGems = kind == CallType::Limit;
  hadItemNum = Mirror().GetItemCount(ticketAndGem.at(0));
  // Gems pay for the whole limit summon, but elsewhere just for missing tickets: 7 tickets leave 3
  // draws to pay, and 12 give 0 instead of -2.
  const int drawsForGems = isForGems ? kDraws : std::max(kDraws - hadItemNum, 0);
  needCysNum = kind == CallType::Normal ? 0 : drawsForGems * summon->Consume1;

  const bool isShort = isForGems ? !HasGems() : hadItemNum < kDraws;
  icon.SetSprite(AtlasController::GetItemSprite(ticketAndGem.at(isForGems ? 1 : 0)));
  label.SetText(fmt::format("<color=#{}>x{}</color>", isShort ? "FF0000" : "424651", isForGems ? needCysNum : kDraws));
}

void CallCtrl::OfferDraw(Action draw) {
  // Reads the gems when it runs, so accepting the dialog checks the balance of that moment.
  const auto drawForGems = [draw] {
    if (!HasGems()) return ShowTip("钻石不足");
    draw();
  };
  if (curCallType == CallType::Limit || hadItemNum >= kDraws) return drawForGems();
  // Normal tickets can't be made up with gems, so this kind stops here.
  if (curCallType == CallType::Normal) return ShowTip("道具不足");
  ShowDialog({.centent = fmt::format("道具不足,是否花费{}钻石补齐{}张抽奖券?", needCysNum, kDraws - hadItemNum),
              .yes = drawForGems});
}

}  // namespace gw
