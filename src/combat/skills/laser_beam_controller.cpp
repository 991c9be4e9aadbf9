/*
 * Shows or hides a line and the glows at its two ends. The end points are kept in m_StartPos and
 * m_EndPos, from which UpdateBeamPos places all three parts again.
 */
#include "combat/skills/laser_beam_controller.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

void LaserBeamController::StopBeam() {
    if (beam) beam->GetNode().SetActive(false);
    for (const Ref<ParticleSystem>& glow : {beamStart, beamEnd}) {
        if (glow) glow->Stop();
    }
}

void LaserBeamController::StartBeam(Vec2 start, Vec2 end) {
    if (beam) {
        beam->SetLocal(false);
        beam->GetNode().SetActive(true);
        beam->SetEnds(start, end);
    }
    for (const Ref<ParticleSystem>& glow : {beamStart, beamEnd}) {
        if (!glow) continue;
        glow->GetNode().SetActive(true);
        glow->Play();
    }
    // Both points must be stored before UpdateBeamPos, which takes no arguments and reads them
    // from here.
    m_StartPos = start;
    m_EndPos = end;
    UpdateBeamPos();
}

void LaserBeamController::UpdateBeamPos() {
    if (!beamStart || !beamEnd || !beam) return;
    beam->SetPoint(0, m_StartPos);
    beamStart->SetPosition(m_StartPos);
    beamEnd->SetPosition(m_EndPos);
    beam->SetPoint(1, m_EndPos);
}
