/*
 * Turns what is to be shown into a file name and a path, then looks for the picture in a
 * downloaded bundle or in the app. Shelf loaders pick an entry of the constant table and a name;
 * the shelf adds folder and prefix. Its bundle setting then chooses between LoadImage, which obeys
 * USE_ASSET_BUNDLE, BundledOrIn, which does not test it, and a plain app lookup. Avatars and skill
 * icons use OfHero instead, because their bundle lookup also takes the hero's code.
 */
#include "foundation/loaders/images.h"

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_skill.h"
#include "data/catalogue/skins/db_skin.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/constants.h"
#include "foundation/loaders/image_sources.h"

// The bundle is asked by bare file name and the app by folder plus name: for an active star,
// "star_active" and then "Images/UI/star_active".
Sprite ImageSources::BundledOrIn(std::string_view folder, std::string_view name) {
    const Sprite downloaded = AssetBundleManager::getInstance().LoadImageAsset(name);
    return downloaded ? downloaded : Sprite::Find(fmt::format("{}{}", folder, name));
}

Sprite ImageSources::Expected(Sprite sprite, std::string_view complaint) {
    if (!sprite) Log::Write(Log::Level::Error, complaint);
    return sprite;
}

Sprite ImageSources::Shelf::Load(std::string_view name) const {
    switch (bundle) {
        case Bundle::IfSwitchedOn:
            return GameUtils::LoadImage(FileName(name), Path(name));
        case Bundle::Always:
            return BundledOrIn(folder, FileName(name));
        case Bundle::Never:
            break;
    }
    return Sprite::Find(Path(name));
}

// The shelf's bundle setting plays no part here. Both strings are built before the task is
// created, so `name` may be a short-lived view.
Task<Sprite> ImageSources::Shelf::LoadAsync(std::string_view name) const {
    return GameUtils::LoadImageAsync(FileName(name), Path(name));
}

