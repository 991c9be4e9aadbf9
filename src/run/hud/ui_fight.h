#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Rig;
class TrackEntry;

// The "fight" banner that slams onto the run screen as a fight begins. It plays its animation once, then, a quarter of
// a real second later, hands over to its caller and goes away.
class UIFight : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/UIFight";
    static constexpr const char* kAnimation = "fight";

    // Made from its template on first use, and kept across scenes.
    static UIFight& getInstance();
    void OnCreate() override;

    void Show(Action<> onFinish);
    // What the animation's end does; also callable to cut it short.
    void OnFinish();

    Ref<Rig> m_Anim;
    Ref<Node> m_Title;  // the word over the rig, which pops in with it
    Action<> m_OnFinish;
    float m_TimeShow = 1;

private:
    void OnAnimComplete(const TrackEntry& entry);
    Routine FinishAfter();

    RoutineHandle m_Finishing;
};
