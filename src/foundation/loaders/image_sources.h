#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/render/sprite.h"

// What the picture loaders share.
namespace ImageSources {

// Whether a kind of picture is looked for in the downloaded image bundle before the app's own.
enum class Bundle { IfSwitchedOn, Always, Never };

// One kind of picture: the app's folder that holds it, how its files are named, and where else it may come from.
struct Shelf {
    const char* folder;
    const char* prefix = "";
    Bundle bundle = Bundle::IfSwitchedOn;

    std::string FileName(std::string_view name) const { return prefix + std::string(name); }
    std::string Path(std::string_view name) const { return folder + FileName(name); }
    Sprite Load(std::string_view name) const;
    // The app's own picture only.
    Task<Sprite> LoadAsync(std::string_view name) const;
};

// The image bundle's picture of that name, whatever the bundle switch says; else the app's own in `folder`.
Sprite BundledOrIn(std::string_view folder, std::string_view name);
// Logs `complaint` as an error when there is no sprite.
Sprite Expected(Sprite sprite, std::string_view complaint);

}  // namespace ImageSources
