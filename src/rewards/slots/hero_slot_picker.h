#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/prefab.h"

class ItemHero;
class Node;

// What every picker of a team's slot lists: the player's heroes as cards, the owned ones first, leaving out those that
// hold another slot of the team; the slot's own hero is listed and marked. The cards are made once under the grid and
// reused by every later showing, so a hero is never listed twice.
namespace HeroSlotPicker {

struct Listing {
    std::string current;                             // the slot's own hero, empty for a free slot
    std::function<bool(const std::string&)> inTeam;  // whether that hero holds a slot of the team
    std::function<void(ItemHero&)> dress;            // draws a card once it has its hero
    Action<ItemHero&> onTap;
};

// Shows the listing on `cards`, making the missing ones from `prefab`; answers the marked card, or none.
Ref<ItemHero> Show(std::vector<Ref<ItemHero>>& cards, Node& grid, const Prefab<ItemHero>& prefab,
                   const Listing& listing);

}  // namespace HeroSlotPicker
