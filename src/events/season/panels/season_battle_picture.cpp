/*
 * Fills the holder with the picture registered under kPrefix plus the map's name, clearing out its
 * former children first.
 */
#include "events/season/panels/season_battle_picture.h"

#include "engine/scene/prefab.h"

namespace SeasonBattlePicture {

void Show(Node& holder, Ref<Node>& island, const std::string& mapName) {
    if (island) return;
    holder.DestroyChildren();
    const Prefab<> picture = Prefab<>::Find(kPrefix + mapName);
    if (picture) island = picture.Instantiate({.parent = &holder});
}

}  // namespace SeasonBattlePicture
