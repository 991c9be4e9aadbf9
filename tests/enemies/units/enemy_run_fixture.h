#pragma once

#include "combat/hero/hero_hitbox_controller.h"
#include "enemy_fixture.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

// The enemies beside a run scene, which gives them their leash and keeps the live bullets. It stays switched off, so
// that it runs no run, and it clears away the hero it finds, so the hero comes after it.
class EnemyRunTest : public EnemyTest {
protected:
    EnemyRunTest() {
        CreatePlayer();
        Node& run = Node::Create("Run");
        run.SetActive(false);
        m_Run = run.Add<InGameBase>();
        CreateHero();
        m_Run->m_Hero = m_Hero;
        InGameManager::getInstance().m_CurrentGameBase = m_Run;
    }

    // A hit box on the hero, for the enemies' shots to find.
    void GiveHeroHitBox() {
        Node& hitBox = m_Hero->GetNode().AddChild("HitBox");
        hitBox.SetLayer(Layers::HeroHitBox);
        hitBox.Add<BoxCollider>(Vec2{0.5f, 0.8f}, Collider::Trigger);
        HeroHitboxController& box = hitBox.Add<HeroHitboxController>();
        box.m_Hero = m_Hero;
        m_Hero->m_HitBox = box;
    }

    Ref<InGameBase> m_Run;
};
