#pragma once

#include <string>
#include <string_view>

#include "engine/scene/prefab.h"

// The path of a skill's template for this run: during a season event that reskins skills, the path followed by "_"
// and the event's skin name when such a template exists; otherwise the path itself.
std::string SkinnedSkillPath(std::string_view path);
// Registers the template with the run's pools, `prefill` copies made ahead.
void PoolSkillTemplate(const Prefab<>& prefab, int prefill);

// Loads the skill's template once, the event's reskin first, and pools `prefill` copies of it. A template already
// held is kept.
template <class T>
void LoadSkillTemplate(Prefab<T>& slot, std::string_view path, int prefill) {
    if (!slot) slot = Prefab<T>::Load(SkinnedSkillPath(path));
    PoolSkillTemplate(slot, prefill);
}
