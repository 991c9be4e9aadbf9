/*
 * Joins three stores around the skin catalogue. Prices and shard needs come from the config by
 * rarity; buttons, shards and unlocks are user properties; the worn skin sits in the game data
 * under the item's code. The list of buyable skins combines the catalogue with the first two, and
 * both notification checks read that list. The setters do not call on each other: unlocking a skin
 * takes no buttons or shards and does not put it on, so a caller does each step.
 */
#include "data/catalogue/skins/skins.h"

#include <algorithm>

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/skins/skinable_item.h"
#include "data/config/config_values.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"

using namespace Catalogue;

namespace {

constexpr const char* kButtonsKey = "skin_button";

std::string ShardKey(std::string_view skinNameCode) {
    return fmt::format("skin_{}_shard", skinNameCode);
}

std::string UnlockedKey(std::string_view skinNameCode) {
    return fmt::format("skin_{}_ul", skinNameCode);
}

std::vector<Shared<DBSkin>> SkinsOf(SkinItemType type, std::string_view itemCode) {
    return DBHelper::GetListWhere<DBSkin>(
        [&](const DBSkin& skin) { return skin.type == static_cast<int>(type) && skin.item_code == itemCode; });
}

}  // namespace

namespace DBHelper {

std::vector<Shared<DBSkin>> GetAllSkin() {
    return GetList<DBSkin>();
}

std::vector<Shared<DBSkin>> GetListSkinsForGachaBox() {
    return GetListWhere<DBSkin>([](const DBSkin& skin) { return skin.place.find("Summon") != std::string::npos; });
}

std::vector<Shared<DBSkin>> GetListSkinForHeros(std::string_view heroNameCode) {
    return SkinsOf(SkinItemType::Hero, heroNameCode);
}

std::vector<Shared<DBSkin>> GetListSkinForWeapon(std::string_view weaponNameCode) {
    return SkinsOf(SkinItemType::Weapon, weaponNameCode);
}

// An empty code means the default look, which has no row, so the result of GetUserSkin can be
// passed in as it is.
Shared<DBSkin> GetSkinByNameCode(std::string_view nameCode) {
    return nameCode.empty() ? nullptr : FirstWith(&DBSkin::name_code, nameCode);
}

int GetSkinType(std::string_view skinCode) {
    return GetSkinByNameCode(skinCode)->type;
}

int GetSkinPrice(int rarity) {
    return GetConfigInt(fmt::format("skin_cost_{}", rarity), -1);
}

int SkinShardRequire(int rarity) {
    return GetConfigInt(fmt::format("skin_shard_{}", rarity), -1);
}

int GetSkinButton() {
    return GetUserPropertyInt(kButtonsKey, 0);
}

void SetSkinButton(int value) {
    SetUserProperty(kButtonsKey, std::to_string(value));
}

int GetSkinShard(std::string_view skinNameCode) {
    return GetUserPropertyInt(ShardKey(skinNameCode), 0);
}

void SetSkinShard(std::string_view skinNameCode, int value) {
    SetUserProperty(ShardKey(skinNameCode), std::to_string(value));
}

// A skin without the property reads as 0 and so is locked.
bool IsSkinUnlocked(std::string_view skinNameCode) {
    return GetUserPropertyInt(UnlockedKey(skinNameCode), 0) > 0;
}

void SetSkinUnlocked(std::string_view skinNameCode) {
    SetUserProperty(UnlockedKey(skinNameCode), "1");
}

std::vector<Shared<DBSkin>> GetListSkinCanBuy() {
    const int buttons = GetSkinButton();
    return GetListWhere<DBSkin>([&](const DBSkin& skin) {
        const int price = GetSkinPrice(skin.rarity);
        // A missing price or shard setting reads as -1 and fails here. A price of 0 still counts
        // as on sale, while a shard need of 0 does not.
        const bool onSale = price >= 0 && SkinShardRequire(skin.rarity) >= 1;
        return onSale && price <= buttons && !IsSkinUnlocked(skin.name_code);
    });
}

bool ShouldShowSkinNoti() {
    return !GetListSkinCanBuy().empty();
}

// Takes the code of a skin, not of the hero or weapon that wears it.
bool ShouldShowSkinNoti(std::string_view nameCode) {
    return std::ranges::any_of(GetListSkinCanBuy(), [&](const auto& skin) { return skin->name_code == nameCode; });
}

// Before there is game data, each item reads as wearing its default look. SetUserSkin has no such
// fallback and needs the data to be there.
std::string GetUserSkin(const std::string& itemCode) {
    const auto gameData = GetGameData();
    return gameData ? gameData->data->skins.GetOr(itemCode) : "";
}

void SetUserSkin(const std::string& itemCode, const std::string& skinNameCode) {
    GetGameData()->data->skins[itemCode] = skinNameCode;
}

// Null changes nothing; to take a skin off, call ClearSkin.
void UpdateUserSkin(const Shared<DBSkin>& skin) {
    if (skin) SetUserSkin(skin->item_code, skin->name_code);
}

void ClearSkin(const std::string& itemCode) {
    SetUserSkin(itemCode, "");
}

}  // namespace DBHelper
