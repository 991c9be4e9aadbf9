/*
 * Picks a skill's template path for the current run and hands templates to the run's pools.
 */
#include "combat/skills/skill_template.h"

#include "data/season_event/season_event_config_model.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

std::string SkinnedSkillPath(std::string_view path) {
    const RunState& run = RunField::State();
    if (run.m_SeasonEventDataConfig && run.m_SeasonEventAvailable) {
        std::string skinned = std::string(path) + "_" + run.m_SeasonEventDataConfig->GetPerkSkinName();
        // An event may reskin just some skills: "A" with skin "Snow" becomes "A_Snow" if that
        // template exists, else stays "A".
        if (Templates::Find(skinned)) return skinned;
    }
    return std::string(path);
}

void PoolSkillTemplate(const Prefab<>& prefab, int prefill) {
    GamePrefabManager::CreateRecyleBin(prefab, prefill);
}
