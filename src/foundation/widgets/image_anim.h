#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;

// A shop item that shows either a plain picture or one of its animated variants, each known by its node's name.
class ImageAnim : public Component {
public:
    Ref<UiImage> img;
    std::vector<Ref<Node>> anims;

    // The plain picture; with a path, loaded by name from there.
    void LoadImages(std::string_view fileName, std::string_view path);
    // Only the variants of that name; a name that none has shows nothing at all.
    void ShowAnim(std::string_view name);
};

// The icon of a reward that flies to its counter.
class CoinMoveFxImage : public Component {
public:
    Ref<UiImage> imgIcon;

    void LoadImage(std::string_view fileName, std::string_view path);
    void LoadImage(Sprite avatar);
};
