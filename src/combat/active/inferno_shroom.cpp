/*
 * Plays out the shroom's blast and its damage, then throws a ring of torches that take their hero,
 * damage source and torch settings from the shroom.
 */
#include "combat/active/inferno_shroom.h"

#include <cmath>
#include <numbers>

#include "combat/active/torch.h"
#include "combat/hero/hero_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "foundation/sound/sound_config.h"

void InfernoShroom::Burst() {
    SpawnImpactFX();
    SoundConfig::getInstance().PlaySoundMagicBallImpact();
    Damage();
    // The ring is centred on the zombie target while there is one, otherwise on the shroom itself.
    const Vec2 from = m_ZombieTargetAttack ? m_ZombieTargetAttack->Position() : Position();
    for (int i = 0; i < m_TorchSpawn; ++i) {
        // Tested on each pass, so the ring breaks off if the hero dies midway; End below still
        // runs.
        if (!m_Hero || !m_Hero->IS_ALIVE || !m_TorchPrefab) break;
        SoundConfig::getInstance().PlaySoundTorch();
        const Ref<TorchOBJ> torch = m_TorchPrefab.Spawn(from);
        if (!torch) continue;
        // With 6 torches the angles are 90, 30, -30, -90, -150 and -210 degrees.
        const float angle = std::numbers::pi_v<float> / 2 -
                            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(m_TorchSpawn);
        torch->GetNode().SetLocalScale(m_TorchSize);
        torch->m_Hero = m_Hero;
        torch->m_Source = m_Source;
        torch->m_BurningTime = m_TorchDuration;
        torch->m_DmgRatio = m_TorchDmgRatio;
        torch->m_Range = m_TorchRange;
        torch->StartMove({std::cos(angle), std::sin(angle)}, m_SpeedScale);
    }
    End();
}
