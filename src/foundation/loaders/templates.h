#pragma once

#include "engine/async/task.h"
#include "engine/scene/prefab.h"

struct EnemyGunModel;
struct HeroModel;
enum class HeroClass;
enum class BossNameCode;
enum class EnemyNameCode;
enum class PlayType;

// Templates by what they are. Each loader gives none for a missing one, which is the caller's to handle; the caller
// also names the component it expects, with Prefab::As.
namespace GameUtils {

Prefab<> LoadPrefabUI(std::string_view assetName, std::string_view path);
Prefab<> LoadCharacterTutorial(std::string_view name);
inline Prefab<> LoadPrefabItemPerk() {
    return Prefab<>::Find("Prefabs/UI/Perk/ItemPerk");
}
inline Prefab<> LoadPrefabPerkLevelInfo() {
    return Prefab<>::Find("Prefabs/UI/Perk/PerkLevelInfo");
}
inline Prefab<> LoadPrefabPerkImage() {
    return Prefab<>::Find("Prefabs/UI/Perk/PerkImage");
}

// Every skin of a hero shares its template; the skin is dressed on the copy. LoadPrefabHero is the combat's
// (combat/hero/hero_prefab_loader.h), as it clears the hero's skin flag.
std::string HeroTemplatePath(const HeroModel& hero);
Task<Prefab<>> LoadPrefabHeroAsync(const HeroModel& hero, std::string skinNameCode, bool isOwner);
Prefab<> LoadHeroPose(HeroClass heroClass, std::string_view nameCode);

// The hero's figure for the UI, and the rig skin that a copy of it is to wear (empty for its own).
struct HeroAvatar {
    Prefab<> prefab;
    std::string rigSkin;

    Node& Instantiate(Node& parent) const;
};
// The skin that the player has chosen for the hero wins over `skinNameCode`.
HeroAvatar LoadHeroAvatar(const HeroModel& hero, std::string skinNameCode = "");

// A skin that has no template of its own falls back to the plain one.
Prefab<> LoadPrefabZombie(std::string_view enemyClass, std::string_view skinName = "");
Prefab<> LoadPrefabZombie(EnemyNameCode enemy, std::string_view skinName = "");
Prefab<> LoadPrefabBoss(std::string_view bossClass, std::string_view skinName = "");
Prefab<> LoadPrefabBoss(BossNameCode boss, std::string_view skinName = "");
Prefab<> LoadPrefabZombiePose(EnemyNameCode enemy, BossNameCode boss);
Prefab<> LoadPrefabEnemyBullet(std::string_view nameCode);
Prefab<> LoadPrefabEnemyBullet(const EnemyGunModel& gun);
inline Prefab<> LoadPrefabEnemyGroup() {
    return Prefab<>::Find("LevelDesign/EnemyGroup");
}
Prefab<> LoadDefenseTarget(std::string_view eventName);
// The caller takes its portal gate with As.
Prefab<> LoadPortal();

Prefab<> LoadMapStory(int worldID);
Prefab<> LoadMapGoldRush(int worldID);
Prefab<> LoadMapDailyChallenge(int worldID);
Prefab<> LoadMapEndless(int worldID);
Prefab<> LoadMapBossRaid();
// An event without defense maps uses its standard ones.
Prefab<> LoadMapEventSpin(std::string_view eventName, int worldID, PlayType playType);
std::vector<Prefab<>> LoadMapsEventSpin(std::string_view eventName, PlayType playType);

}  // namespace GameUtils
