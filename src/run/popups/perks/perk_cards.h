#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "rules/field/state/run_progress.h"

class ItemPerk;

namespace PerkUtils {

// Card i shows perk i, popping in 0.05 s after the one before; cards beyond the perks hide, and perks beyond the
// cards are not shown.
void ShowPerks(const std::vector<Ref<ItemPerk>>& cards, const PerkList& perks, bool canClickItemPerk,
               const Action<ItemPerk&>& onClick, const Action<ItemPerk&>& onApply, bool showTitle);

}  // namespace PerkUtils
