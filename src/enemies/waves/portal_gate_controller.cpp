/*
 * Runs a portal through three animations on track 0. StartGate plays "start", whose completion
 * switches to a looping "idle" and schedules EndGate; the completion of "end" then hides the gate
 * or despawns its node. The listener added in OnStart carries out these changes, so it has to be
 * in place before "start" completes.
 */
#include "enemies/waves/portal_gate_controller.h"

#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/pool.h"

void PortalGateController::OnStart() {
    if (!m_PortalAnim) return;
    m_PortalAnim->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (entry.Name() == "start") {
            m_PortalAnim->ClearTracks();
            m_PortalAnim->Set(0, "idle", true);
            // Closing begins half a second past the show time: 1.5 seconds after the opening
            // completes for the default of 1.
            Invoke("EndGate", m_ShowTime + 0.5f, [this] { EndGate(); });
        } else if (entry.Name() == "end") {
            if (m_Personal) {
                Hide();
            } else {
                CompleteHide();
            }
        }
    });
}

void PortalGateController::StartGate() {
    if (!m_PortalAnim) return;
    m_PortalAnim->GetNode().SetActive(true);
    m_PortalAnim->ClearTracks();
    m_PortalAnim->Set(0, "start");
}

void PortalGateController::StartGate(float showTime) {
    m_ShowTime = showTime;
    StartGate();
}

void PortalGateController::EndGate() {
    if (!m_PortalAnim) return;
    m_PortalAnim->ClearTracks();
    m_PortalAnim->Set(0, "end");
}

void PortalGateController::Hide() {
    if (m_PortalAnim) m_PortalAnim->GetNode().SetActive(false);
}

void PortalGateController::CompleteHide() {
    Hide();
    Pool::Despawn(GetNode());
}

bool PortalGateController::IsVisible() const {
    return m_PortalAnim && m_PortalAnim->GetNode().IsActive();
}
