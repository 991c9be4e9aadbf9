/*
 * Sizes a bomb's burst and flash and stretches its flight at the moment of launch. The hero,
 * m_Scale and the node's own scale must be set before StartMove, which reads all three.
 */
#include "combat/weapons/pumpkin_bomb.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/render/particle_system.h"
#include "foundation/sound/sound_config.h"

namespace {

float Doubling(const HeroController* hero) {
    return hero && hero->m_HeroData->m_PumpkinAOEX2 ? 2 : 1;
}

}  // namespace

void PumpkinBomb::OnCreate() {
    SkillProjectile::OnCreate();
    m_BurstOneIdentity = true;
    m_OnBoom.Add(this, [](SkillProjectile&) { SoundConfig::getInstance().PlaySoundMagicBallImpact(); });
}

void PumpkinBomb::StartMove(Vec2 direction, float speed) {
    SkillProjectile::StartMove(direction, speed);
    if (m_Hero) m_LifeTime *= std::max(m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration, 0.0f) + 1;
    // The flash grows with the burst, not with the bomb.
    if (m_BurstEffect) {
        // The flash is the node's child and inherits its scale, so dividing by that scale leaves
        // just the burst's size: scale 1.5 with doubling gives 2 * 1.5 / 1.5 = 2 here.
        const float flash = Doubling(m_Hero.Get()) * m_Scale / std::max(GetNode().LocalScale().x, 0.01f);
        m_BurstEffect->GetNode().SetLocalScale({flash, flash});
    }
}

float PumpkinBomb::BurstRadius() const {
    return m_BaseExplosionRadius * m_Scale * Doubling(m_Hero.Get());
}

void PumpkinBomb::PlaySoundImpact() const {
    if (m_IsEvo) {
        SoundConfig::getInstance().PlaySoundPumpkinImpactEvo();
    } else {
        SoundConfig::getInstance().PlaySoundPumpkinImpact();
    }
}
