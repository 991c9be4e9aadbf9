/*
 * Derives a world's texts and picture path from its row: the index picks the name and story keys,
 * name_code picks the picture.
 */
#include "home/world_map/world_texts.h"

#include <fmt/core.h>

#include "data/catalogue/worlds/db_world_config.h"
#include "foundation/text/language_utils.h"

namespace WorldTexts {

std::string Name(const DBWorldConfig& world) {
    return fmt::format("{}. {}", world.index,
                       LanguageUtils::GetLocalizeShort(fmt::format("WORLD_{}", world.index), LanguageCategory::Home));
}

std::string Story(const DBWorldConfig& world) {
    return LanguageUtils::GetLocalizeString(fmt::format("story_chap_{}", world.index), "", LanguageCategory::ChapStory);
}

// The prefix must match the one under which world_art.cpp registers its templates, or the picture
// isn't found.
std::string ArtPath(const DBWorldConfig& world) {
    return "Prefabs/UI/World/WorldMap/" + world.name_code;
}

}  // namespace WorldTexts
