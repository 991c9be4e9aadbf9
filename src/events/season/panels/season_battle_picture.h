#pragma once

#include <string>

#include "engine/core/ref.h"

class Node;

// The picture of the season's battle map, made once under its holder: the battle tab and the ticket popup show it.
namespace SeasonBattlePicture {

constexpr char kPrefix[] = "Prefabs/UI/SeasonEvent/EventBattleIc/Battle_";

// Nothing while `island` holds the picture; a map without a picture leaves the holder empty.
void Show(Node& holder, Ref<Node>& island, const std::string& mapName);

}  // namespace SeasonBattlePicture
