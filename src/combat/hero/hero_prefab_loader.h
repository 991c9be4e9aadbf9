#pragma once

#include <string_view>

#include "engine/scene/prefab.h"

struct HeroModel;

// The hero's own template. Every skin of a hero shares it; the skin is dressed on the copy. Finding it clears the
// controller's skin flag.
namespace GameUtils {

Prefab<> LoadPrefabHero(const HeroModel& hero);
Prefab<> LoadPrefabHero(const HeroModel& hero, std::string_view skinNameCode, bool isOwner);

}  // namespace GameUtils
