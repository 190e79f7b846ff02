/*
 * Computes the stats, skills and power of a hero, and the bonuses of research, from a HeroSheet
 * and the table rows. HeroStats joins HeroBaseStats, the star bonuses and EquipmentStats, and
 * Power sums the hero's stats, items, skills and soldiers into one number. Soldier research takes
 * two steps: SoldierResearchBonuses adds it up, and the caller hands the result to SoldierStats or
 * Power. No state is kept between calls; the formulas share only the ConfigManager, whose tables
 * must be loaded first.
 */
#include "config/StatFormulas.h"

#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

using cfg::Career;
using cfg::CareerLv;
using cfg::Creature;
using cfg::EquipAdd;
using enum PropType;

// Where each of the six base stats is found, in the order of the growth factors.
struct BaseStat {
  PropType kind;
  // Empty for a stat that no percentage raises, which here is Dex; HeroStats then skips the
  // multiplication.
  std::optional<PropType> percentage;
  int Creature::* base;
  float Creature::* growth;
  int Career::* career;
  int CareerLv::* rank;
  int CareerLv::* proficiency;
  float EquipAdd::* perEquipmentLevel;
};
// The position in this array is also the index into GrowthFactors' result, so reordering the rows
// would give stats the wrong factor.
constexpr std::array<BaseStat, 6> kBaseStats = {{
    {Hp, HpPer, &Creature::HP, &Creature::UpHP, &Career::HP, &CareerLv::Hp1, &CareerLv::Hp2, &EquipAdd::Hp},
    {Atk, AtkPer, &Creature::Atk, &Creature::UpAtk, &Career::Atk, &CareerLv::Atk1, &CareerLv::Atk2, &EquipAdd::Atk},
    {Def, DefPer, &Creature::Def, &Creature::UpDef, &Career::Def, &CareerLv::Def1, &CareerLv::Def2, &EquipAdd::Pdef},
    {Ap, ApPer, &Creature::Ap, &Creature::UpAp, &Career::Ap, &CareerLv::Ap1, &CareerLv::Ap2, &EquipAdd::Apk},
    {MDef, MDefPer, &Creature::Mdef, &Creature::UpMdef, &Career::Mdef, &CareerLv::Mdef1, &CareerLv::Mdef2,
     &EquipAdd::Mdef},
    {Dex, {}, &Creature::Dex, &Creature::UpDex, &Career::Dex, &CareerLv::Dex1, &CareerLv::Dex2, &EquipAdd::Tec},
}};

struct SoldierStat {
  PropType kind;
  PropType percentage;
  int Creature::* base;
};
constexpr std::array<SoldierStat, 5> kSoldierStats = {{
    {TroopsHp, TroopsHpPer, &Creature::HP},
    {TroopsAtk, TroopsAtkPer, &Creature::Atk},
    {TroopsDef, TroopsDefPer, &Creature::Def},
    {TroopsAp, TroopsApPer, &Creature::Ap},
    {TroopsMDef, TroopsMDefPer, &Creature::Mdef},
}};

// Percentage stats are in thousandths: 150 raises a value by 15 percent.
constexpr float kPerMille = 1000;
constexpr float kHpPowerWeight = 5;
constexpr float kSoldierPowerWeight = 1.1f;

PropType ParseKind(std::string_view text) { return static_cast<PropType>(ParseInt(text)); }

HeroSheet::Job CurrentJob(const HeroSheet& hero) {
  if (!hero.currentJob) throw std::invalid_argument(fmt::format("hero {} has no job", hero.heroId));
  return *hero.currentJob;
}

// The four rows that the hero formulas start from. A lookup may leave a row empty, so HeroStats
// asks Complete() before it uses them; a hero without a current job throws already during
// construction.
struct HeroRows {
  Row<Creature> creature;
  Row<Career> career;
  Row<CareerLv> rank;
  Row<cfg::HeroStar> star;

  HeroRows(const ConfigManager& config, const HeroSheet& hero)
      : creature(config.GetCreature(hero.heroId)),
        career(config.GetCareer(CurrentJob(hero).jobId)),
        rank(config.GetCareerLv(CurrentJob(hero).jobId, CurrentJob(hero).rank)),
        star(config.GetHeroStarStage(hero.heroId, hero.star, hero.starStage)) {}
  bool Complete() const { return creature && career && rank && star; }
};

