/*
 * Raises a barrier for the row's duration and takes it down again, and builds the barrier's node
 * when the skill is set up. UseSkill shows the node, starts the barrier and schedules StopBarrier;
 * StopSkill may end it sooner. The builder leaves the barrier off and hidden, so that the first
 * raise waits for SetSkill, when the hero is handed over.
 */
#include "combat/gear/stop_barrier_skill.h"

#include "combat/gear/stop_barrier.h"
#include "combat/hero/hero_controller.h"
#include "combat/weapons/skill_catalogue.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/sound/sound_config.h"
#include "foundation/world/layers.h"

void StopBarrierSkill::SetSkill(const Shared<PerkModel>& perk) {
    HeroActiveSkill::SetSkill(perk);
    // Has to come before UseSkill, because the barrier ignores touches while it has no hero.
    if (m_StopBarrier) m_StopBarrier->m_Hero = m_Hero;
    UseSkill();
}

void StopBarrierSkill::UseSkill() {
    // A refused use returns before EnterCooldown, so it costs no cooldown.
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    if (m_StopBarrier) {
        m_StopBarrier->GetNode().SetActive(true);
        // Starts the pulse clock from zero, so that no remainder of the last raise shortens the
        // first interval.
        m_StopBarrier->ResetData();
        m_StopBarrier->StartEffect();
        SoundConfig::getInstance().PlaySoundGearStopBarrier();
        // Inside this class StopBarrier names the method, which hides the type of the same name;
        // that is why the type is written ::StopBarrier.
        WaitToCallFunc(m_CurrentSkillStat.duration, false, [this] { StopBarrier(); });
    }
    // Set at the raise, not at the fall, and also when there is no barrier to raise.
    EnterCooldown();
}

void StopBarrierSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    if (m_StopBarrier && m_StopBarrier->IS_ACTIVE) StopBarrier();
}

void StopBarrierSkill::StopBarrier() {
    if (!m_StopBarrier) return;
    // Hiding the node alone would not do: End clears IS_ACTIVE, by which StopSkill tells whether a
    // barrier is still up.
    m_StopBarrier->End();
    m_StopBarrier->GetNode().SetActive(false);
}

namespace {

// The trigger, the picture and the flakes are all sized from this radius, so they change together:
// 1.7 gives a picture 3.4 across.
constexpr float kBarrierRadius = 1.7f;
constexpr int kBarrierOrder = 18;

// A ring of frost on the ground round the hero, under drifting snowflakes; its trigger is as wide as the ring.
void AddStopBarrier(Node& skills, PerkType perk) {
    StopBarrierSkill& skill = SkillCatalogue::Add<StopBarrierSkill>(skills, perk);
    Node& node = skill.GetNode().AddChild("StopBarrier");
    node.SetLayer(Layers::HeroBullet);
    ::StopBarrier& barrier = node.Add<::StopBarrier>();
    barrier.m_DmgCollider = node.Add<CircleCollider>(kBarrierRadius, Collider::Trigger);
    node.AddChild("Look")
        .Add<SpriteRenderer>("Weapons/StopBarrier", kBarrierOrder)
        .SetSize({kBarrierRadius * 2, kBarrierRadius * 2});
    barrier.m_BarrierParticle =
        node.AddChild("Flakes").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                     .additive = true,
                                                                     .rate = 18,
                                                                     .loop = true,
                                                                     .playOnEnable = false,
                                                                     .lifetime = {0.7f, 1.2f},
                                                                     .shape = ParticleShape::Ring,
                                                                     .area = {kBarrierRadius * 2, kBarrierRadius * 2},
                                                                     .local = true,
                                                                     .speed = {0.2f, 0.5f},
                                                                     .direction = 90,
                                                                     .spread = 30,
                                                                     .size = {0.08f, 0.18f},
                                                                     .endScale = 0.3f,
                                                                     .color = Color::Hex(0xc8ecff)},
                                                    157);
    // The component starts out with IS_ACTIVE true; cleared here, so that StopSkill does not take
    // a barrier that was never raised for a standing one.
    barrier.IS_ACTIVE = false;
    node.SetActive(false);
    skill.m_StopBarrier = barrier;
}

}  // namespace

GV_SKILL_SETUP(StopBarrier, AddStopBarrier);
