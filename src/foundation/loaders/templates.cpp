/*
 * Finds prefabs for interface, characters and maps by building resource paths and trying several
 * places in turn, usually chained with Or from the most specific to the most general. Depending on
 * the loader, the search begins with the bundle manager, with a skinned or event variant, or
 * directly with the app's path. When every place fails, the caller gets an empty prefab. Avatars
 * take two steps: LoadHeroAvatar picks the prefab and the rig skin, and HeroAvatar::Instantiate
 * applies that skin to the copy.
 */
#include "foundation/loaders/templates.h"

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "data/enums/game_mode.h"
#include "data/enums/hero_class.h"
#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/constants.h"
#include "foundation/util/simple_log.h"

namespace GameUtils {
namespace {

AssetBundleManager& Bundles() {
    return AssetBundleManager::getInstance();
}

Prefab<> Or(Prefab<> first, std::string_view path) {
    return first ? first : Prefab<>::Find(path);
}

// Name "Brute" in "Enemy" with skin "Ice" tries "Prefabs/GamePlay/Characters/Enemy/Brute_Ice",
// then the same path without "_Ice". A skin that has no prefab falls back without a log entry.
Prefab<> Skinned(std::string_view folder, std::string_view name, std::string_view skinName) {
    const std::string plain = fmt::format("Prefabs/GamePlay/Characters/{}/{}", folder, name);
    return Or(skinName.empty() ? nullptr : Prefab<>::Find(fmt::format("{}_{}", plain, skinName)), plain);
}

Prefab<> Map(Prefab<> preferred, const std::string& path) {
    const Prefab<> map = Or(preferred, path);
    if (!map) Log::Warning("Map not found in Resources: {}", path);
    return map;
}

// The bundle is asked by mode and number, the app by path: 3 with "StoryMode/Map{}" gives
// "LevelDesign/Level/StoryMode/Map3". The format string type lets the compiler check each pattern
// against a single int.
Prefab<> BundledMap(GameMode mode, int worldID, fmt::format_string<int&> path) {
    return Map(Bundles().LoadMap(mode, worldID), "LevelDesign/Level/" + fmt::format(path, worldID));
}

Task<Prefab<>> FindLater(std::string path) {
    co_return Prefab<>::Find(path);
}

std::string EventFolder(std::string_view eventName, PlayType playType) {
    return fmt::format("LevelDesign/Level/Event/EventSpin/{}{}/", eventName,
                       playType == PlayType::Defense ? "_Defense" : "");
}

std::vector<Prefab<>> AllIn(std::string_view folder) {
    std::vector<Prefab<>> found;
    for (const Template* source : Templates::All()) {
        // Both sides go through Package::Key so that they are compared in the same form. This is a
        // prefix test, so templates in subfolders match too.
        if (Package::Key(source->Path()).starts_with(Package::Key(folder))) found.emplace_back(source);
    }
    return found;
}

}  // namespace

Prefab<> LoadPrefabUI(std::string_view assetName, std::string_view path) {
    return Or(Constants::Get().USE_ASSET_BUNDLE ? Bundles().LoadUIAsset(assetName) : nullptr, path);
}

Prefab<> LoadCharacterTutorial(std::string_view name) {
    const std::string asset = fmt::format("character_{}", name);
    // Three places in turn: the bundle, the app's own prefab for that character, then
    // character_default.
    return Or(Or(Bundles().LoadUIAsset(asset), "Prefabs/UI/Tutorial/" + asset),
              "Prefabs/UI/Tutorial/character_default");
}

std::string HeroTemplatePath(const HeroModel& hero) {
    return fmt::format("Prefabs/Gameplay/Characters/Heroes/{0}/{0}", hero.m_NameCode);
}

Task<Prefab<>> LoadPrefabHeroAsync(const HeroModel& hero, std::string /*skinNameCode*/, bool /*isOwner*/) {
    // The coroutine owns just the finished path, so `hero` need not live until the task ends. The
    // skin and owner arguments have no effect.
    return FindLater(HeroTemplatePath(hero));
}

Prefab<> LoadHeroPose(HeroClass heroClass, std::string_view nameCode) {
    const std::string path = fmt::format("Prefabs/GamePlay/Characters/Heroes/{0}/Anim{0}", nameCode);
    const Prefab<> pose = Or(Bundles().LoadHeroAsset(nameCode, fmt::format("Anim{}", nameCode)), path);
    // Written whatever the switches say: a missing pose is how a broken bundle shows itself.
    Log::Warning("Assetbundle: Hero pose - {} - {} - {} - Path: {}", heroClass, nameCode, pose ? "SUCCESS" : "FAIL",
                 path);
    return pose;
}

Node& HeroAvatar::Instantiate(Node& parent) const {
    Node& copy = prefab.Instantiate({.parent = &parent});
    // The rig may sit on an inactive child of the new copy, so the search includes those. Asking
    // HasSkin first leaves the rig as it is when it lacks the skin.
    const Ref<Rig> rig = copy.GetInChildren<Rig>(Inactive::Include);
    if (rig && rig->HasSkin(rigSkin)) rig->SetSkin(rigSkin);
    return copy;
}

HeroAvatar LoadHeroAvatar(const HeroModel& hero, std::string skinNameCode) {
    const std::string& name = hero.m_NameCode;
    HeroAvatar avatar;
    // The skin the user chose replaces the `skinNameCode` argument. Without one, a non-empty
    // argument counts, then the hero's m_SkinNameCode unless that is empty or "default", and last
    // the hero's name.
    if (const Shared<DBSkin> chosen = DBHelper::GetSkinByNameCode(DBHelper::GetUserSkin(name))) {
        skinNameCode = chosen->name_code;
        avatar.rigSkin = chosen->skin_name;
    }
    if (skinNameCode.empty())
        skinNameCode = hero.m_SkinNameCode.empty() || hero.m_SkinNameCode == "default" ? name : hero.m_SkinNameCode;

    const std::string folder = "Prefabs/UI/HeroAvatar/" + name + "/";
    // The bundle is asked for the hero without the skin code, so that code steers the app path
    // alone; the rig skin waits for Instantiate.
    avatar.prefab =
        Or(Constants::Get().USE_ASSET_BUNDLE ? Bundles().LoadHeroAsset(name, name) : nullptr, folder + skinNameCode);
    if (!avatar.prefab)
        SimpleLog::LogWarning(fmt::format("Hero no skin prefab - {} - Path: {}{}", name, folder, skinNameCode));
    // Runs after the warning, so a missing skin prefab is logged even when the plain avatar under
    // the hero's name is found.
    avatar.prefab = Or(avatar.prefab, folder + name);
    return avatar;
}

Prefab<> LoadPrefabZombie(std::string_view enemyClass, std::string_view skinName) {
    return Skinned("Enemy", enemyClass, skinName);
}

Prefab<> LoadPrefabZombie(EnemyNameCode enemy, std::string_view skinName) {
    return LoadPrefabZombie(EnumName(enemy), skinName);
}

Prefab<> LoadPrefabBoss(std::string_view bossClass, std::string_view skinName) {
    return Skinned("Boss", bossClass, skinName);
}

Prefab<> LoadPrefabBoss(BossNameCode boss, std::string_view skinName) {
    return LoadPrefabBoss(EnumName(boss), skinName);
}

// The boss wins when both are given; `enemy` is used only when `boss` is None.
Prefab<> LoadPrefabZombiePose(EnemyNameCode enemy, BossNameCode boss) {
    return Prefab<>::Find("LevelDesign/CharacterPose/" +
                          (boss != BossNameCode::None ? fmt::format("Boss/{}", boss) : fmt::format("Enemy/{}", enemy)));
}

Prefab<> LoadPrefabEnemyBullet(std::string_view nameCode) {
    const std::string path = fmt::format("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_{}", nameCode);
    SimpleLog::Log("Path: " + path);
    return Prefab<>::Find(path);
}

Prefab<> LoadPortal() {
    constexpr const char* kPath = "Prefabs/GamePlay/Effect/PortalGate/Portal";
    const Prefab<> portal = Prefab<>::Find(kPath);
    if (!portal) SimpleLog::Log("Portal not found:", kPath);
    return portal;
}

Prefab<> LoadPrefabEnemyBullet(const EnemyGunModel& gun) {
    return LoadPrefabEnemyBullet(gun.m_NameCode);
}

Prefab<> LoadDefenseTarget(std::string_view eventName) {
    const std::string folder = "Prefabs/Gameplay/Characters/DefenseTarget/";
    return Or(Prefab<>::Find(folder + std::string(eventName)), folder + "DefenseTarget");
}

Prefab<> LoadMapStory(int worldID) {
    return BundledMap(GameMode::StoryMode, worldID, "StoryMode/Map{}");
}

Prefab<> LoadMapGoldRush(int worldID) {
    return BundledMap(GameMode::StoryMode, worldID, "Event/GoldRush/GoldRush_{}");
}

Prefab<> LoadMapDailyChallenge(int worldID) {
    return BundledMap(GameMode::DailyChallenge, worldID, "Event/DailyChallenge/Map{}_DC");
}

Prefab<> LoadMapEndless(int worldID) {
    return BundledMap(GameMode::Endless, worldID, "Event/Endless/Endless{}");
}

Prefab<> LoadMapBossRaid() {
    return Map(nullptr, "LevelDesign/Level/Event/BossRaid/MapBossRaid");
}

Prefab<> LoadMapEventSpin(std::string_view eventName, int worldID, PlayType playType) {
    if (eventName.empty()) return nullptr;
    const std::string map = fmt::format("Map{}", worldID);
    // For Defense, "Map2" is sought in the "_Defense" folder and then in the standard one; the
    // warning names just the second path.
    return Map(Prefab<>::Find(EventFolder(eventName, playType) + map),
               EventFolder(eventName, PlayType::Standard) + map);
}

std::vector<Prefab<>> LoadMapsEventSpin(std::string_view eventName, PlayType playType) {
    if (eventName.empty()) return {};
    const std::vector<Prefab<>> maps = AllIn(EventFolder(eventName, playType));
    // The fallback is all or nothing: a single map in the Defense folder is enough to keep the
    // standard ones out.
    return maps.empty() ? AllIn(EventFolder(eventName, PlayType::Standard)) : maps;
}

}  // namespace GameUtils
