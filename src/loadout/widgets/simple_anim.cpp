/*
 * Subscribes to the rig's events on start and forwards the one whose name equals `eventName`,
 * ignoring the rest.
 */
#include "loadout/widgets/simple_anim.h"

#include "engine/animation/rig.h"

void SimpleAnim::OnStart() {
    if (skelGraphic) skelGraphic->m_OnEvent.Add(this, &SimpleAnim::OnEvent);
}

void SimpleAnim::OnEvent(const TrackEntry&, std::string_view event) {
    if (event == eventName) CallIfSet(OnAnimEvent);
}

void SimpleAnim::SetRepeatAnim(const std::string& name) {
    if (skelGraphic) skelGraphic->Set(0, name, true);
}
