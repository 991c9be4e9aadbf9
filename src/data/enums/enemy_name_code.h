#pragma once

#include "engine/reflect/enum.h"

// Mobs and elites, by the world that first shows them. A name is the kind's catalogue key and template name.
GV_ENUM(EnemyNameCode, beholder, act1_orc1, act1_orc2, act1_slime1, act1_bat2, act1_archer1, act1_boar3, act1_orc3,
        act2_bee5 = 21, act2_ghost1, act2_wolf1, act2_skeleton1, act2_slime2, act2_shaman1, act2_orc4, act3_bug1 = 41,
        act3_bug2, act3_eyebat1, act3_eyebat2, act3_skeleton2, act3_archer2, act3_orc5, act4_boar4 = 61, act4_mushroom1,
        act4_wolf5, act5_flower1 = 70, act5_flower2, act6_frog1 = 78, act6_mushroom2, act7_imp1 = 86, act7_slime3,
        act8_imp2 = 94, act8_eyebat3, act9_ghost2 = 102, act9_imp3, act10_miniworm1 = 111, act10_goat1,
        act11_spider1 = 119, act11_treant1, act12_spider2 = 127, act12_shaman2, act13_orc6 = 135, act13_archer3,
        act14_mole1 = 143, act14_bug4, act15_scorpio1 = 151, act15_cactus1, act16_mummy1 = 158, act16_orc7,
        act17_bee4 = 165, act17_mummy2, act18_snake1 = 171, act18_orc8, act19_pig1 = 177, act19_frog2,
        act20_scorpio2 = 183, act20_snake2, act21_crab1 = 189, act21_snail1, act22_crab2 = 194, act22_snail2,
        act23_pirate1 = 199, act23_pirate2, act24_snail3 = 204, act24_snail4_mini, act25_jelly1 = 210, act25_fish1,
        act26_octopus1 = 215, act26_fish2, act27_merman1 = 220, act27_octopus2, act28_orc9 = 225, act28_pirate3,
        act29_shade1 = 230, act29_wolf2, act30_shade2 = 235, act30_skeleton3, act31_mummy3 = 240, act31_skeleton4,
        act32_rat1 = 245, act32_mole2, act33_knight1 = 249, act33_rat2, act34_bat1 = 253, act34_knight2,
        act35_ice_slime1, act35_penguin1, act36_ice_wolf1, act37_penguin2, act39_crystal1, act40_ice_shaman1,
        act40_yeti1, act38_ice_orc1, act38_ice_orc1_small, gold_wolf1 = 1001, gold_orc1, gold_orc2, gold_slime1,
        gold_bat1, gold_bee1, gold_boar1, gold_skeleton1, gold_archer1, None = 10000);
