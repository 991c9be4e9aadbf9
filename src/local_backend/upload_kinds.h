#pragma once

#include <string_view>

// The kinds of record that the game uploads, under which the local backend keeps them, and the tables that describe
// them. A kind with no key holds one record an account.
struct UploadKind {
    std::string_view kind;
    std::string_view table;
    bool isSingle = false;
};

inline constexpr UploadKind kGameDataKind{"game_data", "DBGameData", true};
inline constexpr UploadKind kEquippedKind{"player_equipment", "DBPlayerEquipment", true};
inline constexpr UploadKind kHeroKind{"hero", "DBPlayerHero"};
inline constexpr UploadKind kEquipmentItemKind{"equipment_item", "DBPlayerEquipmentItem"};
inline constexpr UploadKind kAlchemyStoneKind{"alchemy_stone", "DBPlayerAlchemyStoneItem"};
inline constexpr UploadKind kUpgradeKind{"upgrade", "DBPlayerUpgrade"};
inline constexpr UploadKind kStaminaKind{"stamina", "DBPlayerStamina"};
inline constexpr UploadKind kShopItemKind{"shop_item", "DBPlayerShopItem"};
inline constexpr UploadKind kOfferKind{"offer", "DBPlayerOffer"};
inline constexpr UploadKind kGiftCodeKind{"gift_code", "DBPlayerGiftCode"};

// What clearing an account's data removes. The gift codes that it redeemed, its mail and its endless entries stay,
// so that nothing is claimed twice.
inline constexpr UploadKind kClearedKinds[] = {kGameDataKind,      kEquippedKind,     kHeroKind,
                                               kEquipmentItemKind, kAlchemyStoneKind, kUpgradeKind,
                                               kStaminaKind,       kShopItemKind,     kOfferKind};

// Fields of the account that the game sends as text, beside those of its row.
inline constexpr std::string_view kPlayerFieldsKind = "player_fields";
