#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

// What buffs, skills and bullets all need.
namespace gw {

class StatusC;

// The units whose colliders reach into a sphere, corpses included.
std::vector<Ref<StatusC>> UnitsWithin(Vec3 center, float radius);

// The tables write "" or "0" for an address or a list that is not there.
inline bool IsSet(const std::string& cell) { return !cell.empty() && cell != "0"; }
// The ids of a cell, joined by "|".
std::vector<int> IdsOf(const std::string& cell);

// A copy of `original` that is removed after `seconds`; none without an original.
Ref<Node> ShowFor(const Ref<Node>& original, const Placement& placement, float seconds);
// The same for a template that has yet to load.
Task<> LoadAndShowFor(std::string address, Vec3 position, float seconds);
// A copy below `parent`, at that local position.
Ref<Node> Attach(const Node& original, Ref<Node> parent, Vec3 localPosition = {});

// Adds `share` to the scale on every axis, away from zero for a mirrored effect.
void Enlarge(Node& effect, float share);

// A skill's damage or heal, by its IsEffectByWisdom; none for a skill that scales with no stat.
struct SkillValue {
  int amount = 0;
  bool isMagic = false;
};
std::optional<SkillValue> ValueOfSkill(const StatusC& caster, int isEffectByWisdom, int skillGroupId);

}  // namespace gw
