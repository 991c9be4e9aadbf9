#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"

struct RoomModel;

// The level JSON that the build expanded from assets/levels/, by the resource name of its mission template.
namespace LevelFiles {

// "LevelDesign/Level/StoryMode/Map1" gives the JSON expanded from assets/levels/StoryMode/Map1.level; nothing when
// the build made no such level. Case is ignored.
std::optional<std::string> FindLevelData(std::string_view resourceName);

// The level record that a mission template carries: its JSON in m_EnemyData, and the fields read from it. None when
// the build made no such level.
Shared<RoomModel> LoadLevelRecord(std::string_view resourceName);

// The resource names of every expanded level, sorted.
std::vector<std::string> AllLevelNames();

}  // namespace LevelFiles
