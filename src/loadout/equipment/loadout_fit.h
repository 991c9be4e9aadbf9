#pragma once

#include <optional>

#include "engine/scene/component.h"

// Gives the Loadout tab's gear list the height that a wide screen spares: where the tab is wide enough (a tablet's),
// the hero's details stand beside the dancing figure, between the two columns of slots, rather than under them, and
// the gear below takes their height. A phone keeps them under the figure. Followed each frame, so that a window
// turned or resized lays the tab out again.
class LoadoutFit : public Component {
public:
    // A phone's tab is 608 units across, a tablet's up to 688.
    static constexpr float kWideWidth = 640;

    void LateUpdate() override;

    Ref<Node> m_Details;
    // The room beside the figure.
    Ref<Node> m_Beside;

private:
    // Where the details stand under the figure.
    Ref<Node> m_Under;
    int m_Place = 0;
    std::optional<bool> m_Wide;
};
