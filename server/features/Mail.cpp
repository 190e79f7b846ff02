// Mail. The client sends whole records, of which only the time, a mail's id, is believed.

#include "config/MailState.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// Refuses an unknown id, so callers can use the iterator without a test. It is good only until the
// mail list changes.
auto FindMail(Player& player, int createtime) {
  const auto mail = std::ranges::find(player.account.mails, createtime, &pb::PlayerMailData::createtime);
  Require(mail != player.account.mails.end(), "邮件不存在");
  return mail;
}

// A mail with an empty award has nothing to take, whatever its state says, and so never blocks
// Delete.
bool HasRewardToTake(const pb::PlayerMailData& mail) {
  return MailState::HoldsReward(mail.state) && !mail.award.empty();
}

pb::G2C_UpdateMail Read(Player& player, const pb::C2G_UpdateMail& request) {
  const auto mail = FindMail(player, request.mail->createtime);
  mail->state = MailState::Opened(mail->state);
  return {};
}

pb::G2C_DelMail Delete(Player& player, const pb::C2G_DelMail& request) {
  const auto mail = FindMail(player, request.mail->createtime);
  Require(!HasRewardToTake(*mail), "请先领取附件");
  player.account.mails.erase(mail);
  return {};
}

void TakeReward(Player& player, const pb::C2G_GetAwardByConfig& request) {
  // For mails, the awardId of the general award request carries the createtime.
  const auto mail = FindMail(player, request.awardId);
  Require(HasRewardToTake(*mail), "奖励已领取");
  // Marked before the grant, so that a repeated request finds nothing to take. Grant receives its
  // own copy of the award text.
  mail->state = MailState::kRead;
  player.Grant(std::string(mail->award));
}

const auto feature = Feature().Handle(Read).Handle(Delete).HandleAward(ConfigGetAward::Mail, TakeReward);

}  // namespace
}  // namespace gw::server
