/*
 * Switches the three parts of the stream, its line, particles and sound, on and off together; a
 * part that is not set is skipped, so a template may omit it.
 */
#include "combat/skills/electric_fire_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

void ElectricFireController::DoStartFire() {
    if (m_LightingPath) m_LightingPath->GetNode().SetActive(true);
    if (m_EmissionParticleSystem) m_EmissionParticleSystem->Play();
    if (m_EmissionSound) m_EmissionSound->Play();
}

void ElectricFireController::DoEndFire() {
    if (m_LightingPath) m_LightingPath->GetNode().SetActive(false);
    if (m_EmissionParticleSystem) m_EmissionParticleSystem->Stop();
    if (m_EmissionSound) m_EmissionSound->Stop();
}
