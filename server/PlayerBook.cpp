// The skill book and the troops. Both are drawn on the client; the server keeps what the draws and awards left.

#include "config/Award.h"
#include "config/CardDraws.h"
#include "config/SkillConversion.h"
#include "server/Player.h"

namespace gw::server {
namespace {

int TopLevel(const ConfigManager& tables, int skillId) { return Count(tables.GetSkillIDList(skillId)); }

}  // namespace

pb::PlayerSkillData* Player::FindSkill(int skillId) {
  const auto skill = std::ranges::find(account.skillBook, skillId, &pb::PlayerSkillData::skillId);
  return skill != account.skillBook.end() ? &*skill : nullptr;
}

pb::PlayerBuduiData* Player::FindTroop(int troopId) {
  const auto troop = std::ranges::find(account.troops, troopId, &pb::PlayerBuduiData::buduiId);
  return troop != account.troops.end() ? &*troop : nullptr;
}

int Player::LearnSkill(int skillId) {
  const Row<cfg::Skills> first = tables.SkillDict.Find(skillId);
  Require(first && first->Level == 1 && SkillConversion::IsTaught(first->Quality), "技能不存在");
  pb::PlayerSkillData* skill = FindSkill(skillId);
  if (!skill) skill = &account.skillBook.emplace_back(pb::PlayerSkillData{.skillId = skillId});
  const int top = TopLevel(tables, skillId);
  if (skill->level >= top) return SkillConversion::Refund(first->Quality);
  ++skill->level;
  return 0;
}

// The client credits the converted cards with a request of its own after the draw, which may take only this much.
void Player::LearnDrawnSkills(const std::vector<int>& cards) {
  Require(Count(cards) == kCardsInDraw, "抽卡结果无效");
  int refund = 0;
  for (const int skillId : cards) refund += LearnSkill(skillId);
  if (refund > 0) NoteDone(kSkillPointRefundOwed, Lasts::Forever, refund);
}

void Player::RecruitTroop(int troopId) {
  if (pb::PlayerBuduiData* troop = FindTroop(troopId)) {
    troop->buduiNum = Truncate(static_cast<double>(troop->buduiNum) + 1);
    return;
  }
  account.troops.push_back({.buduiId = troopId, .buduiLevel = 1});
}

void Player::GrantToBook(std::string_view awards) {
  for (const auto& [type, id, count] : ParseAwards(awards)) {
    Require(count >= 0, "数量无效");
    if (type == AwardType::Skill && tables.SkillDict.Find(id)) {
      pb::PlayerSkillData* skill = FindSkill(id);
      if (!skill) skill = &account.skillBook.emplace_back(pb::PlayerSkillData{.skillId = id});
      skill->level = std::min(count, TopLevel(tables, id));
    } else if (type == AwardType::Troop && tables.GetCreature(id)) {
      // As the client counts them: the first of a new troop recruits it, the rest are copies.
      pb::PlayerBuduiData* troop = FindTroop(id);
      if (!troop)
        troop = &account.troops.emplace_back(pb::PlayerBuduiData{.buduiId = id, .buduiLevel = 1, .buduiNum = -1});
      troop->buduiNum = std::max(0, Truncate(static_cast<double>(troop->buduiNum) + count));
    }
  }
}

}  // namespace gw::server
