#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"

// The heroes sent on patrol, whose bonuses raise every patrol reward. The list's order is the order of the cards; the
// assignment popup edits it one slot at a time, and the hero row shows it.
namespace PatrolHeroes {

// Every player patrols with three heroes; the slot pack buys more, up to the configured most.
int UsableSlots();
int MaxSlots();

// The first look at the hero row sends the starter hero out when nobody is on patrol; once, whatever the list holds.
// True when that look was the first. Saves.
bool PlaceStarterHero();
// Drops each name on patrol that is no owned hero. False without a save; saves when `updateData` and a name went.
bool CheckValidity(bool updateData);
bool IsOnPatrol(const std::string& nameCode);
// A tap on a hero in the assignment popup, which edits the slot of `current` (empty for a free slot): a hero on patrol
// comes off and the slot keeps `current`; any other takes the slot, at the end of the list. Gives the slot's hero
// afterwards. Saves and queues the upload.
std::string Assign(const std::string& current, const std::string& tapped);

GV_ENUM(CardKind, Hero, AddSlot, BuySlot);
struct Card {
    CardKind kind;
    std::string nameCode;  // of a Hero
};
// The hero row: the heroes on patrol in order, then one free slot while a usable one is left, else one pack card while
// the usable slots are fewer than the most; never more than the most.
std::vector<Card> RowCards(const std::vector<std::string>& onPatrol, int usable, int most);

}  // namespace PatrolHeroes
