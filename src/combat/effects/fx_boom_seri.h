#pragma once

#include <vector>

#include "engine/scene/component.h"

class Rig;

// A chain of explosions spread over its time, each a little early or late, then one last big one.
class FXBoomSeri : public Component {
public:
    void OnStart() override;

    void DoBoom();
    void DoLastBoom();

    std::vector<Ref<Rig>> m_ListBoomFX;
    Ref<Node> m_BoomFXParent;
    Ref<Rig> m_LastBoomFX;
    float m_TotalTime = 2;
    float m_DelayLastBoom = 2;
    bool NEED_SHAKE_CAM = true;

private:
    Routine IBoom(Ref<Rig> boom, float delay);
    void Blast(Rig& boom) const;
};
