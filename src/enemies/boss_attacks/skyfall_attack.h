#pragma once

#include "enemies/waves/e_small_warning.h"

class Collider;
class EnemyController;

// A rock that a boss calls down from the sky: its shadow warns where it lands, and at its event time it crushes the
// heroes in its area with the owner's ranged damage, then tells its creator, which may leave something there. One
// without an owner hurts nobody but still lands.
class SkyfallAttack : public E_SmallWarning {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/Characters/Enemy/BossAttack/Skyfall";
    // The icy one of the frozen worlds' bosses.
    static constexpr std::string_view kIceTemplate = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/PolarBearSkyfall";
    static constexpr int kMostHits = 5;

    Ref<Collider> m_ExplosionCollider;
    Ref<EnemyController> m_Owner;

protected:
    void PlayEvent() override;

private:
    void Detonate();
};
