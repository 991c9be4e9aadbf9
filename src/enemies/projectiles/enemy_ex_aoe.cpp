/*
 * Plays a death blast's animation and lets m_WhenToDmg choose what triggers its single damage
 * pass: the animation's start event, its complete event or a timed routine. OnCreate hooks both
 * events, so it must run before StartEffect. The complete event also sends the blast back to the
 * pool through ForceDestroy. Damage takes its strength from m_Owner, which has to be set before
 * the chosen moment comes. The fire and ice templates at the end share one builder and differ in
 * the name they pass.
 */
#include "enemies/projectiles/enemy_ex_aoe.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/async/waits.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "foundation/sound/sound_config.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kBlastOrder = 152;

}  // namespace

void EnemyExAOE::OnCreate() {
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTracks();
        m_HasAnimation = m_SkeletonAnim->HasAnimation(m_CurAnimName);
        m_SkeletonAnim->m_OnStart.Add(this, [this](const TrackEntry& entry) {
            if (m_WhenToDmg == EnemyEXAOETime::Start && entry.Name() == m_CurAnimName) Damage();
        });
        m_SkeletonAnim->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
            // Other animations on the rig neither deal damage nor end the blast.
            if (entry.Name() != m_CurAnimName) return;
            // Damage comes before ForceDestroy, while the blast and its collider are still active.
            if (m_WhenToDmg == EnemyEXAOETime::End) Damage();
            ForceDestroy();
        });
    }
    // Keeps the delay within one second: 1.5 becomes 1 and a negative value becomes 0.
    m_CustomDmgTime = std::clamp(m_CustomDmgTime, 0.0f, 1.0f);
    UpdateRenderOrder();
}

void EnemyExAOE::UpdateRenderOrder() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetSortingOrder(kBlastOrder);
}

void EnemyExAOE::StartEffect() {
    if (!m_SkeletonAnim) return;
    // Clearing first makes a reused blast play from the beginning.
    m_SkeletonAnim->ClearTracks();
    if (m_HasAnimation) {
        m_SkeletonAnim->Set(0, m_CurAnimName);
        if (m_WhenToDmg == EnemyEXAOETime::Custom) StartRoutine(IDamageAfter(m_CustomDmgTime));
    }
    PlaySound();
}

Routine EnemyExAOE::IDamageAfter(float seconds) {
    co_await Seconds(seconds);
    Damage();
}

// Without an owner there is no damage value to read, so the pass does nothing.
void EnemyExAOE::Damage() {
    if (!m_Owner || !m_DmgCollider) return;
    const Physics::Colliders found = Physics::Overlap(*m_DmgCollider, Layers::Hero, kMostHits);
    if (found.empty()) return;
    DamModel hit;
    // One hit ID is shared by everyone struck in this pass.
    hit.m_InstanceID = RunField::NewHitID();
    hit.m_Dam = m_Owner->m_DMGShoot;
    if (m_DmgEffect.m_Type != DamEffect::None) hit.m_DamEffect = m_DmgEffect;
    hit.m_DamType = DamType::Bullet;
    for (const Ref<Collider>& collider : found) {
        if (!collider) continue;
        if (collider->HasTag(GameTag::HERO)) {
            // The tagged collider may sit on a child node, so the hero is looked up through its
            // parents; a decoy's component is read from the collider itself.
            const Ref<HeroController> hero = collider->GetNode().GetInParents<HeroController>();
            if (hero && hero->CanHitted()) hero->DoHittedByEnemies(hit, m_Owner.Get());
        } else if (collider->HasTag(GameTag::HERO_ILLUSION)) {
            if (const Ref<HeroIllusionHitboxController> illusion = collider->Get<HeroIllusionHitboxController>())
                illusion->DoHittedByEnemies(hit, m_Owner.Get());
        }
    }
}

void EnemyExAOE::ForceDestroy() {
    if (!IsActive()) return;
    // Also drops a waiting IDamageAfter: a blast removed at 0.1 seconds with a delay of 0.18 deals
    // no damage.
    StopAllRoutines();
    if (m_SkeletonAnim) m_SkeletonAnim->ClearTracks();
    Pool::Despawn(GetNode());
}

// Ice and fire have a sound; other effect types stay silent.
void EnemyExAOE::PlaySound() {
    if (m_DmgEffect.m_Type == DamEffect::Ice) SoundConfig::getInstance().PlaySoundMysticalArrow();
    if (m_DmgEffect.m_Type == DamEffect::Fire) SoundConfig::getInstance().PlaySoundMagicBallImpact();
}

namespace {

constexpr float kBlastRadius = 1.2f;

// The one name serves as both the rig's skin and its animation, so the rig needs both under it.
void BuildBlast(EnemyExAOE& blast, const char* animation) {
    Node& root = blast.GetNode();
    root.SetLayer(Layers::Hazard);
    blast.m_DmgCollider = root.Add<CircleCollider>(kBlastRadius, Collider::Trigger);
    Rig& look = root.AddChild("Look").Add<Rig>("Fx/DeathBlast");
    look.SetSkin(animation);
    blast.m_SkeletonAnim = look;
    blast.m_CurAnimName = animation;
    blast.m_WhenToDmg = EnemyEXAOETime::Custom;
    blast.m_CustomDmgTime = 0.18f;  // when the flare is widest
}

void BuildFireBlast(EnemyExAOE& blast) {
    BuildBlast(blast, "fire");
}

void BuildIceBlast(EnemyExAOE& blast) {
    BuildBlast(blast, "ice");
}

GV_TEMPLATE(EnemyExAOE::kFirePath, BuildFireBlast);
GV_TEMPLATE(EnemyExAOE::kIcePath, BuildIceBlast);

}  // namespace
