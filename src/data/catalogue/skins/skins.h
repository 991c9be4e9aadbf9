#pragma once

#include <string_view>
#include <vector>

#include "data/catalogue/skins/db_skin.h"
#include "engine/core/shared.h"

// Skins: the catalogue, what the player has of each, and what is worn. Buttons are the currency that buys them.
namespace DBHelper {

std::vector<Shared<DBSkin>> GetAllSkin();
std::vector<Shared<DBSkin>> GetListSkinsForGachaBox();
std::vector<Shared<DBSkin>> GetListSkinForHeros(std::string_view heroNameCode);
std::vector<Shared<DBSkin>> GetListSkinForWeapon(std::string_view weaponNameCode);
Shared<DBSkin> GetSkinByNameCode(std::string_view nameCode);
// The skin must exist.
int GetSkinType(std::string_view skinCode);

// Both are -1 for a rarity that is not on sale.
int GetSkinPrice(int rarity);
int SkinShardRequire(int rarity);

// These setters save.
int GetSkinButton();
void SetSkinButton(int value);
int GetSkinShard(std::string_view skinNameCode);
void SetSkinShard(std::string_view skinNameCode, int value);
bool IsSkinUnlocked(std::string_view skinNameCode);
void SetSkinUnlocked(std::string_view skinNameCode);

// The locked skins that are on sale and that the player's buttons pay for.
std::vector<Shared<DBSkin>> GetListSkinCanBuy();
bool ShouldShowSkinNoti();
bool ShouldShowSkinNoti(std::string_view nameCode);

// The skin that a hero or weapon wears, empty for its default look. These setters leave saving to the caller.
std::string GetUserSkin(const std::string& itemCode);
void SetUserSkin(const std::string& itemCode, const std::string& skinNameCode);
void UpdateUserSkin(const Shared<DBSkin>& skin);
void ClearSkin(const std::string& itemCode);

}  // namespace DBHelper
