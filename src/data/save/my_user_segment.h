#pragma once

#include "engine/reflect/enum.h"

// The kind of player that offers and difficulty are tuned for. Saved by name.
GV_ENUM(MyUserSegment, Unknow = -1, Tester, Ad_NonValue, Ad_ExploreGame, Ad_AddictedAds, Ad_SpamAds, IAP_Minnow,
        IAP_Dolphin, IAP_Whale, Tier_Whale, Tier_Dolphin, Tier_Minnow, Tier_NonSpender);
