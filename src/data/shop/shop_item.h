#pragma once

#include <optional>
#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

GV_ENUM(ShopCategory, Offers, SpecialChest, Chest, Ruby, Gold, Daily, HeroShard, HomeOffers, LimitedOffer, WeaponS,
        Hero, SeasonEventOffers, SeasonEventSpecialOffers, Alchemy, MonopolyOffers, WhackAMoleOffers, TileConnectOffers,
        SlotMachineOffers, MatchThreeOffers);

GV_ENUM(ShopPriceUnit, free, ad, ruby, gold, usd, daily_free, key_gold, key_silver, key_special, key_hero_shard);

// A section of the shop. Sections are shown in table order.
struct DBShopCategory {
    int id = 0;
    int version = 0;
    std::string name_code;  // a ShopCategory
    int row = 0;
    std::string container;  // the template that shows it

    GV_FIELDS(id, version, name_code, row, container);

    std::string getId() const { return name_code; }
};

// The terms on which a shop item is sold.
struct ShopItemData {
    std::string price_unit;  // a ShopPriceUnit
    float price = 0;
    std::string iap_id;
    std::string icon;
    std::string alt_price_unit;  // a chest's ten-pull, or how a pack can be taken for nothing
    float alt_price = 0;
    int sale_time = 0;  // cooldown, in minutes
    int pity_count = 0;
    std::string pity_box;
    int alt_pity_count = 0;
    std::string alt_pity_box;
    std::string first_box;  // rolled while the purchase counter is 0
    int max_buy = 0;
    std::string key_type;
    int key_need = 0;
    std::string bg_color;
    float multiple = 0;  // the value multiplier that an offer boasts
    std::optional<DateTime> start_time;
    std::string repeat;
    std::string duration;
    int mmp = 0;  // sorts offers
    int smm = 0;
    std::string ao;  // how long until a closed offer may open by itself again
    std::string menu_icon;
    std::string bg_img;
    int strike_price = 0;
    std::string user_segment;
    std::string trigger;
    std::string condition;

    GV_FIELDS(price_unit, price, iap_id, icon, alt_price_unit, alt_price, sale_time, pity_count, pity_box,
              alt_pity_count, alt_pity_box, first_box, max_buy, key_type, key_need, bg_color, multiple, start_time,
              repeat, duration, mmp, smm, ao, menu_icon, bg_img, strike_price, user_segment, trigger, condition);
};

// Something that the shop sells: a roll of the loot table `box`.
struct DBShopItem {
    int id = 0;
    int version = 0;
    std::string name_code;
    std::string category;
    std::string prefab;
    std::string box;
    std::string a_cond;  // when it appears, read according to cond_type
    std::string e_cond;  // when it ends
    std::string cond_type;
    Shared<ShopItemData> data;

    GV_FIELDS(id, version, name_code, category, prefab, box, a_cond, e_cond, cond_type, data);

    std::string getId() const { return name_code; }
};
