#pragma once

#include "engine/scene/component.h"

class Rig;

// A portal that opens, idles for its show time and closes again. One of a holder only hides at the end; any other
// goes back to its pool.
class PortalGateController : public Component {
public:
    void OnStart() override;

    void StartGate();
    void StartGate(float showTime);
    void EndGate();
    void Hide();
    void CompleteHide();
    bool IsVisible() const;

    Ref<Rig> m_PortalAnim;
    float m_ShowTime = 1;
    bool m_Personal = false;
};