namespace GameUtils {
namespace {

using namespace ImageSources;

constexpr Shelf kButtons{"Images/UI/"};
// Always skips the USE_ASSET_BUNDLE test, so a star can come from the bundle even with the switch
// off.
constexpr Shelf kStars{"Images/UI/", "star_", Bundle::Always};
constexpr Shelf kMissionIcons{"Images/Missions/", "icon_mission_normal_"};
constexpr Shelf kFrames{"Images/Frame/"};
// This shelf and the next share a folder and differ by prefix: element 3 is "ic_element_3" here
// and "element_3" there.
constexpr Shelf kElementIcons{"Images/Morvane/Element/", "ic_element_"};
constexpr Shelf kElements{"Images/Morvane/Element/", "element_"};
constexpr Shelf kMedals{"Images/Morvane/Element/"};
constexpr Shelf kKeys{"Images/Morvane/Common/", "key_"};
constexpr Shelf kMaterials{"Images/Equipment/Icon/", "ic_"};
constexpr Shelf kSkins{"Images/Morvane/Skin/"};
constexpr Shelf kClasses{"Images/IconClass/", "ic_class_"};
constexpr Shelf kCrafts{"Images/Craft/"};
constexpr Shelf kShards{"Images/Character/Heroes/Shards/", "shard_"};
constexpr Shelf kPerks{"Images/Perk/", "", Bundle::Always};
constexpr Shelf kWeaponPerks{"Images/Equipment/Weapon/", "", Bundle::Always};
constexpr Shelf kPerkObjects{"Images/Perk/", "", Bundle::Never};

// Disabled buttons of every colour share one grey picture, so `name` counts only when enabled.
Sprite Button(const char* name, bool isEnable) {
    return kButtons.Load(isEnable ? name : "btn_gray");
}

// Tests no switch itself: LoadHeroAva checks USE_ASSET_BUNDLE before calling, while the skill
// icons ask the bundle regardless.
Sprite OfHero(std::string_view hero, std::string_view name, std::string_view path) {
    const Sprite downloaded = AssetBundleManager::getInstance().LoadHeroImage(hero, name);
    return downloaded ? downloaded : Sprite::Find(path);
}

Sprite ExpectedPerk(Sprite sprite, const Shelf& shelf, std::string_view nameCode) {
    return Expected(sprite, fmt::format("Perk missing - {} - Path: {}", nameCode, shelf.Path(nameCode)));
}

}  // namespace

Sprite LoadImage(std::string_view fileName, std::string_view path) {
    const Sprite downloaded =
        Constants::Get().USE_ASSET_BUNDLE ? AssetBundleManager::getInstance().LoadImageAsset(fileName) : Sprite();
    return downloaded ? downloaded : Sprite::Find(path);
}

// The strings are taken by value because a coroutine keeps its own copies of them, while a view
// could dangle by the time the body runs.
Task<Sprite> LoadImageAsync(std::string /*fileName*/, std::string path) {
    co_return Sprite::Find(path);
}

std::vector<Sprite> LoadAllImage(std::string_view path) {
    std::vector<Sprite> sprites;
    for (const std::filesystem::path file : Package::List(fmt::format("art/{}", path))) {
        // Sprite paths have neither the "art" root nor an extension: "art/Images/Frame/a.png" is
        // looked up as "Images/Frame/a". Files that yield no sprite are left out.
        if (const Sprite sprite = Sprite::Find(file.lexically_relative("art").replace_extension().string())) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

// clang-format off
Sprite LoadButtonBlue(bool isEnable) { return Button("btn_blue", isEnable); }
Sprite LoadButtonRed(bool isEnable) { return Button("btn_red", isEnable); }
Sprite LoadButtonGreen(bool isEnable) { return Button("btn_green", isEnable); }
Sprite LoadButtonYellow(bool isEnable) { return Button("btn_yellow", isEnable); }
Sprite LoadStar(bool isActive) { return kStars.Load(isActive ? "active" : "inactive"); }
Sprite LoadIconMission(bool isUnlock) { return kMissionIcons.Load(isUnlock ? "active" : "inactive"); }

Sprite LoadElementIcon(int element) { return kElementIcons.Load(std::to_string(element)); }
Sprite LoadElementImg(int element) { return kElements.Load(std::to_string(element)); }
Sprite LoadMedalIcon() { return kMedals.Load("medal"); }
Sprite LoadMedalBG() { return kMedals.Load("hero_medal_bg"); }
Sprite LoadKeyIcon(std::string_view keyName) { return kKeys.Load(keyName); }
Sprite LoadMaterialIcon(std::string_view nameCode) { return kMaterials.Load(nameCode); }
Task<Sprite> LoadMaterialIconAsync(std::string_view nameCode) { return kMaterials.LoadAsync(nameCode); }
Sprite LoadHeroSkinAva(std::string_view skinName) { return kSkins.Load(skinName); }
Sprite LoadHeroSkinAva(const DBSkin& skin) { return LoadHeroSkinAva(skin.name_code); }
Sprite LoadHeroClassIcon(HeroClass heroClass) { return kClasses.Load(Package::Key(EnumName(heroClass))); }
Sprite LoadHeroShardIcon(std::string_view nameCode) { return kShards.Load(nameCode); }
Task<Sprite> LoadHeroShardIconAsync(std::string_view nameCode) { return kShards.LoadAsync(nameCode); }
// clang-format on

Sprite LoadImageItemByRarity(int rarity) {
    // Indexed by rarity; slot 0 is a filler that is not read, as the guard below starts at 1.
    // Rarity 2 gives "img_materialbox_bg_3" and 10 gives "img_materialbox_bg_7", while 0, 11 and
    // negative values give "bg_slot_item".
    constexpr int kFrameOfRarity[] = {0, 4, 3, 5, 5, 5, 6, 6, 6, 6, 7};
    const bool framed = rarity >= 1 && rarity < std::ssize(kFrameOfRarity);
    return kFrames.Load(framed ? fmt::format("img_materialbox_bg_{}", kFrameOfRarity[rarity]) : "bg_slot_item");
}

Sprite LoadHeroBusyIcon(int busyStatus) {
    return kCrafts.Load(busyStatus == 1 ? "icon_hero_craft" : busyStatus == 2 ? "icon_hero_assign" : "");
}

Sprite LoadHeroAva(std::string_view heroNameCode) {
    const std::string name = Package::Key(heroNameCode), path = "Images/Character/Heroes/Icon/" + name;
    return Constants::Get().USE_ASSET_BUNDLE ? OfHero(heroNameCode, name, path) : Sprite::Find(path);
}

Sprite LoadHeroAva(const HeroModel& hero) {
    return LoadHeroAva(hero.m_NameCode);
}

Sprite LoadSkillSprite(const HeroSkill& skill) {
    // The app keeps the icon under class, then hero; the bundle is asked by hero and skill name
    // instead, so a rename has to cover both.
    const std::string path = fmt::format("Prefabs/GamePlay/Characters/Heroes/{}/{}/{}", skill.m_Class,
                                         skill.m_HeroNameCode, skill.m_NameCode);
    return Expected(OfHero(skill.m_HeroNameCode, EnumName(skill.m_NameCode), path),
                    fmt::format("Icon skill missing - HeroClass: {} - NameCode: {} - Path: {}", skill.m_Class,
                                skill.m_NameCode, path));
}

Sprite LoadPassiveSkillSprite(const HeroModel& hero) {
    const std::string name = "icon_passive_" + Package::Key(hero.m_NameCode);
    const std::string path = fmt::format("Prefabs/GamePlay/Characters/Heroes/{}/{}", hero.m_NameCode, name);
    return Expected(
        OfHero(hero.m_NameCode, name, path),
        fmt::format("Icon passive missing -  HeroClass:  - NameCode: {} - Path: {}", hero.m_NameCode, path));
}

Sprite LoadImgPerk(std::string_view nameCode, bool isWeapon) {
    // Weapon perks lie among the weapon pictures, not in the perk folder. The chosen shelf is
    // handed on so that a miss reports the path belonging to it.
    const Shelf& shelf = isWeapon ? kWeaponPerks : kPerks;
    return ExpectedPerk(shelf.Load(nameCode), shelf, nameCode);
}

Sprite LoadImgPerkObject(std::string_view nameCode) {
    return ExpectedPerk(kPerkObjects.Load(nameCode), kPerkObjects, nameCode);
}

// Logs nothing when the picture is missing, unlike LoadImgPerkObject; the awaiting code has to
// test the sprite.
Task<Sprite> LoadImgPerkObjectAsync(std::string_view nameCode) {
    return kPerkObjects.LoadAsync(nameCode);
}

}  // namespace GameUtils
