#pragma once

#include "engine/reflect/enum.h"

// Bosses, by the world that first shows them. A name is the boss's catalogue key and template name. The bosses of the
// worlds whose boss is a family's kin come after the first forty worlds' own, so that no stored number moves.
GV_ENUM(BossNameCode, None, act1_golem1, act1_troll1, act1_worm1, act2_bee1, act2_ghost3, act2_golem2, act3_bug3,
        act3_dragon1, act3_eyebat4, act4_bee2, act4_boar1, act4_troll2, act5_flower3, act5_flower4, act6_flower5,
        act6_troll3, act7_golem3, act7_worm2, act8_dragon3, act8_eyebat5, act9_balrog1, act9_ghost4, act10_tete1,
        act10_worm3, act11_witch1, act12_witch2, act12_ghost5, act13_troll5, act14_gaur1, act15_boar2, act16_golem4,
        act17_bee3, act18_troll6, act19_pig2, act20_dragon4, act21_ghost6, act22_starfish1, act23_wolf3, act24_snail4,
        act26_octopus3, act28_ghost7, act28_orc10, act34_bat3, act36_wolf4, act37_polar_bear1, act38_ice_merriman,
        act38_ice_troll4, act40_witch4, act25_starfish2, act27_octopus4, act29_eyebat6, act30_ghost8, act31_golem5,
        act32_worm4, act33_balrog2, act35_wolf5, act39_ice_troll5, gold_bee2 = 1001, gold_wolf2, gold_golem1,
        gold_troll1, gold_dragon1, gold_gaur1);
