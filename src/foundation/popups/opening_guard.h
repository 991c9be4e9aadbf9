#pragma once

#include "engine/scene/component.h"

// On a popup: for as long as its box takes to pop in, after each opening, the popup takes no tap and no key, so that a
// tap meant for what was under the finger, or a key struck for the screen before, does not press what has just
// appeared there (a price, a purchase).
class OpeningGuard : public Component {
public:
    static constexpr float kSeconds = 0.3f;

    void OnEnable() override;
    void Update() override;

    // Whether the popup at or above `node` is still within its guard.
    static bool Guards(const Node& node);
    // Whether any popup is.
    static bool AnyGuards();

private:
    Ref<Node> m_Cover;
    float m_OpenedAt = 0;
};
