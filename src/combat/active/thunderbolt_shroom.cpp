/*
 * The blast comes first, then a ring of bolts that take over this mushroom's hero, perk source,
 * size and damage ratio before they start to move.
 */
#include "combat/active/thunderbolt_shroom.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/weapons/crossbow_projectile.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/geometry.h"

void ThunderboltShroom::Burst() {
    SpawnImpactFX();
    SoundConfig::getInstance().PlaySoundMagicBallImpact();
    Damage();
    SoundConfig::getInstance().PlaySoundMjolnir();
    const int count = std::max(1, m_ThunderSpawn);
    // Whole degrees: 6 bolts stand 60 apart, while 7 stand 51 apart and leave a last gap of 54.
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        if (!m_Hero || !m_Hero->IS_ALIVE || !m_BoltPrefab) break;
        const Vec2 direction = MyUtils::RotateVector2({0, 1}, static_cast<float>(step * i));
        const Ref<CrossbowProjectile> bolt = m_BoltPrefab.Spawn(Position(), MyUtils::LookToTarget2D(direction, 1));
        if (!bolt) continue;
        bolt->GetNode().SetLocalScale(m_ThunderSize);
        bolt->m_Scale = m_ThunderSize;
        bolt->m_Hero = m_Hero;
        bolt->m_Source = m_Source;
        bolt->m_DmgRatio = m_ThunderDmgRatio;
        bolt->StartMove(direction, m_SpeedScale);
    }
    End();
}
