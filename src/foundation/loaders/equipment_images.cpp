/*
 * Builds the resource path of an item picture from its name code and rarity, then looks that path
 * up. The private path functions serve both the direct loaders and their Async twins, so the two
 * ask for the same file. LoadWeaponSprite and LoadWeaponIngameSprite end in OrDefaultWeapon, which
 * logs a miss and may put the default picture in its place. Gear sprites and in-game weapon
 * sprites also try the downloaded image bundle, through BundledOrIn.
 */
#include "foundation/loaders/equipment_images.h"

#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/gear_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "foundation/loaders/image_sources.h"
#include "foundation/loaders/images.h"
#include "foundation/util/simple_log.h"

namespace GameUtils {
namespace {

using namespace ImageSources;

// With `grand`, "Crossbow" gives "Images/Equipment/Weapon/Crossbow_2"; gear marks its grander
// picture with "_1" instead.
std::string WeaponPath(std::string_view name, bool grand) {
    return fmt::format("Images/Equipment/Weapon/{}{}", name, grand ? "_2" : "");
}

std::string GearPath(std::string_view name, bool grand) {
    return fmt::format("Images/Equipment/Gear/{}{}", name, grand ? "_1" : "");
}

std::string SmallIconPath(std::string_view type) {
    return fmt::format("Images/Equipment/Icon/ic_{}", type);
}

// A rarity strictly between Epic and Legendary becomes Epic, and one between Legendary and
// Mythical becomes Legendary. The three named rarities, and values below Epic or above Mythical,
// keep their own file. The tests rely on the enum's numeric order.
std::string StonePath(std::string_view nameCode, ItemRarity rarity) {
    if (rarity > ItemRarity::Epic && rarity < ItemRarity::Legendary) rarity = ItemRarity::Epic;
    if (rarity > ItemRarity::Legendary && rarity < ItemRarity::Mythical) rarity = ItemRarity::Legendary;
    return fmt::format("Images/Alchemy/Gem/{}_{}", nameCode, rarity);
}

// The miss is logged even when the caller wants no default, so an empty result still leaves a
// trace.
Sprite OrDefaultWeapon(Sprite sprite, std::string_view path, bool requireDefault) {
    if (sprite) return sprite;
    SimpleLog::Log(fmt::format("Weapon missing -  - Path: {}", path));
    return requireDefault ? LoadDefaultWeaponImage() : Sprite();
}

}  // namespace

// Tries one path only: a missing "_2" picture is not replaced by the plain one, as it is in the
// overload that takes a model.
Sprite LoadWeaponSprite(std::string_view nameCode, bool requireDefault, bool upperRarity, bool specialWeapon) {
    const std::string path = WeaponPath(nameCode, upperRarity && !specialWeapon);
    return OrDefaultWeapon(Sprite::Find(path), path, requireDefault);
}

// The path is a finished string before the task exists, so `nameCode` need not outlive this call.
// LoadImageAsync ignores its first argument.
Task<Sprite> LoadWeaponSpriteAsync(std::string_view nameCode, bool upperRarity, bool specialWeapon) {
    return LoadImageAsync("", WeaponPath(nameCode, upperRarity && !specialWeapon));
}

Sprite LoadWeaponSprite(const WeaponModel& weapon, bool requireDefault) {
    const bool grand = weapon.m_Rarity > ItemRarity::Rare && !DBHelper::IsSpecialEquipment(weapon.m_NameCode);
    const auto find = [grand](std::string_view name) {
        const Sprite best = Sprite::Find(WeaponPath(name, grand));
        return best ? best : Sprite::Find(WeaponPath(name, false));
    };
    // A weapon's picture for the hero's hand ("CrossbowIg"), where one is drawn; else its icon.
    const Sprite inHand = find(weapon.m_NameCode + "Ig");
    // For a grand "Crossbow" the order is CrossbowIg_2, CrossbowIg, Crossbow_2, Crossbow, then the
    // default if required; the log names just Crossbow_2.
    return OrDefaultWeapon(inHand ? inHand : find(weapon.m_NameCode), WeaponPath(weapon.m_NameCode, grand),
                           requireDefault);
}

Sprite LoadDefaultWeaponImage() {
    return LoadEquipmentImage("Crossbow", false, false);
}

Sprite LoadWeaponImageWithSkin(std::string_view nameCode, std::string_view skinName) {
    return LoadEquipmentImage(fmt::format("{}_{}", nameCode, skinName), false, false);
}

Sprite LoadWeaponIngameSprite(std::string_view nameCode, bool requireDefault) {
    const std::string folder = "Images/Equipment/WeaponIngame/";
    return OrDefaultWeapon(BundledOrIn(folder, nameCode), folder + std::string(nameCode), requireDefault);
}

Sprite LoadWeaponIngameSprite(const WeaponModel& weapon, bool requireDefault) {
    return LoadWeaponIngameSprite(weapon.m_NameCode, requireDefault);
}

Sprite LoadEquipmentImage(std::string_view nameCode, bool upperRarity, bool specialWeapon) {
    return Sprite::Find(GearPath(nameCode, upperRarity && !specialWeapon));
}

Task<Sprite> LoadEquipmentImageAsync(std::string_view nameCode, bool upperRarity, bool specialWeapon) {
    return LoadImageAsync("", GearPath(nameCode, upperRarity && !specialWeapon));
}

Sprite LoadDefaultEquipmentImage(EquipmentType type) {
    const std::string path = fmt::format("Images/Equipment/Icon/{}", type);
    SimpleLog::Log("Equipment default", path);
    return Sprite::Find(path);
}

Sprite LoadDefaultEquipmentSmallIcon(std::string_view type) {
    return Sprite::Find(SmallIconPath(type));
}

Task<Sprite> LoadDefaultEquipmentSmallIconAsync(std::string_view type) {
    return LoadImageAsync("", SmallIconPath(type));
}

Sprite LoadAlchemyStoneImage(std::string_view nameCode, ItemRarity rarity) {
    return Sprite::Find(StonePath(nameCode, rarity));
}

Task<Sprite> LoadAlchemyStoneImageAsync(std::string_view nameCode, ItemRarity rarity) {
    return LoadImageAsync("", StonePath(nameCode, rarity));
}

Sprite LoadGearSprite(const GearModel& gear) {
    return LoadGearSprite(gear.m_HeroClass, gear.m_NameCode, gear.m_GearType);
}

Sprite LoadGearSprite(HeroClass heroClass, std::string_view nameCode, GearType slot) {
    // The bundle is asked by name code alone. The hero class only selects the app's folder, so a
    // code shared by two classes gets the same bundle picture.
    const Sprite own = BundledOrIn(fmt::format("Images/Gears/{}/", heroClass), nameCode);
    return own ? own : LoadDefaultGearSprite(slot);
}

Sprite LoadDefaultGearSprite(GearType type) {
    constexpr const char* kFolder = "Images/Gears/Default/";
    return Expected(BundledOrIn(kFolder, EnumName(type)),
                    fmt::format("Default Gear missing - {0} - Path: {1}{0}", type, kFolder));
}

Sprite LoadGearDemoImage(std::string_view /*nameCode*/) {
    return {};
}

}  // namespace GameUtils