struct EnchantLine {
  int enchantId;
  PropType kind;
  float amount;
};

// Entries are split at ";", and one without exactly four fields is skipped. "12:3:40:2" becomes
// enchantment 12, stat kind 3, amount 40.
std::vector<EnchantLine> EnchantLines(const HeroSheet::Equipment& piece) {
  std::vector<EnchantLine> lines;
  for (const std::string& entry : Split(piece.encInfo, ';')) {
    const std::vector<std::string> fields = Split(entry, ':');
    if (fields.size() != 4) continue;
    ParseInt(fields[3]);  // the line's grade, which adds nothing, must still be a number
    lines.push_back({ParseInt(fields[0]), ParseKind(fields[1]), ParseFloat(fields[2])});
  }
  return lines;
}

// The bonuses that the counted enchantments reach, each split at ":": two fields are a stat, one is a skill.
std::vector<std::vector<std::string>> SetBonuses(const ConfigManager& config, const std::vector<int>& enchantIds) {
  std::vector<std::vector<std::string>> bonuses;
  for (auto id = enchantIds.begin(); id != enchantIds.end(); ++id) {
    // Only the first occurrence of an id goes on, so a set is granted once however often it was
    // counted: for {7, 7, 9}, id 7 is handled once with a count of 2.
    if (std::ranges::find(enchantIds, *id) != id) continue;
    const auto count = std::ranges::count(enchantIds, *id);
    const Row<cfg::EquipEnchant> set = config.EquipEnchantDict.At(*id);
    // The two thresholds are tested independently, so a count that reaches both grants both
    // bonuses.
    if (count >= set->Condition1) bonuses.push_back(Split(set->Setattribute1, ':'));
    if (count >= set->Condition2) bonuses.push_back(Split(set->Setattribute2, ':'));
  }
  return bonuses;
}

}  // namespace

// The text is "position|factor" parts joined by "#", with positions from 1 to 6. A stat that is
// not named keeps the factor 1, and a position named twice takes the last one: "1|1.2#4|1.1"
// scales Hp by 1.2 and Ap by 1.1. A part with fewer than two fields gets position 0 and so throws
// too.
std::array<float, 6> StatFormulas::GrowthFactors(std::string_view text) {
  std::array<float, 6> factors = {1, 1, 1, 1, 1, 1};
  for (const std::string& part : Split(text, '#')) {
    const std::vector<std::string> fields = Split(part, '|');
    const int position = fields.size() >= 2 ? ParseInt(fields[0]) : 0;
    if (position < 1 || position > 6) throw std::invalid_argument(fmt::format("malformed growth factors \"{}\"", text));
    factors[position - 1] = ParseFloat(fields[1]);
  }
  return factors;
}

// The separators are the reverse of those in other lists: ":" stands between bonuses and "|"
// inside one. Parts without exactly two fields are skipped. Percentage kinds land in `stats` as
// well, where HeroStats picks them up.
void StatFormulas::AddStarBonuses(std::string_view text, PropDic& stats) {
  for (const std::string& part : Split(text, ':')) {
    const std::vector<std::string> fields = Split(part, '|');
    if (fields.size() == 2) stats[ParseKind(fields[0])] += ParseFloat(fields[1]);
  }
}

PropDic StatFormulas::Proficiency(const HeroSheet& hero) const {
  PropDic stats;
  for (const HeroSheet::Job& job : hero.jobs) {
    for (const Row<CareerLv> rank : config.GetCareerLvGroup(job.jobId)) {
      // Every job the hero has counts, not just the current one, and each adds all its ranks up to
      // the one reached: a job at rank 3 adds the rows with Type1 of 1, 2 and 3 whose
      // UnlockProficiency is not 0.
      if (rank->Type1 > job.rank || rank->UnlockProficiency == 0) continue;
      for (const BaseStat& stat : kBaseStats) stats[stat.kind] += static_cast<float>((*rank).*stat.proficiency);
    }
  }
  return stats;
}

