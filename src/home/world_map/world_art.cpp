// The picture of each story world, as shown on its card and in the world map: every drawing in the folder, named
// after the world row's name_code.

#include "home/world_map/world_art.h"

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

// The package holds every template from the start; the answer still comes a frame later, as a request's does, so
// that a frame binding many cells makes none of their pictures.
Task<Prefab<>> FromPackage(std::string path) {
    co_await NextFrame();
    co_return Prefab<>::Find(path);
}

WorldArt::Source& CurrentSource() {
    static WorldArt::Source source;
    return source;
}

}  // namespace

namespace WorldArt {

Task<Prefab<>> Request(std::string path) {
    const Source& source = CurrentSource();
    return source ? source(std::move(path)) : FromPackage(std::move(path));
}

void SetSource(Source source) {
    CurrentSource() = std::move(source);
}

}  // namespace WorldArt
