#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// The last value of each event that can bring up a limited offer, by trigger name.
struct LimitedOfferUserData {
    OrderedMap<std::string, std::string> trigger_limited_offer;

    GV_FIELDS(trigger_limited_offer);
};

// The gold offer that is running.
struct OfferGoldData {
    int offer_gold_pack = 0;  // an equipment upgrade level; 0 for no pack
    int current_buy = 0;      // packs ever taken

    GV_FIELDS(offer_gold_pack, current_buy);
};

// The hero who can be had for watching ads.
struct OfferAdHeroData {
    std::string current_ad_hero_offer;
    int current_hero_offer_ad_watched = 0;

    GV_FIELDS(current_ad_hero_offer, current_hero_offer_ad_watched);
};
