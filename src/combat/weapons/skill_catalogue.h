#pragma once

class Node;

// Puts one object of every skill class that a perk can set up under a hero's skill node, each with the perk type it
// serves, switched off until that perk is taken.
void AddHeroSkills(Node& skills);
