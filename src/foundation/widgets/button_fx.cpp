/*
 * Connects a rig's animation events to AlertObservers when the component is created; a node
 * without a rig is left unconnected, which is no error.
 */
#include "foundation/widgets/button_fx.h"

#include "engine/animation/rig.h"
#include "foundation/util/simple_log.h"

void AnimObserver::OnCreate() {
    if (const Ref<Rig> rig = GetNode().Get<Rig>()) {
        rig->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) { AlertObservers(event); });
    }
}

void AnimObserver::AlertObservers(std::string_view message) {
    if (message == "AnimFinish") SimpleLog::Log("Anim finish");
}
