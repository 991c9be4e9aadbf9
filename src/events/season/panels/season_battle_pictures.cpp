// The battle maps' pictures, one template for each map that a season fights on.

#include "engine/scene/template.h"
#include "events/season/panels/season_battle_picture.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

// The map name must match the config's GetBattleMapName() exactly, because Show searches by it:
// "Summer" is registered as "Prefabs/UI/SeasonEvent/EventBattleIc/Battle_Summer".
struct BattlePicture {
    const char* map;
    const char* art;
};

constexpr BattlePicture kPictures[] = {
    {"Summer", "Images/SeasonEvent/EventBattleIc/battle_summer"},
    {"Orchard", "Images/SeasonEvent/EventBattleIc/battle_orchard"},
    {"Lantern", "Images/SeasonEvent/EventBattleIc/battle_lantern"},
};

void RegisterBattlePictures() {
    // Each builder keeps a copy of the art pointer; it points to a string literal, so it stays
    // valid after registration.
    for (const BattlePicture& picture : kPictures)
        Templates::Register(std::string(SeasonBattlePicture::kPrefix) + picture.map, [art = picture.art](Node& root) {
            Image(art).Size(320, 200).Named("BattleIsland").ApplyTo(root);
        });
}

}  // namespace

GV_TEMPLATES(RegisterBattlePictures);
