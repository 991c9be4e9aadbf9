#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;

// Shows one picture of a list after another, at random, every few real seconds.
class RandomImage : public Component {
public:
    // The image on the same node unless set.
    Ref<UiImage> m_Img;
    std::vector<Sprite> m_ListImages;
    float m_Duration = 5;

    void OnCreate() override;
    void OnStart() override { LoadRandomImage(); }

    // An empty list stops the changes for good; an empty entry leaves the picture as it is.
    void LoadRandomImage();
};
