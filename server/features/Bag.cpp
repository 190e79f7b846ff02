// Using and decomposing what is in the bag.
#include "config/Award.h"
#include "config/EquipRules.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// Item::Used.
enum Use { GivesAll = 1, GivesEnergy, GivesChoice, GivesRandom };

// Gives the entry's row.
const cfg::Item& TakeOut(pb::PlayerItemData& entry, int count, const ConfigManager& tables) {
  // A negative count would add to the entry when subtracted, so it is refused along with zero.
  Require(count > 0 && count <= entry.itemNum, "道具不足");
  entry.itemNum -= count;
  return *tables.GetItemDataByID(entry.itemid);
}

// How often each of the item's contents is given.
std::vector<int> TimesGiven(Player& player, const cfg::Item& item, const std::vector<Award>& contents,
                            const pb::C2G_UseItem& request) {
  const bool givesOne = item.Used == GivesChoice || item.Used == GivesRandom;
  // Using 3 of an item that gives all its contents gives each of them 3 times; the kinds that give
  // one start at 0 and are counted below.
  std::vector<int> times(contents.size(), givesOne ? 0 : request.itemNum);
  // One roll for each item used, so the counts add up to itemNum and one content may come up
  // repeatedly.
  for (int i = 0; item.Used == GivesRandom && i < request.itemNum; ++i)
    ++times.at(player.Roll(0, static_cast<int>(times.size()) - 1));
  if (item.Used != GivesChoice) return times;

  int left = request.itemNum;
  for (const pb::NormalItem& pick : request.selectItems) {
    const auto chosen = std::ranges::find(contents, pick.itemId, &Award::id);
    // Checking against left lets picks of one id repeat without passing the number used: of 5
    // items, picks of 2 and 3 pass, but 2 and 4 do not.
    Require(chosen != contents.end() && pick.itemNum > 0 && pick.itemNum <= left, "选择的道具有误");
    times[chosen - contents.begin()] += pick.itemNum;
    left -= pick.itemNum;
  }
  Require(left == 0, "请选满可选的数量");
  return times;
}

pb::G2C_UseItem UseItem(Player& player, const pb::C2G_UseItem& request) {
  // The items are taken before the checks below, which relies on a Refusal undoing everything the
  // request changed.
  const cfg::Item& item = TakeOut(player.Item(request.itemId), request.itemNum, player.tables);
  Require(item.Used != 0, "该道具无法使用");
  Require(player.base.playerLevel >= item.Usedlv, "等级不足");

  // The Ids of a GivesEnergy item lacks an item id, so an Ids of 30 is parsed as 1:30.
  std::vector<Award> awards = ParseAwards(item.Used == GivesEnergy ? "1:" + item.Ids : item.Ids);
  const std::vector<int> times = TimesGiven(player, item, awards, request);
  for (size_t i = 0; i < awards.size(); ++i) awards[i].count = MultiplyCounts(awards[i].count, times[i]);
  // This has to wait until the counts are multiplied, since times is matched to awards by index.
  std::erase_if(awards, [](const Award& award) { return award.count == 0; });
  const std::string text = FormatAwards(awards);
  player.Grant(text);
  return {.awardStr = text};
}

pb::G2C_DecomposeItem Decompose(Player& player, const pb::C2G_DecomposeItem& request) {
  Require(!request.items.empty(), "未选择道具");
  for (const pb::NormalItem& chosen : request.items) {
    // An item listed twice is checked against what its first turn left, and one refusal undoes the
    // whole batch.
    pb::PlayerItemData& entry = player.Item(chosen.itemId);
    const cfg::Item& item = TakeOut(entry, chosen.itemNum, player.tables);
    if (item.Type != kEquipmentItem) {
      player.Grant(kGoldItemId, MultiplyCounts(DecomposeYield::GoldFor(item), chosen.itemNum));
      continue;
    }
    // Heroes list the id of the bag entry, not the itemid of its row.
    const auto wears = [&](const pb::PlayerHeroData& hero) { return std::ranges::count(hero.equipList, entry.id) > 0; };
    Require(std::ranges::none_of(player.account.heroes, wears), "已穿戴，无法分解");
    Require(entry.lock != 1, "装备已锁定，无法分解");
    const auto yield = DecomposeYield::OfEquipment(player.tables, item, entry.level, entry.exp);
    player.Grant(kGoldItemId, yield.gold);
    player.Grant(kEquipExpItemIds[0], yield.expItems);
  }
  return {};
}

const auto feature = Feature().Handle(UseItem).Handle(Decompose);

}  // namespace
}  // namespace gw::server
