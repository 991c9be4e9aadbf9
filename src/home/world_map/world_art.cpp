// The picture of each story world, as shown on its card and in the world map.

#include "engine/scene/template.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

constexpr const char* kWorldsWithArt[] = {"World1", "World2", "World3"};

void RegisterWorldArt() {
    for (const char* world : kWorldsWithArt) {
        const std::string picture = std::string("Home/Worlds/") + world;
        Templates::Register(std::string("Prefabs/UI/World/WorldMap/") + world,
                            [picture](Node& root) { Image(picture).Cover().ApplyTo(root); });
    }
}
GV_TEMPLATES(RegisterWorldArt);

}  // namespace
