#pragma once

#include <string>

#include "engine/reflect/fields.h"

// The record of a shop or stamina purchase.
struct DBPlayerShopItem {
    std::string uid;
    std::string playerUid;
    std::string item_code;  // "10_" comes before the name code of a ten-pull
    std::string status;
    std::string msg;
    std::string iap_id;
    std::string receipt;
    std::string type;  // "shop" or "stamina"

    GV_FIELDS(uid, playerUid, item_code, status, msg, iap_id, receipt, type);

    std::string getId() const { return uid; }
};

// The record of an offer's purchase.
struct DBPlayerOffer {
    std::string uid;
    std::string playerUid;
    int offer_ref_id = 0;
    std::string status;
    std::string msg;
    std::string iap_id;
    std::string receipt;

    GV_FIELDS(uid, playerUid, offer_ref_id, status, msg, iap_id, receipt);

    std::string getId() const { return std::to_string(offer_ref_id); }
};
