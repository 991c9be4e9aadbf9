// The picture of each story world, as shown on its card and in the world map: every drawing in the folder, named
// after the world row's name_code.

#include <filesystem>

#include "engine/assets/package.h"
#include "engine/scene/template.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

constexpr const char* kFolder = "Home/Worlds";

void RegisterWorldArt() {
    for (const std::filesystem::path file : Package::List(fmt::format("art/{}", kFolder), ".svg")) {
        const std::string world = file.stem().string();
        const std::string picture = fmt::format("{}/{}", kFolder, world);
        Templates::Register("Prefabs/UI/World/WorldMap/" + world,
                            [picture](Node& root) { Image(picture).Cover().ApplyTo(root); });
    }
}
GV_TEMPLATES(RegisterWorldArt);

}  // namespace