PropDic StatFormulas::HeroBaseStats(const HeroSheet& hero) const {
  PropDic stats;
  if (hero.heroId == 0) return stats;
  const HeroRows rows(config, hero);
  const PropDic proficiency = Proficiency(hero);
  const std::array<float, 6> factors = GrowthFactors(rows.star->PowerLimit);
  for (size_t i = 0; i < kBaseStats.size(); ++i) {
    const BaseStat& stat = kBaseStats[i];
    // Only the growth part scales with factor and level. Growth 2.5, factor 1.2 and level 10 give
    // 30, to which the fixed amounts of creature, career, rank and proficiency are added.
    float value = (*rows.creature).*stat.growth * factors[i] * static_cast<float>(hero.level);
    value += static_cast<float>((*rows.creature).*stat.base);
    value += static_cast<float>((*rows.career).*stat.career);
    value += static_cast<float>((*rows.rank).*stat.rank);
    stats[stat.kind] = value + proficiency[stat.kind];
  }
  return stats;
}

PropDic StatFormulas::HeroStats(const HeroSheet& hero) const {
  if (hero.heroId == 0) return {};
  const HeroRows rows(config, hero);
  // Has to come before HeroBaseStats, which uses the rows without asking whether they exist.
  if (!rows.Complete()) return {};
  const PropDic equipment = EquipmentStats(hero);
  PropDic stats = HeroBaseStats(hero);
  // Must run before the loop below, which reads the percentages that it puts into `stats`.
  AddStarBonuses(rows.star->AllUp, stats);
  for (const BaseStat& stat : kBaseStats) {
    if (stat.percentage) {
      // The percentages of stars and equipment are added together, not multiplied, and raise only
      // the hero's own value; the flat amount of the equipment follows unscaled. 200 with 100 from
      // stars and 50 from equipment becomes 230, and 30 from equipment makes it 260.
      stats[stat.kind] *= (stats[*stat.percentage] / kPerMille + 1) + equipment[*stat.percentage] / kPerMille;
    }
    stats[stat.kind] += equipment[stat.kind];
  }
  return stats;
}

PropDic StatFormulas::EquipmentStats(const HeroSheet& hero) const {
  PropDic stats;
  if (hero.heroId == 0) return stats;
  const Row<Career> career = config.GetCareer(CurrentJob(hero).jobId);
  std::vector<int> enchantIds;
  for (const HeroSheet::Equipment& piece : hero.equipment) {
    const Row<cfg::Item> item = config.GetItemDataByID(piece.itemId);
    // A piece whose item is not in the tables adds nothing, and its enchantments do not count
    // towards a set.
    if (!item) continue;
    const EquipAdd& perLevel = *config.GetEquipAddByQualityAndType(item->Quality, item->Type2, career->Type);
    for (const BaseStat& stat : kBaseStats) {
      stats[stat.kind] += perLevel.*stat.perEquipmentLevel * static_cast<float>(piece.level);
    }
    const std::vector<EnchantLine> lines = EnchantLines(piece);
    for (const EnchantLine& line : lines) stats[line.kind] += line.amount;
    // For a set's stats a piece counts once; for its skills every line counts.
    if (!lines.empty()) enchantIds.push_back(lines.front().enchantId);
  }
  for (const std::vector<std::string>& bonus : SetBonuses(config, enchantIds)) {
    // A bonus that is not a pair is a skill, which EquipmentSkills collects.
    if (bonus.size() == 2) stats[ParseKind(bonus[0])] += static_cast<float>(ParseInt(bonus[1]));
  }
  return stats;
}

std::vector<int> StatFormulas::EquipmentSkills(const HeroSheet& hero) const {
  std::vector<int> skills;
  std::vector<int> enchantIds;
  for (const HeroSheet::Equipment& piece : hero.equipment) {
    if (!config.GetItemDataByID(piece.itemId)) continue;
    // Two lines of enchantment 7 on one piece count as 2 here, but as 1 in EquipmentStats when
    // they come first.
    for (const EnchantLine& line : EnchantLines(piece)) enchantIds.push_back(line.enchantId);
    const int skillId = config.GetEquipSkillOfItem(piece.itemId, piece.level).skillId;
    if (skillId != 0) skills.push_back(skillId);
  }
  for (const std::vector<std::string>& bonus : SetBonuses(config, enchantIds)) {
    // Joining the fields again makes ParseInt see the whole text, not just its first field.
    if (bonus.size() != 2) skills.push_back(ParseInt(Join(bonus, ":")));
  }
  return skills;
}

