#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiLabel;
class UiWorldCanvas;

// A number that floats over the map: it pops in, shrinks, waits, then fades while it drifts up, and goes back to its
// pool. The caller places it; GetTextFXParent() keeps such texts together.
class TextEffect : public Component {
public:
    static constexpr int kSortingOrder = 151;

    Ref<UiLabel> m_LbDam;
    Ref<UiWorldCanvas> m_Canvas;

    static Node& GetTextFXParent();

    // `pos` is not used. `timeLive` is the wait between the pop and the fade.
    void Show(std::string_view text, Vec2 pos, Color textColor, float scale, float timeLive);
    // Back to the pool three seconds later.
    void Hide();
    // For a reused one: opaque, at scale 1, with no tweens.
    void ResetData();

private:
    Color m_ColorText;
    float m_Scale = 1;
};
