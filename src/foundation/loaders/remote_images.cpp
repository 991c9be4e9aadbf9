/*
 * Fills a node's picture in two stages: a local one at once, then the asset host's if the node has
 * a RemoteImage. Loaders whose file has one name in both places choose a Shelf and call Load,
 * which derives the app path and the URL from it. Where the names differ, LoadImageOrUrl takes a
 * ready path and URL. Both routes meet in Show, which works on the node's components. The loaders
 * that read `item.data` need it to be set.
 */
#include "foundation/loaders/remote_images.h"

#include "data/config/config_values.h"
#include "data/shop/shop_item.h"
#include "engine/ui/ui_image.h"
#include "foundation/images/image_cache_loader.h"
#include "foundation/images/remote_image.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"

namespace GameUtils {
namespace {

// Where one kind of picture lies below "Images/" in the app and below "/images/" on the host.
struct Shelf {
    const char* folder;
    // Defaults to the member above, so a shelf given one folder uses it on both sides; `folder`
    // must stay declared first.
    const char* hostFolder = folder;
    // A whole path, "Images/" included, unlike `folder`. When set, it takes the place of the
    // fallback function passed to Load.
    const char* fallback = nullptr;
};

constexpr const char* kGoldPack = "Images/Shop/LimitedOffer/ItemBG/pack_gold";
constexpr Shelf kOfferBackdrops{.folder = "Shop/Offer/ItemBG/",
                                .fallback = "Images/Shop/Offer/ItemBG/chapter_banner_green"};
// Pack 2 is "Images/Challenge/challenge_pack_2" in the app and
// "/images/Challenge2/challenge_pack_2.png" on the host.
constexpr Shelf kChallenges{"Challenge/", "Challenge2/"};

// The fallback is only looked for when the app's own picture is missing, so that it is never reported missing
// for a node that did not need it.
void Show(Node& object, std::string_view imageName, std::string_view spriteLink, const std::string& url,
          const std::function<Sprite()>& fallback, Action<bool> callback) {
    const Sprite own = LoadImage(imageName, spriteLink);
    const Ref<UiImage> image = object.Get<UiImage>();
    // Without a UiImage nothing is shown and the fallback is not run, yet the callback and the
    // download below still go ahead.
    const Sprite shown = image ? (own ? own : fallback()) : Sprite();
    if (shown) image->SetSprite(shown);
    // Must stay above the download, where the callback is moved from. A fallback picture is not
    // reported.
    if (own) CallIfSet(callback, true);
    if (const Ref<RemoteImage> remote = object.Get<RemoteImage>()) {
        if (shown) remote->ShowUntilLoaded(shown);
        remote->LoadImageFromURL(url, 0, std::move(callback));
    }
}

void Load(
    Node& object, const Shelf& shelf, const std::string& name, Action<bool> callback = {},
    const std::function<Sprite()>& fallback = [] { return Sprite(); }) {
    Show(object, name, fmt::format("Images/{}{}", shelf.folder, name),
         AssetHostUrl(fmt::format("/images/{}{}.png", shelf.hostFolder, name)),
         shelf.fallback ? [path = shelf.fallback] { return Sprite::Find(path); } : fallback, std::move(callback));
}

std::string NameOr(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}

}  // namespace

void LoadImageOrUrl(Node& object, std::string_view imageName, std::string_view spriteLink, const std::string& url,
                    Sprite defaultSprite, Action<bool> callback) {
    Show(object, imageName, spriteLink, url, [defaultSprite] { return defaultSprite; }, std::move(callback));
}

void LoadShopItemBg(Node& object, const DBShopItem& item) {
    Load(object, {"Shop/", "shop/"}, item.name_code);
}

void LoadShopOfferIcon(Node& object, const DBShopItem& item) {
    Load(object, {"Shop/Offer/Icon/", "Shop/"}, NameOr(item.data->menu_icon, "ic_offer_default"));
}

void LoadShopOfferItemBG(Node& object, const DBShopItem& item, Action<bool> callback) {
    // An empty bg_img asks for "bg_chapter_banner_green"; the shelf's fallback is the file without
    // the prefix.
    Load(object, kOfferBackdrops, "bg_" + NameOr(item.data->bg_img, "chapter_banner_green"), std::move(callback));
}

void LoadHomeOfferIcon(Node& object, const DBShopItem& item) {
    Load(object, {"Shop/Offer/Icon/"}, "ic_" + item.name_code);
}

void LoadHomeOfferItemBG(Node& object, const DBShopItem& item) {
    LoadHomeOfferItemBG(object, item.name_code);
}

void LoadHomeOfferItemBG(Node& object, const std::string& itemNameCode) {
    // An empty code leaves the node as it was, with neither a new picture nor a download.
    if (!itemNameCode.empty()) Load(object, kOfferBackdrops, "bg_" + itemNameCode);
}

void LoadLimitedOfferItemBG(Node& object, const DBShopItem& item) {
    Load(object, {.folder = "Shop/LimitedOffer/ItemBG/", .fallback = kGoldPack}, item.data->bg_img);
}

void LoadSeasonEventSpecialOfferItemBG(Node& object, const DBShopItem& item) {
    Load(object, {.folder = "Shop/SeasonEvent/SpecialOfferItemBG/", .fallback = kGoldPack}, item.data->bg_img);
}

void LoadGearImage(Node& object, const std::string& nameCode, GearType slot) {
    const Ref<Node> spinner = object.FindChild("icon_loading");
    // Switched on before Load, which may call hideSpinner at once for a picture the app already
    // has; in the other order the spinner would come back on.
    if (spinner) spinner->SetActive(true);
    const auto hideSpinner = [spinner](bool success) {
        // Only a success hides it, and the slot's default picture does not count as one.
        if (success && spinner) spinner->SetActive(false);
    };
    Load(object, {"Gears/"}, nameCode, hideSpinner, [slot] { return LoadDefaultGearSprite(slot); });
}

void LoadWeaponImage(Node& object, const std::string& nameCode) {
    Load(object, {"Weapons/"}, nameCode);
}

void LoadWeaponDemoImage(Node& object, const std::string& nameCode, Action<bool> callback) {
    Load(object, {"Weapon_Demo/"}, "demo_weapon_" + nameCode, std::move(callback));
}

void LoadCharacterImage(Node& object, const std::string& nameCode) {
    Load(object, {"Tutorial/Character/", "Character/"}, nameCode);
}

void LoadQuarrowImage(Node& object, const std::string& name) {
    Load(object, {"Quarrow/"}, name);
}

void LoadStrikeImage(Node& object, const std::string& name) {
    Load(object, {"Strike/"}, name);
}

void LoadChallengePackImage(Node& object, int pack) {
    Load(object, kChallenges, fmt::format("challenge_pack_{}", pack));
}

void LoadChallengeMissionImage(Node& object, int pack, int num) {
    Load(object, kChallenges, fmt::format("challenge_mission_{}_{}", pack, num));
}

void LoadEventImage(Node& object, const std::string& nameCode) {
    Load(object, {"Event/"}, "bg_event_" + nameCode);
}

void LoadEventShopImage(Node& object, const std::string& nameCode) {
    Load(object, {"Event/"}, "event_store_icon_" + nameCode);
}

void LoadIconSpecial(Node& object, const std::string& nameCode) {
    // Load uses one file name for both places, which does not fit here: code "x" is
    // "Images/Event/x" in the app and "event_store_icon_x_small.png" on the host.
    LoadImageOrUrl(object, nameCode, "Images/Event/" + nameCode,
                   AssetHostUrl("/images/Event/event_store_icon_" + nameCode + "_small.png"));
}

void LoadToken(Node& object, const std::string& tokenName) {
    const std::string key = "token_" + tokenName;
    // The picture's name is read from the configuration under "token_" plus the token's name. The
    // app keeps the file with the event pictures, the host under "Token/".
    Load(object, {"Event/", "Token/"}, DBHelper::GetConfigString(key, key));
}

void LoadHomeNoticeIcon(Node& object, const std::string& imgName) {
    Load(object, {"Event/", "home_notice/"}, imgName);
}

}  // namespace GameUtils