float StatFormulas::Power(const HeroSheet& hero, const StatBonuses& soldierResearch) const {
  if (hero.heroId == 0) return 0;
  const PropDic stats = HeroStats(hero);
  // Dex is doubled before it is added; regrouping the sum could change the rounding of the floats.
  // MDef has no part in this sum, though TroopsMDef counts among the soldiers below.
  const float own = stats[Hp] * kHpPowerWeight + stats[Atk] + stats[Def] + stats[Ap] + (stats[Dex] + stats[Dex]);
  float equipment = 0;
  for (const HeroSheet::Equipment& piece : hero.equipment) {
    if (const auto item = config.GetItemDataByID(piece.itemId)) equipment += static_cast<float>(item->Fighting);
  }
  float skills = 0;
  for (const int id : hero.skills) {
    if (const auto skill = config.GetSkill(id); id != 0 && skill) skills += static_cast<float>(skill->Fighting);
  }
  const PropDic soldier = SoldierStats(hero.soldierId, soldierResearch);
  const float soldiers = soldier[TroopsHp] + soldier[TroopsAtk] + soldier[TroopsDef] + soldier[TroopsMDef];
  return own + equipment + skills + soldiers * kSoldierPowerWeight;
}

// Sums the effects of all researched rows by kind. Entries at level 0 or below, without a row or
// without effects are passed over, so unresearched nodes may stay in the input.
StatBonuses StatFormulas::SoldierResearchBonuses(std::span<const ResearchLevel> research) const {
  StatBonuses bonuses;
  for (const auto [id, level] : research) {
    const Row<cfg::SoldierAdd> row = config.GetOneSoldierConfigDataByIDAndLv(id, level);
    if (level <= 0 || !row || SplitUtil::IsNone(row->Effcet)) continue;
    for (const std::string& effect : Split(row->Effcet, '|')) {
      const std::vector<std::string> fields = Split(effect, ':');
      if (fields.size() < 2) throw std::invalid_argument(fmt::format("malformed effects \"{}\"", row->Effcet));
      const PropType kind = ParseKind(fields[0]);
      const float value = ParseFloat(fields[1]);
      const auto known = std::ranges::find(bonuses, kind, &StatBonuses::value_type::first);
      if (known != bonuses.end()) {
        // A value of zero or less never opens a kind but does change one already there, so order
        // matters: 5 then -2 leaves 3, while -2 then 5 leaves 5.
        known->second += value;
      } else if (value > 0) {
        bonuses.emplace_back(kind, value);
      }
    }
  }
  return bonuses;
}

// Throws for a soldier id without a creature row. Percentages from research are only stored under
// their own kinds here; SoldierStats applies them.
PropDic StatFormulas::SoldierBaseStats(int soldierId, const StatBonuses& soldierResearch) const {
  const Creature& soldier = *config.allBaseCreatureDataDict.At(soldierId);
  PropDic stats;
  for (const SoldierStat& stat : kSoldierStats) stats[stat.kind] = static_cast<float>(soldier.*stat.base);
  for (const auto& [kind, value] : soldierResearch) stats.AddOrInsert(kind, value);
  return stats;
}

PropDic StatFormulas::SoldierStats(int soldierId, const StatBonuses& soldierResearch) const {
  PropDic stats = SoldierBaseStats(soldierId, soldierResearch);
  // Research is already included, so a percentage raises its flat amounts too: base 100 plus 20,
  // with 100 thousandths, gives 132.
  for (const SoldierStat& stat : kSoldierStats) stats[stat.kind] *= stats[stat.percentage] / kPerMille + 1;
  return stats;
}

TechPropDic StatFormulas::ResearchBonuses(FightType fightType, std::span<const ResearchLevel> research) const {
  TechPropDic bonuses;
  // Other kinds of fight get no research bonuses, and their entries are not even checked.
  if (fightType != FightType::Dungeons) return bonuses;
  for (const auto [id, level] : research) {
    const Row<cfg::Science> science = config.GetSciences(id);
    const std::vector<std::string> values = Split(science->Value, ':');
    // Levels count from 1 and pick one value instead of summing: level 2 of "5:10:15" is 10.
    // Unlike in SoldierResearchBonuses, level 0 is an error here.
    if (level < 1 || level > std::ssize(values)) {
      throw std::out_of_range(fmt::format("research {} has no level {}", id, level));
    }
    float value = ParseFloat(values[level - 1]);
    // These effects are written in percent and used as fractions, so 10 becomes 0.1.
    if (config.IsPerScienceatt(science->Effecttype)) value /= 100;
    bonuses.AddOrInsert(static_cast<SciAttType>(science->Effecttype), value);
  }
  return bonuses;
}

}  // namespace gw
