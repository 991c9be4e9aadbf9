/*
 * Places the marks that show where targets, hit enemies and an off-screen hero are. The target
 * marks copy their target's position in Update, the hit mark becomes a child of the enemy's hit
 * box, and the hero marker is placed again at each fixed step. Most of them hide by scaling their
 * node to zero, which leaves the component active and still updating; the hit mark switches its
 * node off instead.
 */
#include "combat/effects/target_markers.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/pool.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/images.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kEndTrack = 1;

}  // namespace

bool HeroAimController::SetTargetAim(const Ref<Node>& target) {
    m_Target = target;
    m_IsAiming = static_cast<bool>(target);
    return m_IsAiming;
}

void AimTargetController::OnCreate() {
    SetTarget({});
}

void AimTargetController::Update() {
    if (m_Target) SetPosition(m_Target->Position());
}

void AimTargetController::SetTarget(const Ref<Node>& target) {
    // An empty target passes this check even when there is none already, so OnCreate's call
    // reaches Hide.
    if (target && target == m_Target) return;
    m_Target = target;
    if (!m_Target) {
        Hide();
        return;
    }
    SetPosition(m_Target->Position());
}

void AimTargetController::Show() {
    GetNode().SetLocalScale(1);
}

void AimTargetController::Hide() {
    GetNode().SetLocalScale(0);
}

void HawkeyeAimTarget::OnCreate() {
    m_Target = nullptr;
    GetNode().SetLocalScale(0);
}

void HawkeyeAimTarget::Update() {
    if (m_Target) SetPosition(m_Target->Position());
}

void HawkeyeAimTarget::SetTarget(const Ref<Node>& target, float delay) {
    if (target && target == m_Target) return;
    m_Target = target;
    // Drops the old target's pending appearance, hiding and return to the pool; any of them left
    // running would act on the mark while it serves the new target.
    CancelInvokes();
    if (m_Target) {
        // Update already follows the new target during the delay.
        Invoke("AnimAppear", delay, [this] { AnimAppear(); });
    } else {
        Hide();
    }
}

void HawkeyeAimTarget::AnimAppear() {
    CancelInvoke("AnimAppear");
    if (!m_Target) return;
    GetNode().SetLocalScale(1);
    SetPosition(m_Target->Position());
    if (!m_Anim) return;
    // Also clears an "end" still on the second track, which would otherwise play over "appear".
    m_Anim->ClearTracks();
    m_Anim->Set(0, "appear");
    m_Anim->Queue(0, "idle", true);
}

void HawkeyeAimTarget::AutoHide(float delay) {
    Invoke("Hide", delay, [this] { Hide(); });
}

void HawkeyeAimTarget::Hide() {
    CancelInvoke("Hide");
    // Without a target Update stops moving the mark, so the end plays where the mark last stood.
    m_Target = nullptr;
    if (m_Anim) m_Anim->Set(kEndTrack, "end");
    Invoke("OnHideFinish", 0.5f, [this] { OnHideFinish(); });
}

void HawkeyeAimTarget::OnHideFinish() {
    CancelInvoke("OnHideFinish");
    // Shrunk before it goes back, so that a reused mark stays unseen until AnimAppear.
    GetNode().SetLocalScale(0);
    Pool::Despawn(GetNode());
}

void HitMarkTarget::SetTarget(EnemyController* enemy) {
    m_Target = enemy;
    // A missing or dead enemy switches the mark off.
    if (!enemy || !enemy->IS_ALIVE) {
        SetActive(false);
        return;
    }
    SetActive(true);
    Node& hitBox = enemy->m_HitBox ? *enemy->m_HitBox : enemy->GetNode();
    SetPosition(hitBox.Position());
    GetNode().SetParent(&hitBox);
}

// The mark rides on the hit box; where the box is turned over with the figure, it turns back.
void HitMarkTarget::FixedUpdate() {
    if (!m_Target) return;
    const Node& hitBox = m_Target->m_HitBox ? *m_Target->m_HitBox : m_Target->GetNode();
    // A holder scale of (1, 1) gives the mark (-1, 1), which cancels the mirroring of the box it
    // is a child of.
    if (hitBox.LocalScale().x < 0 && m_Target->m_AnimationHolder) {
        const Vec2 holder = m_Target->m_AnimationHolder->LocalScale();
        GetNode().SetLocalScale({-holder.x, holder.y});
    }
    GetNode().SetLocalRotation(0);
}

void HeroPos::OnStart() {
    LoadPortrait();
}

void HeroPos::SetHero(HeroController& hero) {
    m_Hero = hero;
    LoadPortrait();
    // Placed at once rather than at the next fixed step.
    Place();
}

void HeroPos::FixedUpdate() {
    Place();
}

void HeroPos::LoadPortrait() {
    if (!m_Hero || !m_Hero->m_HeroData) {
        GetNode().SetLocalScale(0);
        return;
    }
    if (m_HeroAva) m_HeroAva->SetSprite(GameUtils::LoadHeroAva(*m_Hero->m_HeroData));
}

// On the top or bottom edge, straight over or under the hero, pointing at it.
void HeroPos::Place() {
    // Looked up again at each call until the camera is found; the marker stays hidden meanwhile.
    if (!m_CamCon) m_CamCon = RunField::FindCamera();
    if (!m_Hero || !m_CamCon || RunField::IsPointInsideCamera(m_Hero->Position())) {
        GetNode().SetLocalScale(0);
        return;
    }
    GetNode().SetLocalScale(1);
    const float centre = m_CamCon->Position().y;
    // With the centre at y 0, a view height of 20 and m_Delta 1.5, the lower place is -10 + 1.5 =
    // -8.5.
    const float halfHeight = m_CamCon->m_HeightToView * 0.5f;
    const bool above = m_Hero->Position().y > centre;
    if (m_ArrowRoot) m_ArrowRoot->SetLocalRotation(above ? 90 : -90);
    // The top edge is where the run's bars end, so that the marker does not lie under them.
    SetPosition({m_Hero->Position().x, above ? m_CamCon->VisibleTop() - m_Delta : centre - halfHeight + m_Delta});
}
