#pragma once

#include <string>

// The colour words of the merge animations: the reveal of a new item, the idle glow that follows it, and the burst of
// a merge of everything, each by the new rarity.
namespace FusionColors {

// "green", "blue", "purple", "purple_1", "purple_2", "orange", "orange_1", "orange_2" or "red".
std::string GetColorName(int rarity);
// The reveal's family: "green", "blue", "purple", "orange" or "red"; its loop is this + "_idle".
std::string IdleBase(int rarity);
// The burst of a merge of everything by the highest rarity it made: "green", "blue" or "purple" (from Epic up).
std::string Burst(int highestRarity);

}  // namespace FusionColors
