#pragma once

#include <vector>

namespace gw {

// The kinds of stat. Tables may also name 101 to 180, 1001 to 1025 and 10001 to 10072, which Attdesc describes.
enum class PropType {
  Hp = 1,
  Atk,
  Def,
  Ap,
  Move,
  AtkRange,
  AtkCd,
  WuKang,
  DamageUp,
  MagicDamageUp,
  ApDef,
  CritAtkP,
  CirtHurt,
  HeroWuliXixue,
  ChuanTou,
  RenXing,
  MoChuang,
  Dodge,
  MingZhong,
  Fanshang,
  ZhenShang,
  TroopsHp,
  TroopsAtk,
  TroopsDef,
  HeroHpRecover,
  TroopHpRecover,
  MDef,
  Dex,
  TroopsAp,
  TroopsMDef,
  // Percentages, in per mille.
  HpPer,
  AtkPer,
  DefPer,
  ApPer,
  MDefPer,
  TroopsHpPer,
  TroopsAtkPer,
  TroopsDefPer,
  TroopsMDefPer,
  TroopsApPer,
};

// The kinds of bonus that research gives in a battle; Scienceatt describes them.
enum class SciAttType {
  SciAttType_101 = 101,
  SciAttType_102,
  SciAttType_103,
  SciAttType_104,
  SciAttType_105,
  SciAttType_106,
  SciAttType_107,
  SciAttType_108,
  SciAttType_109,
  SciAttType_110,
  SciAttType_111,
  SciAttType_112,
  SciAttType_113,
  SciAttType_114,
  SciAttType_115,
  SciAttType_116,
  SciAttType_117,
  SciAttType_118,
  SciAttType_119,
  SciAttType_120,
  SciAttType_121,
  SciAttType_122,
  SciAttType_123,
  SciAttType_124,
  SciAttType_125,
  SciAttType_126,
  SciAttType_127,
  SciAttType_128,
  SciAttType_129,
  SciAttType_130,
  SciAttType_131,
  SciAttType_132,
  SciAttType_133,
  SciAttType_134,
  SciAttType_135,
};

// Consecutive kinds, both ends included.
struct KindRange {
  int first;
  int last;
};

[[noreturn]] void ThrowUnknownStat(int kind);

// A value for every kind in `kRanges`, 0 at first. Any other kind throws, unless AddOrInsert has brought it in.
template <class Kind, KindRange... kRanges>
class StatMap {
 public:
  float operator[](Kind kind) const { return values[CheckedSlot(kind)]; }
  float& operator[](Kind kind) { return values[CheckedSlot(kind)]; }
  bool contains(Kind kind) const { return Slot(kind) >= 0; }
  bool operator==(const StatMap&) const = default;

  void AddOrInsert(Kind kind, float value) {
    if (!contains(kind)) {
      inserted.push_back(kind);
      values.push_back(0);
    }
    (*this)[kind] += value;
  }

  // Ascending, then the inserted ones.
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const KindRange range : {kRanges...}) {
      for (int kind = range.first; kind <= range.last; ++kind) kinds.push_back(static_cast<Kind>(kind));
    }
    kinds.insert(kinds.end(), inserted.begin(), inserted.end());
    return kinds;
  }

 private:
  int Slot(Kind kind) const {
    const int number = static_cast<int>(kind);
    int slot = 0;
    for (const KindRange range : {kRanges...}) {
      if (number >= range.first && number <= range.last) return slot + number - range.first;
      slot += range.last - range.first + 1;
    }
    for (const Kind other : inserted) {
      if (other == kind) return slot;
      ++slot;
    }
    return -1;
  }
  int CheckedSlot(Kind kind) const {
    const int slot = Slot(kind);
    if (slot < 0) ThrowUnknownStat(static_cast<int>(kind));
    return slot;
  }

  std::vector<float> values = std::vector<float>(((kRanges.last - kRanges.first + 1) + ...));
  std::vector<Kind> inserted;
};

using PropDic =
    StatMap<PropType, KindRange{1, 40}, KindRange{101, 180}, KindRange{1001, 1025}, KindRange{10001, 10072}>;
using TechPropDic = StatMap<SciAttType, KindRange{101, 135}>;

}  // namespace gw
