/*
 * Reads the keys in Update and sets the body's velocity at the next physics step, with
 * m_GiveVelocity carrying the shot across.
 */
#include "combat/skills/bouncing_bullet.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"

void BouncingBullet::OnStart() {
    if (!m_Rigibody) m_Rigibody = GetNode().Get<Body>();
}

void BouncingBullet::Update() {
    // X turns clockwise, Z the other way.
    if (m_ShotDirCenter && Input::Held(Key::X)) m_ShotDirCenter->Rotate(-kTurnStep);
    if (m_ShotDirCenter && Input::Held(Key::Z)) m_ShotDirCenter->Rotate(kTurnStep);
    if (Input::Pressed(Key::C)) m_GiveVelocity = true;
}

void BouncingBullet::FixedUpdate() {
    if (!m_GiveVelocity) return;
    // Cleared before the parts are checked, so a shot that cannot be made is dropped, not kept.
    m_GiveVelocity = false;
    if (m_Rigibody && m_ShotDirCenter && m_ShotDirObj) {
        m_Rigibody->SetVelocity(kShotSpeed * Normalized(m_ShotDirObj->Position() - m_ShotDirCenter->Position()));
    }
}
