/*
 * Loads a defence formation from the package; a missing file and an unreadable one both give null,
 * but only the second is logged.
 */
#include "data/levels/defense_formation_config.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/reflect/json.h"

Shared<DefenseFormationConfig> LoadDefenseFormation(DefenseFormationType type) {
    // The path follows the enum member, so renaming one means renaming its file.
    const std::string path = fmt::format("levels/DefenseFormation/{}.json", type);
    const std::optional<std::string> text = Package::Find(path);
    if (!text) return nullptr;
    try {
        return ShareCopy(FromJson<DefenseFormationConfig>(*text, JsonRules::Strict));
    } catch (const JsonError& error) {
        Log::Error("The defence formation {} cannot be read: {}", path, error.what());
        return nullptr;
    }
}
