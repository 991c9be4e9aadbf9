#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/render/sprite.h"

struct DBSkin;
struct HeroModel;
struct HeroSkill;
enum class HeroClass;

// Pictures by what they show. Each loader knows one folder and one way of naming, tries the downloaded bundles before
// the app's own resources, and gives an empty sprite at worst. The Async forms read the app's resources only.
namespace GameUtils {

Sprite LoadImage(std::string_view fileName, std::string_view path);
Task<Sprite> LoadImageAsync(std::string fileName, std::string path);
std::vector<Sprite> LoadAllImage(std::string_view path);

Sprite LoadButtonBlue(bool isEnable);
Sprite LoadButtonRed(bool isEnable);
Sprite LoadButtonGreen(bool isEnable);
Sprite LoadButtonYellow(bool isEnable);
Sprite LoadStar(bool isActive);
Sprite LoadIconMission(bool isUnlock);
Sprite LoadImageItemByRarity(int rarity);

Sprite LoadElementIcon(int element);
Sprite LoadElementImg(int element);
Sprite LoadMedalIcon();
Sprite LoadMedalBG();
Sprite LoadKeyIcon(std::string_view keyName);
Sprite LoadMaterialIcon(std::string_view nameCode);
Task<Sprite> LoadMaterialIconAsync(std::string_view nameCode);

Sprite LoadHeroAva(std::string_view heroNameCode);
Sprite LoadHeroAva(const HeroModel& hero);
Sprite LoadHeroSkinAva(std::string_view skinName);
Sprite LoadHeroSkinAva(const DBSkin& skin);
Sprite LoadHeroClassIcon(HeroClass heroClass);
inline Sprite LoadHeroClassSprite(HeroClass heroClass) {
    return LoadHeroClassIcon(heroClass);
}
Sprite LoadHeroBusyIcon(int busyStatus);
Sprite LoadHeroShardIcon(std::string_view nameCode);
Task<Sprite> LoadHeroShardIconAsync(std::string_view nameCode);
Sprite LoadSkillSprite(const HeroSkill& skill);
Sprite LoadPassiveSkillSprite(const HeroModel& hero);

// A missing perk picture is an error.
Sprite LoadImgPerk(std::string_view nameCode, bool isWeapon = false);
Sprite LoadImgPerkObject(std::string_view nameCode);
Task<Sprite> LoadImgPerkObjectAsync(std::string_view nameCode);

}  // namespace GameUtils
