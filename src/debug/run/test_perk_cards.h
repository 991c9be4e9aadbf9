#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "rules/field/state/run_progress.h"

class ItemPerk;
class Node;

namespace PerkUtils {

// One card under `container` for each perk, whatever their number: the cards already there are reused, the surplus
// destroyed and the missing ones made from the perk card's template. Each pops in 0.05 s after the one before. The
// spin flag is kept for the callers' sake and changes nothing.
std::vector<Ref<ItemPerk>> ShowPerksTest(Node& container, const PerkList& perks, bool canClick,
                                         const Action<ItemPerk&>& onClick, const Action<ItemPerk&>& onApply,
                                         bool showTitle, bool spin);

}  // namespace PerkUtils
