/*
 * Runs one cannon through a volley driven by its animation. Deploy queues appearing, attacking and
 * disappearing on one track; the attack's "fire" events call Shoot, and the end of the
 * disappearing animation calls End. While the cannon is active, LateUpdate puts it back at its
 * share of the screen and then aims it, as the aim point is measured from its position.
 */
#include "combat/gear/pirate_cannon.h"

#include "combat/gear/pirate_cannon_ball.h"
#include "combat/hero/hero_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/render/camera.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/string_utils.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"

namespace {

constexpr float kAimDistance = 2;

}  // namespace

void PirateCannon::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void PirateCannon::Listen() {
    // Subscribes once however often the cannon is deployed; a second handler would fire two balls
    // for one event.
    if (m_Listening || !m_CannonAnimation) return;
    m_Listening = true;
    m_AimBone = m_CannonAnimation->FindBone("aim_target");
    m_FirePoint = m_CannonAnimation->FindBone("Fire_Point");
    m_CannonAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view name) {
        // Events that arrive after End fire nothing.
        if (IS_ACTIVE && StringUtils::CompareStringAlphabet(name, "fire")) Shoot();
    });
    m_CannonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // The appearing and attack animations complete too, but only the last one ends the volley.
        if (entry.Name() == m_DissappearAnim) End();
    });
}

void PirateCannon::Deploy() {
    if (!m_CannonAnimation) return;
    Listen();
    IS_ACTIVE = true;
    GetNode().SetActive(true);
    m_CannonAnimation->GetNode().SetLocalPosition({0, 0});
    // Starts from a clean pose, so nothing remains of a volley that was cut short.
    m_CannonAnimation->ClearTracks();
    m_CannonAnimation->SetToSetupPose();
    m_CannonAnimation->Set(0, m_AppearAnim);
    m_CannonAnimation->Queue(0, m_AttackAnim);
    m_CannonAnimation->Queue(0, m_DissappearAnim);
    // Placed now, so the cannon does not show at its former spot before LateUpdate.
    KeepToCorner();
}

void PirateCannon::End() {
    IS_ACTIVE = false;
    GetNode().SetActive(false);
}

Vec2 PirateCannon::ScreenShare(CannonPlacement placement) {
    switch (placement) {
        case CannonPlacement::TopLeft:
            // The left edge, 70 percent of the way up; the right-hand corners use x 1.
            return {0, 0.7f};
        case CannonPlacement::BottomLeft:
            return {0, 0.25f};
        case CannonPlacement::TopRight:
            return {1, 0.7f};
        case CannonPlacement::BottomRight:
            return {1, 0.25f};
    }
    return {0, 0};
}

void PirateCannon::LateUpdate() {
    if (IS_ACTIVE) KeepToCorner();
}

void PirateCannon::KeepToCorner() {
    const GameCameraController* camera = RunField::Camera();
    if (camera && camera->m_MainCamera) {
        GetNode().SetPosition(camera->m_MainCamera->ViewportToWorld(ScreenShare(m_PlacementPosition)));
    }
    UpdateAim();
}

void PirateCannon::UpdateAim() {
    // At -12 degrees the bone goes about 1.96 to the right of the cannon and 0.42 below it.
    if (m_AimBone) m_AimBone.SetWorldPosition(GetNode().Position() + FromAngle(m_ShootingAngle) * kAimDistance);
}

Vec2 PirateCannon::GetFirePoint() {
    return m_FirePoint ? m_FirePoint.WorldPosition() : GetNode().Position();
}

void PirateCannon::Shoot() {
    // Without a template the animation still plays, but no ball leaves.
    if (!m_PirateCannonBallPrefab) return;
    const Ref<PirateCannonBall> ball = m_PirateCannonBallPrefab.Spawn(GetFirePoint());
    if (!ball) return;
    ball->m_Hero = m_Hero;
    ball->m_DmgRatio = m_PerkStat.dmgRatio;
    ball->Launch(FromAngle(m_ShootingAngle), m_PerkStat.speed, m_PerkStat.duration);
    SoundConfig::getInstance().PlaySoundGearPirateCannon();
}
