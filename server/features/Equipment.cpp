// The workshop: locking, levelling, starring and enchanting a piece.
#include "config/EquipRules.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kEnchantLines = 3;
constexpr int kKeep = 1, kDiscard = 2;

// Gives a reference to the stored piece, so the handlers below change the player's item directly.
// Items of another type are refused here, which spares the handlers that check.
pb::PlayerItemData& Piece(Player& player, int64_t uid) {
  pb::PlayerItemData& piece = player.Item(uid);
  Require(player.tables.GetItemDataByID(piece.itemid)->Type == kEquipmentItem, "不是装备");
  return piece;
}

// The client writes the answer into its own copy.
void SparePush(Player& player, const pb::PlayerItemData& piece) { player.knownItems[piece.id] = piece; }

pb::G2C_EquipLock Lock(Player& player, const pb::C2G_EquipLock& request) {
  pb::PlayerItemData& piece = Piece(player, request.equipId);
  // A toggle: the request does not say which state it wants, so sending it twice undoes it.
  piece.lock = piece.lock == 1 ? 0 : 1;
  SparePush(player, piece);
  return {};
}

pb::G2C_EquipLvlup LevelUp(Player& player, const pb::C2G_EquipLvlup& request) {
  pb::PlayerItemData& piece = Piece(player, request.equipId);
  const cfg::Item& item = *player.tables.GetItemDataByID(piece.itemid);
  Require(std::ranges::count(kEquipExpItemIds, request.costItemId) > 0, "不是强化材料");
  const auto plan = EquipLevelUp::Plan(player.tables, item, piece.level, piece.exp, request.costItemId);
  // A plan that changes neither level nor experience means that there is nothing left to gain, and
  // must not be charged for.
  Require(plan.resultLvl != piece.level || plan.resultExp != piece.exp, "强化等级已满");
  // The costs that the client showed are compared with the server's plan and not used themselves.
  // A mismatch is refused before anything is taken.
  Require(plan.costItemNum == request.costItemNum && plan.costGoldNum == request.costGoldNum, "强化消耗已变化");
  player.Charge(plan.costItemId, plan.costItemNum);
  player.Charge(kGoldItemId, plan.costGoldNum);
  piece.level = plan.resultLvl;
  piece.exp = plan.resultExp;
  // Records the piece as it is at this moment, so it has to come after the last change to it.
  SparePush(player, piece);
  return {.resultLvl = piece.level, .resultExp = piece.exp};
}

pb::G2C_EquipStarUp StarUp(Player& player, const pb::C2G_EquipStarUp& request) {
  pb::PlayerItemData& piece = Piece(player, request.equipId);
  const cfg::EquipLv& stage =
      *player.tables.GetEquipLv(piece.level, player.tables.GetItemDataByID(piece.itemid)->Quality);
  // A stage with "0" as its `StarCast` has no star to gain. The others need their experience
  // filled exactly to the stage's `Exp`.
  Require(stage.StarCast != "0" && piece.exp == stage.Exp, "装备未强化满级无法升星");
  const StarCast cast(stage);
  player.Charge(cast.costs);
  piece.level = cast.nextLevel;
  // The next stage starts empty; experience does not carry over.
  piece.exp = 0;
  SparePush(player, piece);
  return {.resultLvl = piece.level, .resultExp = piece.exp};
}

// Three different stats of the set's `Attnum`, "kind:least:most|...".
std::string RollLines(Player& player, const cfg::EquipEnchant& set) {
  std::vector<std::string> choices = Split(set.Attnum, '|'), lines;
  // Ends early when the set offers fewer stats than there are lines.
  while (!choices.empty() && std::ssize(lines) < kEnchantLines) {
    const auto choice = choices.begin() + player.Roll(0, static_cast<int>(choices.size()) - 1);
    const std::vector<int> roll = ParseInts(*choice, ':');
    // A line reads "set:kind:value:most". Set 7 with the choice "3:10:20" and a roll of 14 gives
    // "7:3:14:20". Enchant reads the set back from the first number, so it must stay in front.
    lines.push_back(fmt::format("{}:{}:{}:{}", set.id, roll.at(0), player.Roll(roll.at(1), roll.at(2)), roll.at(2)));
    // Taking the choice out is what keeps a stat from being rolled twice. It comes last, as it
    // invalidates `choice`.
    choices.erase(choice);
  }
  return Join(lines, ";");
}

pb::G2C_EquipEnc Enchant(Player& player, const pb::C2G_EquipEnc& request) {
  pb::PlayerItemData& piece = Piece(player, request.equipId);
  const Row<cfg::EquipEnchant> grade = player.tables.GetEquipEnchantByType(request.encType);
  Require(static_cast<bool>(grade), "附魔等级不存在");
  player.Charge(grade->Consume);

  Rows<cfg::EquipEnchant> sets = player.tables.EquipEnchantDict.All();
  std::erase_if(sets, [&](auto set) { return set->Enchanttype != request.encType; });
  // The lock keeps the set of the enchantment in force, for an extra price on top of the normal
  // one. On a piece without an enchantment it is ignored and costs nothing.
  if (request.lockType == 1 && !piece.encInfo.empty()) {
    player.Charge(grade->Econsume);
    // The stored number is a row's id, while the lock goes by that row's `Enchantid`, so the row
    // is looked up first.
    const int lockedSet = player.tables.GetEquipEnchantById(ParseInt(Split(piece.encInfo, ':').front()))->Enchantid;
    std::erase_if(sets, [&](auto set) { return set->Enchantid != lockedSet; });
  }
  // A first roll has nothing to be compared with, and so holds at once.
  std::string& result = piece.encInfo.empty() ? piece.encInfo : piece.encTempInfo;
  // On a piece already enchanted this overwrites a result still waiting for an answer, and leaves
  // the one in force untouched.
  result = RollLines(player, *sets.at(player.Roll(0, static_cast<int>(sets.size()) - 1)));
  SparePush(player, piece);
  return {.encInfo = piece.encInfo, .encTempInfo = piece.encTempInfo};
}

pb::G2C_EquipEncOpt KeepOrDiscard(Player& player, const pb::C2G_EquipEncOpt& request) {
  pb::PlayerItemData& piece = Piece(player, request.equipId);
  Require(!piece.encTempInfo.empty() && (request.encOptType == kKeep || request.encOptType == kDiscard),
          "没有待确认的附魔");
  if (request.encOptType == kKeep) piece.encInfo = piece.encTempInfo;
  // Cleared after either choice, so a repeated request finds nothing pending and is refused.
  piece.encTempInfo.clear();
  SparePush(player, piece);
  return {.encInfo = piece.encInfo};
}

const auto feature = Feature()
                         .Handle(Lock)
                         .Handle(LevelUp, Pushes::BeforeAnswer)
                         .Handle(StarUp, Pushes::BeforeAnswer)
                         .Handle(Enchant)
                         .Handle(KeepOrDiscard);

}  // namespace
}  // namespace gw::server
