/*
 * Copies the player's data between the client's form and the protocol's. Two templates list every
 * shared field once, and a small function passed to them decides the direction, so loading and
 * sending cannot drift apart. A field added to both structs must be added to one of the lists, or
 * it is silently left out both ways. EquipGoin, ExpGoin and skillPoint are not listed; a login
 * sets skillPoint separately.
 */
#include "player/PlayerBaseData.h"

namespace gw {
namespace {

// Hands `visit` each field with its counterpart in the protocol.
void PairFields(auto& base, auto& record, auto visit) {
  // The client's field always goes first and the record's second, as both visitors rely on that
  // order. With PlayerLevel 12 here and playerLevel 15 in the record, taking leaves 15 on both
  // sides and giving leaves 12.
  visit(base.nickName, record.nickName);
  visit(base.userid, record.userid);
  visit(base.PlayerLevel, record.playerLevel);
  visit(base.PlayerExp, record.playerExp);
  visit(base.portrait, record.portrait);
  visit(base.money, record.money);
  visit(base.crystal, record.crystal);
  visit(base.energy, record.energy);
  visit(base.SuiChong, record.suiChong);
  visit(base.pveMaxLevel, record.pveMaxLevel);
  visit(base.BattleMoneyMaxLevel, record.battleMoneyMaxLevel);
  visit(base.BattleSkillMaxLevel, record.battleSkillMaxLevel);
  visit(base.BattleExpMaxLevel, record.battleExpMaxLevel);
  visit(base.BattleEquipMaxLevel, record.battleEquipMaxLevel);
  visit(base.WujinShouhuMaxLevel, record.wujinShouhuMaxLevel);
  visit(base.WujinPataMaxLevel, record.wujinPataMaxLevel);
  visit(base.TotalRenMinBi, record.totalRenMinBi);
  visit(base.CallTotalNums, record.callTotalNums);
  visit(base.EnergyTime, record.energyTime);
  visit(base.PlayerTech, record.playerTech);
  visit(base.CopyDiff, record.copyDiff);
  visit(base.CopyTimes, record.copyTimes);
  visit(base.Towers, record.towers);
  visit(base.ExchangeCode, record.exchangeCode);
  visit(base.GuideStep, record.guideStep);
  visit(base.PayFunds1, record.payFunds1);
  visit(base.PayFunds2, record.payFunds2);
  visit(base.PayFunds3, record.payFunds3);
}

// The second half of the list. Each copy has to call both templates, since neither calls the
// other.
void PairOfferAndEventFields(auto& base, auto& record, auto visit) {
  visit(base.PayMonthCard1, record.payMonthCard1);
  visit(base.PayMonthCard2, record.payMonthCard2);
  visit(base.PayFirst1, record.payFirst1);
  visit(base.PayFirst2, record.payFirst2);
  visit(base.PayFirst3, record.payFirst3);
  visit(base.PayCrystal, record.payCrystal);
  visit(base.LoginDays, record.loginDays);
  visit(base.SevenTaskPoints, record.sevenTaskPoints);
  visit(base.SevenTaskDetails, record.sevenTaskDetails);
  visit(base.SevenTaskGifts, record.sevenTaskGifts);
  visit(base.SevenTaskOutTime, record.sevenTaskOutTime);
  visit(base.EndlessTowerBuff, record.endlessTowerBuff);
  visit(base.EndlessTowerCount, record.endlessTowerCount);
  visit(base.EndlessTowerLevel, record.endlessTowerLevel);
  visit(base.EndlessTowerGetAwardLevel, record.endlessTowerGetAwardLevel);
  visit(base.HookTime, record.hookTime);
  visit(base.HookAwardStr, record.hookAwardStr);
  visit(base.ArenaCount, record.arenaCount);
  visit(base.ArenaBuyCount, record.arenaBuyCount);
  visit(base.BossCount, record.bossCount);
  visit(base.BossGetAwardLevel, record.bossGetAwardLevel);
  visit(base.PaySupportGift, record.paySupportGift);
  visit(base.OrderDetails, record.orderDetails);
  visit(base.OrderTaskDetails, record.orderTaskDetails);
  visit(base.OrderGiftDetails, record.orderGiftDetails);
  visit(base.OrderOutTime, record.orderOutTime);
  visit(base.PveAward, record.pveAward);
  visit(base.ResetOrder, record.resetOrder);
  visit(base.PayLimitGift, record.payLimitGift);
  // The elements are protocol structs already, so the list is copied without conversion.
  visit(base.LimitGift, record.limitGift);
}

}  // namespace

void PlayerBaseData::CopyFrom(const pb::PlayerBaseDataServer& record) {
  // Plain assignment replaces lists and texts whole, so an empty list in the record clears the
  // client's.
  const auto take = [](auto& mine, const auto& theirs) { mine = theirs; };
  PairFields(*this, record, take);
  PairOfferAndEventFields(*this, record, take);
}

void PlayerBaseData::CopyFromLogin(const pb::PlayerBaseDataServer& record) {
  CopyFrom(record);
  skillPoint = record.skillPoint;
}

// The record starts out fresh and skillPoint is not filled in, so it does not carry the client's
// balance.
pb::PlayerBaseDataServer PlayerBaseData::ToServer() const {
  pb::PlayerBaseDataServer record;
  // The reverse of the visitor in CopyFrom: the first argument is only read, which lets this const
  // method pass itself.
  const auto give = [](const auto& mine, auto& theirs) { theirs = mine; };
  PairFields(*this, record, give);
  PairOfferAndEventFields(*this, record, give);
  return record;
}

PlayerOneEventData PlayerOneEventData::From(const pb::PlayerOneEventDataServer& record) {
  // The values are matched by position to EventStr, OneEventId and Extend. Two of these are ints,
  // so reordering the members would swap them without a compile error.
  return {record.eventStr, record.oneEventId, record.extend};
}

pb::PlayerOneEventDataServer PlayerOneEventData::ToServer() const {
  return {.eventStr = EventStr, .oneEventId = OneEventId, .extend = Extend};
}

}  // namespace gw
