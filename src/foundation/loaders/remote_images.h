#pragma once

#include "engine/core/callback.h"
#include "engine/render/sprite.h"

class Node;
struct DBShopItem;
enum class GearType;

// Art that the backend may bring after a release. Each loader puts the app's own picture on the node's UI image at
// once; a node that also carries a RemoteImage then gets the asset host's.
namespace GameUtils {

// The callback hears true for the app's own picture, and again how the download went.
void LoadImageOrUrl(Node& object, std::string_view imageName, std::string_view spriteLink, const std::string& url,
                    Sprite defaultSprite = {}, Action<bool> callback = {});

void LoadShopItemBg(Node& object, const DBShopItem& item);
inline void LoadShopItemThumb(Node& object, const DBShopItem& item) {
    LoadShopItemBg(object, item);
}
void LoadShopOfferIcon(Node& object, const DBShopItem& item);
void LoadShopOfferItemBG(Node& object, const DBShopItem& item, Action<bool> callback = {});
void LoadHomeOfferIcon(Node& object, const DBShopItem& item);
void LoadHomeOfferItemBG(Node& object, const DBShopItem& item);
void LoadHomeOfferItemBG(Node& object, const std::string& itemNameCode);
void LoadLimitedOfferItemBG(Node& object, const DBShopItem& item);
void LoadSeasonEventSpecialOfferItemBG(Node& object, const DBShopItem& item);

void LoadGearImage(Node& object, const std::string& nameCode, GearType slot);
void LoadWeaponImage(Node& object, const std::string& nameCode);
void LoadWeaponDemoImage(Node& object, const std::string& nameCode, Action<bool> callback = {});
void LoadCharacterImage(Node& object, const std::string& nameCode);

void LoadQuarrowImage(Node& object, const std::string& name);
void LoadStrikeImage(Node& object, const std::string& name);
void LoadChallengePackImage(Node& object, int pack);
void LoadChallengeMissionImage(Node& object, int pack, int num);
void LoadEventImage(Node& object, const std::string& nameCode);
void LoadEventShopImage(Node& object, const std::string& nameCode);
void LoadIconSpecial(Node& object, const std::string& nameCode);
void LoadToken(Node& object, const std::string& tokenName);
void LoadHomeNoticeIcon(Node& object, const std::string& imgName);

}  // namespace GameUtils
