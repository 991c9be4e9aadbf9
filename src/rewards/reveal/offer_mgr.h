#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "rewards/reveal/open_next_action.h"

class ItemReward;
class Node;
struct ChestResultData;
struct OfferData;

// Fills a layout with reward icons: one for each entry of a bundle, or for each item that a grant gave.
namespace OfferMgr {

using ClickAction = Action<ItemReward&>;

// A new reward icon under the grid.
ItemReward& CreateRewardItem(Node& grid);
// Empties the grid, then puts in one icon for each entry of the bundle (none for no bundle).
void Show(const Shared<OfferData>& bundle, Node& grid, bool hideCount = false, ClickAction click = {});
// The same, and gives the icons in order.
std::vector<Ref<ItemReward>> ShowReturnList(const Shared<OfferData>& bundle, Node& grid, bool hideCount = false,
                                            ClickAction click = {});
// The bundle's first entry in an icon that is there already.
void ShowOneItem(const Shared<OfferData>& bundle, const Ref<ItemReward>& icon, bool animate = false);
// Empties the grid, then puts in one icon for each item of the grant, gear first. Stones, spins, skin buttons and
// mini-event tokens are not listed.
std::vector<Ref<ItemReward>> ShowChestResult(Node& grid, const ChestResultData& result, ClickAction click = {});
// Nothing follows a reveal here; the caller acts on the answer.
inline void NextShowReward(OpenNextAction) {}

}  // namespace OfferMgr
