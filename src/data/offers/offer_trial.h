#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// The hero of a trial run, and the least that the run raises them to.
struct OfferTrialHero {
    std::string hero_name_code;
    int evolve = 1;
    int min_level = 1;

    GV_FIELDS(hero_name_code, evolve, min_level);
};

struct OfferTrialEquipmentDetails {
    std::string equip_name_code;
    int rarity = 0;
    int min_level = 1;

    GV_FIELDS(equip_name_code, rarity, min_level);
};

// What the hero wears in a trial run. Any slot may be absent.
struct OfferTrialEquipment {
    Shared<OfferTrialEquipmentDetails> weapon;
    Shared<OfferTrialEquipmentDetails> helmet;
    Shared<OfferTrialEquipmentDetails> gloves;
    Shared<OfferTrialEquipmentDetails> armor;
    Shared<OfferTrialEquipmentDetails> belt;
    Shared<OfferTrialEquipmentDetails> boots;

    GV_FIELDS(weapon, helmet, gloves, armor, belt, boots);
};

// A run with an offer's hero and gear, to try before buying.
struct DBOfferTrial {
    int id = 0;
    int version = 0;
    std::string name_code;
    std::string shop_name_code;
    Shared<OfferTrialHero> hero;
    Shared<OfferTrialEquipment> equipment;
    OrderedMap<std::string, float> data;

    GV_FIELDS(id, version, name_code, shop_name_code, hero, equipment, NullIfEmpty(data));

    std::string getId() const { return name_code; }
};

namespace DBHelper {

std::vector<Shared<DBOfferTrial>> GetListOfferTrial();
Shared<DBOfferTrial> GetOfferTrial(std::string_view nameCode);
Shared<DBOfferTrial> GetOfferTrialByShopNamecode(std::string_view shopNameCode);

}  // namespace DBHelper
