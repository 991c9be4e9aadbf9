#pragma once

#include "engine/render/sprite.h"

// What the picture loaders share.
namespace ImageSources {

// The image bundle's picture of that name, whatever the bundle switch says; else the app's own in `folder`.
Sprite BundledOrIn(std::string_view folder, std::string_view name);
// Logs `complaint` as an error when there is no sprite.
Sprite Expected(Sprite sprite, std::string_view complaint);

}  // namespace ImageSources
