#pragma once

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "run/core/in_game_manager.h"

// A hero of these stats standing at the origin under control, with its body and the point that enemies aim at, and
// made the run's hero: what enemies chase where no run has placed one.
inline HeroController& MakeStandingHero(const HeroModel& stats) {
    Node& node = Node::Create("Hero");
    node.SetTag("Hero");
    node.SetLayer(Layers::Hero);
    node.Add<Body>(BodyType::Dynamic);
    node.Add<CircleCollider>(0.3f);
    HeroController& hero = node.Add<HeroController>();
    hero.m_ZombieTargetAttack = node.AddChild("Target").Add<ZombieTargetAttack>();
    hero.SetHeroData(stats, true);
    hero.StartControl(true);
    InGameManager::getInstance().m_Hero = hero;
    return hero;
}
