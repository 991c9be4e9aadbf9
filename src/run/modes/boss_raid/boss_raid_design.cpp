/*
 * Loads a boss raid design by name from the package's JSON, logging the reason and returning null
 * on failure; the template builder then uses a default design, whose empty map list makes PickMap
 * log an error too.
 */
#include "run/modes/boss_raid/boss_raid_design.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/reflect/json.h"

Shared<BossRaidDesign> LoadBossRaidDesign(std::string_view name) {
    const std::string path = fmt::format("levels/Event/BossRaid/{}.json", name);
    const std::optional<std::string> text = Package::Find(path);
    if (!text) {
        Log::Error("The boss raid's design {} is missing", path);
        return nullptr;
    }
    try {
        return ShareCopy(FromJson<BossRaidDesign>(*text, JsonRules::Strict));
    } catch (const JsonError& error) {
        Log::Error("The boss raid's design {} cannot be read: {}", path, error.what());
        return nullptr;
    }
}
