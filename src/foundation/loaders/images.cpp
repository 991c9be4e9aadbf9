#include "foundation/loaders/images.h"

#include "app/bundles/asset_bundle_manager.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_skill.h"
#include "data/catalogue/skins/db_skin.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "foundation/constants.h"
#include "foundation/loaders/image_sources.h"
#include "foundation/util/simple_log.h"

Sprite ImageSources::BundledOrIn(std::string_view folder, std::string_view name) {
    const Sprite downloaded = AssetBundleManager::getInstance().LoadImageAsset(name);
    return downloaded ? downloaded : Sprite::Find(fmt::format("{}{}", folder, name));
}

Sprite ImageSources::Expected(Sprite sprite, std::string_view complaint) {
    if (!sprite) Log::Write(Log::Level::Error, complaint);
    return sprite;
}

namespace GameUtils {
namespace {

using namespace ImageSources;

constexpr const char* kUi = "Images/UI/";
constexpr const char* kElements = "Images/Morvane/Element/";
constexpr const char* kMaterials = "Images/Equipment/Icon/";
constexpr const char* kShards = "Images/Character/Heroes/Shards/";
constexpr const char* kPerks = "Images/Perk/";

Sprite In(const char* folder, const std::string& name) {
    return LoadImage(name, folder + name);
}

Task<Sprite> LaterIn(const char* folder, const std::string& name) {
    return LoadImageAsync(name, folder + name);
}

Sprite Button(const char* name, bool isEnable) {
    return In(kUi, isEnable ? name : "btn_gray");
}

Sprite OfHero(std::string_view hero, std::string_view name, std::string_view path) {
    const Sprite downloaded = AssetBundleManager::getInstance().LoadHeroImage(hero, name);
    return downloaded ? downloaded : Sprite::Find(path);
}

Sprite ExpectedPerk(Sprite sprite, std::string_view folder, std::string_view nameCode) {
    return Expected(sprite, fmt::format("Perk missing - {0} - Path: {1}{0}", nameCode, folder));
}

}  // namespace

Sprite LoadImage(std::string_view fileName, std::string_view path) {
    const Sprite downloaded =
        Constants::Get().USE_ASSET_BUNDLE ? AssetBundleManager::getInstance().LoadImageAsset(fileName) : Sprite();
    return downloaded ? downloaded : Sprite::Find(path);
}

Task<Sprite> LoadImageAsync(std::string /*fileName*/, std::string path) {
    co_return Sprite::Find(path);
}

std::vector<Sprite> LoadAllImage(std::string_view path) {
    std::vector<Sprite> sprites;
    for (const std::filesystem::path file : Package::List(fmt::format("art/{}", path))) {
        if (const Sprite sprite = Sprite::Find(file.lexically_relative("art").replace_extension().string())) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

Sprite LoadButtonBlue(bool isEnable) {
    return Button("btn_blue", isEnable);
}
Sprite LoadButtonRed(bool isEnable) {
    return Button("btn_red", isEnable);
}
Sprite LoadButtonGreen(bool isEnable) {
    return Button("btn_green", isEnable);
}
Sprite LoadButtonYellow(bool isEnable) {
    return Button("btn_yellow", isEnable);
}
Sprite LoadStar(bool isActive) {
    return BundledOrIn(kUi, isActive ? "star_active" : "star_inactive");
}

Sprite LoadIconMission(bool isUnlock) {
    return In("Images/Missions/", isUnlock ? "icon_mission_normal_active" : "icon_mission_normal_inactive");
}

Sprite LoadImageItemByRarity(int rarity) {
    constexpr int kFrameOfRarity[] = {0, 4, 3, 5, 5, 5, 6, 6, 6, 6, 7};
    const bool framed = rarity >= 1 && rarity < std::ssize(kFrameOfRarity);
    return In("Images/Frame/", framed ? fmt::format("img_materialbox_bg_{}", kFrameOfRarity[rarity]) : "bg_slot_item");
}

Sprite LoadElementIcon(int element) {
    return In(kElements, fmt::format("ic_element_{}", element));
}
Sprite LoadElementImg(int element) {
    return In(kElements, fmt::format("element_{}", element));
}
Sprite LoadMedalIcon() {
    return In(kElements, "medal");
}
Sprite LoadMedalBG() {
    return In(kElements, "hero_medal_bg");
}
Sprite LoadKeyIcon(std::string_view keyName) {
    return In("Images/Morvane/Common/", fmt::format("key_{}", keyName));
}
Sprite LoadMaterialIcon(std::string_view nameCode) {
    return In(kMaterials, fmt::format("ic_{}", nameCode));
}
Task<Sprite> LoadMaterialIconAsync(std::string_view nameCode) {
    return LaterIn(kMaterials, fmt::format("ic_{}", nameCode));
}

Sprite LoadHeroAva(std::string_view heroNameCode) {
    const std::string name = Package::Key(heroNameCode), path = "Images/Character/Heroes/Icon/" + name;
    return Constants::Get().USE_ASSET_BUNDLE ? OfHero(heroNameCode, name, path) : Sprite::Find(path);
}

Sprite LoadHeroAva(const HeroModel& hero) {
    return LoadHeroAva(hero.m_NameCode);
}
Sprite LoadHeroSkinAva(std::string_view skinName) {
    return In("Images/Morvane/Skin/", std::string(skinName));
}
Sprite LoadHeroSkinAva(const DBSkin& skin) {
    return LoadHeroSkinAva(skin.name_code);
}
Sprite LoadHeroClassIcon(HeroClass heroClass) {
    return In("Images/IconClass/", "ic_class_" + Package::Key(EnumName(heroClass)));
}

Sprite LoadHeroBusyIcon(int busyStatus) {
    return In("Images/Craft/", busyStatus == 1 ? "icon_hero_craft" : busyStatus == 2 ? "icon_hero_assign" : "");
}

Sprite LoadHeroShardIcon(std::string_view nameCode) {
    return In(kShards, fmt::format("shard_{}", nameCode));
}
Task<Sprite> LoadHeroShardIconAsync(std::string_view nameCode) {
    return LaterIn(kShards, fmt::format("shard_{}", nameCode));
}

Sprite LoadSkillSprite(const HeroSkill& skill) {
    const std::string path = fmt::format("Prefabs/GamePlay/Characters/Heroes/{}/{}/{}", skill.m_Class,
                                         skill.m_HeroNameCode, skill.m_NameCode);
    const Sprite sprite = OfHero(skill.m_HeroNameCode, EnumName(skill.m_NameCode), path);
    if (!sprite) {
        SimpleLog::Log(fmt::format("Icon skill not found:  HeroClass: {} - NameCode: {} - Path: {}", skill.m_Class,
                                   skill.m_NameCode, path));
    }
    return sprite;
}

Sprite LoadPassiveSkillSprite(const HeroModel& hero) {
    const std::string name = "icon_passive_" + Package::Key(hero.m_NameCode);
    const std::string path = fmt::format("Prefabs/GamePlay/Characters/Heroes/{}/{}", hero.m_NameCode, name);
    return Expected(
        OfHero(hero.m_NameCode, name, path),
        fmt::format("Icon passive missing -  HeroClass:  - NameCode: {} - Path: {}", hero.m_NameCode, path));
}

Sprite LoadImgPerk(std::string_view nameCode, bool isWeapon) {
    const char* folder = isWeapon ? "Images/Equipment/Weapon/" : kPerks;
    return ExpectedPerk(BundledOrIn(folder, nameCode), folder, nameCode);
}

Sprite LoadImgPerkObject(std::string_view nameCode) {
    return ExpectedPerk(Sprite::Find(kPerks + std::string(nameCode)), kPerks, nameCode);
}

Task<Sprite> LoadImgPerkObjectAsync(std::string_view nameCode) {
    return LaterIn(kPerks, std::string(nameCode));
}

}  // namespace GameUtils
