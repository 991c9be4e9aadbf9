#pragma once

#include <string_view>

class HeroController;

// An evolved weapon shows its own picture in both of the hero's weapon slots: the in-hand one where it is drawn, else
// the plain one, else the default weapon.
void HoldEvolvedWeapon(HeroController& hero, std::string_view inHand, std::string_view plain);
