#pragma once

#include "../units/enemy_run_fixture.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/world/tags.h"
#include "run/scene/in_game_base.h"

// Enemies and their bullets beside a run scene, which keeps the list of live bullets. The hero stands at the origin
// with a hit box for bullets to find.
class BulletTest : public EnemyRunTest {
protected:
    BulletTest() {
        GiveHeroHitBox();
        m_Hero->GetNode().Get<Body>()->SetConstraints(Constraints::FreezeAll);
    }

    float HeroHP() const { return m_Hero->m_HeroDataCurrent->m_HP; }

    // A wall across the way at `x`, as the map's walls are.
    void Wall(float x) {
        Node& wall = Node::Create("Wall");
        wall.SetPosition({x, 0});
        wall.SetLayer(Layers::Ground);
        wall.SetTag(GameTag::GROUND);
        wall.Add<Body>(BodyType::Static);
        wall.Add<BoxCollider>(Vec2{0.5f, 40});
    }

    // The archer, standing still and holding its fire.
    EnemyController& Archer(Vec2 at) {
        EnemyController& archer = Spawn("act1_archer1", at, {.hp = 100, .dmgShoot = 7, .moveSpeed = 0});
        archer.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
        archer.m_ZombieData->m_CoolDownATK = 0;
        return archer;
    }

    // One bullet of `gun` fired by `owner` from `from` along `direction`.
    Ref<E_BulletController> Fire(EnemyController& owner, const EnemyGunModel& gun, Vec2 from, Vec2 direction,
                                 const char* look = "Arrow") {
        const Ref<E_BulletController> bullet = Bullet(look).Spawn(from, 0, &InGameManager::GetEnemyBulletParent());
        bullet->SetData(*owner.m_ZombieData, gun, owner);
        bullet->RemoveCallback();
        if (gun.m_Homing) {
            bullet->StartMove(direction, Ref<Node>(m_Hero->GetNode()));
        } else {
            bullet->StartMove(direction);
        }
        return bullet;
    }

    static Prefab<E_BulletController> Bullet(const char* look) {
        return Prefab<E_BulletController>::Load(
            fmt::format("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_{}", look));
    }

    static EnemyGunModel Gun(float speed = 8, float range = 20) {
        EnemyGunModel gun;
        gun.m_NameCode = "Bow";
        gun.m_FireType = FireType::SpreadShoot;
        gun.m_BulletSpeed = speed;
        gun.m_Range = range;
        return gun;
    }
};
