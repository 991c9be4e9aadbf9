// The king of bats: a ring of bats that circles the hero two units out over a dark red glow, the swarm that bursts
// from the hero as it casts, and the three bites of its bat attack, at its front, back and head.

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/unique/dracula_dmg_boxes.h"
#include "combat/unique/king_of_bats_skill.h"
#include "combat/weapons/skill_catalogue.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/world/layers.h"

namespace {

// Sizes the trigger circle and the pictures alike, so a change here keeps the look and the reach
// of the ring together.
constexpr float kRingRadius = 2.1f;
constexpr Color kBlood = Color::Hex(0xee4d5f);

// Builds the ring once under the skill's own node and leaves it switched off; UseSkill switches
// the same ring on at each cast.
void BuildRing(KingOfBatsSkill& skill) {
    Node& ring = skill.GetNode().AddChild("BatRing", {0, 0.4f});
    ring.SetLayer(Layers::HeroBullet);
    DraculaBigDmgBox& box = ring.Add<DraculaBigDmgBox>();
    box.m_DmgCollider = ring.Add<CircleCollider>(kRingRadius, Collider::Trigger);
    // The ring is a lasting child of the skill and is needed again at the next cast, so it must
    // not go to a pool when it ends.
    box.m_MoveToPoolAfterDone = false;
    skill.m_MainDmgBox = box;
    SpriteRenderer& glow = ring.AddChild("Glow").Add<SpriteRenderer>("Fx/Glow", 18);
    glow.SetColor(kBlood.WithAlpha(0.35f));
    // Comes to 5.04 by 3.36 units. The pictures are flattened ovals, while the trigger stays a
    // true circle of radius 2.1.
    glow.SetSize({kRingRadius * 2.4f, kRingRadius * 1.6f});
    Node& edge = ring.AddChild("Edge");
    edge.Add<SpriteRenderer>("Fx/Ring", 19).SetColor(kBlood.WithAlpha(0.6f));
    // Comes to 4.2 by 2.94, the same oval that the bats below are given as their area, so they
    // circle along the drawn edge.
    edge.SetLocalScale({kRingRadius * 2, kRingRadius * 1.4f});
    // The damage box keeps a reference to these particles. With playOnEnable off, switching the
    // ring on does not start them by itself.
    box.m_RadiationParticle =
        ring.AddChild("Bats").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Weapons/Bat"),
                                                                   .rate = 26,
                                                                   .loop = true,
                                                                   .playOnEnable = false,
                                                                   .lifetime = {0.8f, 1.2f},
                                                                   .shape = ParticleShape::Ring,
                                                                   .area = {kRingRadius * 2, kRingRadius * 1.4f},
                                                                   .local = true,
                                                                   .orbit = {140, 200},
                                                                   .size = {0.45f, 0.65f},
                                                                   .endScale = 0.6f,
                                                                   .fadeIn = 0.15f,
                                                                   .fadeOut = 0.3f},
                                                  157);
    // Switched off until UseSkill activates the node and starts the radiating.
    ring.SetActive(false);
}

// The swarm and the bites belong to the hero, where the skill looks them up by name.
void BuildHeroParts(Node& skills) {
    // The skills node must be a direct child of the hero's node. If it is not, or the hero has no
    // container, the ring still exists but the swarm and the bites are left out.
    HeroController* hero = skills.Parent() ? skills.Parent()->Get<HeroController>().Get() : nullptr;
    HeroWeaponContainer* container =
        hero && hero->m_WeaponContainer ? hero->m_WeaponContainer->Get<HeroWeaponContainer>().Get() : nullptr;
    if (!container) return;
    // SetUpCast looks for exactly "Bat"; under another name batParticle would stay empty and the
    // cast would show no swarm.
    Node& swarm = container->GetNode().AddChild("Bat", {0, 0.5f});
    // The swarm starts with a burst of 12 and then adds 10 a second for as long as it loops.
    // UseSkill plays it and OnDoneAttack stops it.
    swarm.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Weapons/Bat"),
                                               .burst = 12,
                                               .rate = 10,
                                               .loop = true,
                                               .playOnEnable = false,
                                               .lifetime = {0.5f, 0.8f},
                                               .area = {0.4f, 0.4f},
                                               .speed = {2, 3.5f},
                                               .size = {0.35f, 0.5f},
                                               .endScale = 0.4f,
                                               .fadeOut = 0.4f},
                              158);
    // Being a child of the container is not enough: the lookup goes through this list, so a part
    // left out of it is not found.
    container->customGameObjects.emplace_back(swarm);
    // Counts from 1 so that the names run from DmgBoxSmall1 to DmgBoxSmall3, matching the list in
    // SetUpCast. A fourth place added here would need its name added there too.
    int index = 1;
    for (const Vec2 at : {Vec2{0.55f, 0.45f}, Vec2{-0.5f, 0.4f}, Vec2{0, 1.0f}}) {
        Node& bite = container->GetNode().AddChild("DmgBoxSmall" + std::to_string(index++), at);
        bite.SetLayer(Layers::HeroBullet);
        bite.Add<CircleCollider>(0.45f, Collider::Trigger);
        DraculaDmgBox& box = bite.Add<DraculaDmgBox>();
        box.m_IsSkill = true;
        // SetUpCast sets the absorb rate of the ring but not of the bites, so this 0.02 does not
        // change with the skill's level there.
        box.m_AbsorbRate = 0.02f;
        // Off until ShowBites turns the bites on, so they touch nothing between casts.
        bite.SetActive(false);
        container->customGameObjects.emplace_back(bite);
    }
}

// The ring goes under the new skill's node and the other parts under the hero's container, so the
// two halves meet only when SetUpCast looks the parts up.
void AddKingOfBats(Node& skills, PerkType perk) {
    BuildRing(SkillCatalogue::Add<KingOfBatsSkill>(skills, perk));
    BuildHeroParts(skills);
}

}  // namespace

// Nothing above calls AddKingOfBats directly; this macro passes it on under the perk's name.
GV_SKILL_SETUP(KingOfBats, AddKingOfBats);
