/*
 * Finds a hero's template by the path built from its model; a miss is logged and returned as an
 * empty prefab, which callers must test before use.
 */
#include "combat/hero/hero_prefab_loader.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "foundation/loaders/templates.h"
#include "foundation/util/simple_log.h"

namespace GameUtils {

Prefab<> LoadPrefabHero(const HeroModel& hero) {
    const std::string path = HeroTemplatePath(hero);
    const Prefab<> prefab = Prefab<>::Find(path);
    if (!prefab) SimpleLog::Log(fmt::format("Hero no skin prefab - {} - Path: {}", hero.m_NameCode, path));
    if (prefab) HeroController::IS_SKIN_PREFAB = false;
    return prefab;
}

// Skin and owner play no part in the lookup.
Prefab<> LoadPrefabHero(const HeroModel& hero, std::string_view /*skinNameCode*/, bool /*isOwner*/) {
    return LoadPrefabHero(hero);
}

}  // namespace GameUtils
