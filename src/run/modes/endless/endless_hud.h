#pragma once

#include "engine/scene/component.h"

class UiGroup;
class UiLabel;

// What the endless run shows over the run's display: the floor under the clock, and the black layer that the round
// controller fades in and out between floors.
class EndlessHud : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/InGame/EndlessHud";

    Ref<UiLabel> m_FloorText;
    Ref<UiGroup> m_FadeLayer;
};
