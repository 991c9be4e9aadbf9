#pragma once

#include "engine/reflect/enum.h"

// The map designs, each named like its template. Story world N plays on design N - 1.
GV_ENUM(MapPartType, None = -1, Downtown, Suburban, Bridge, WoodlandEdge, Forest, Swamp, Volcano, Lava, Crater,
        MountainPath, AbandonedForest, LairOfMonster, ArmoryWarning, BackToTheGround, BarrenDesert, WastelandTown,
        AncientStronghold, RoadOasis, Oasis, DesertBorder, SeaGate, Beach, Ship, CoralReef, Underwater, Watershed,
        AquaticKingdom, AbandonedCoast, SunlessLand, CityOfSouls, Tomb, Tunnel, Dungeon, Surfaced, IcyRiverPath,
        Riverside, IcyRiver, SnowVillage, CrystalCave, IceLand, GoldRush = 1000, GoldRush2, GoldRush3, Xmas1 = 1100,
        Xmas2, Winter1, Winter2, Winter3, Lunar1, Lunar2, Lunar3);
