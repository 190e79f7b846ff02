#pragma once

#include "config/CardDraws.h"
#include "config/Row.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIView.h"

// What the academy's and the mercenary camp's draws have in common.
namespace gw {

inline constexpr int kCardsInSpread = kCardsInDraw;

// Shows `panel` with a fresh copy of its effect and `count` blank cards, which it gives. What is `covered` stays hidden
// until the player taps the cards away, which takes a second to become possible.
std::vector<Ref<SerializableKeyObject>> SpreadCards(const Ref<SerializableKeyObject>& panel, std::string_view effectKey,
                                                    int count, std::vector<Ref<Node>> covered);

// The ids of a draw's cards, in the order drawn, as the request that pays for the draw names them.
template <typename Record>
std::vector<int> CardIds(const Rows<Record>& cards) {
  std::vector<int> ids;
  for (const auto card : cards) ids.push_back(card->ID);
  return ids;
}

// Adds one draw to the daily and the main-line tasks of that kind.
void CountDraw(int taskKind);

// Hides `panel`, and lets `button` show and hide it in turn.
void FoldOut(Button& button, const Ref<Node>& panel);
// The same for a help bubble, which a tap anywhere also puts away: its child button "Dismiss" covers the screen.
void ShowHelpOnTap(Button& button, const Ref<Node>& help);

}  // namespace gw
