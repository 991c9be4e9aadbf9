/*
 * Drives an enemy's animation through a rig, with movement and death on one track and attacks and
 * hit reactions on their own. OnCreate finds the rig and subscribes to its completion event, which
 * then moves things on: a finished death makes the enemy disappear, a finished attack calls
 * OnAttackAnimComplete. Without a rig the methods here skip their rig work.
 */
#include "enemies/units/skeletal.h"

#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/units/e_mover.h"
#include "enemies/units/e_shooter.h"
#include "foundation/util/simple_log.h"

template <class Base>
void Skeletal<Base>::OnCreate() {
    if (!m_SkeletonAnim && this->m_SpriteRenderer) m_SkeletonAnim = this->m_SpriteRenderer.template As<Rig>();
    Base::OnCreate();
    InitAnim();
    this->UpdateRenderOrder();
}

template <class Base>
void Skeletal<Base>::InitAnim() {
    if (!m_SkeletonAnim) return;
    // The flag can be true just when a rig exists, which is why ShowHitOnHP uses the rig without
    // checking it.
    m_HasHittedAnim = IsExistAnim(m_HittedAnimName);
    m_HittedDuration = m_HasHittedAnim ? m_SkeletonAnim->DurationOf(m_HittedAnimName) : 0;
    m_SkeletonAnim->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // Track and name are both compared, because the looping move shares its track with the
        // death.
        if (entry.Track() == kMoveTrack && entry.Name() == m_DieAnimName) {
            this->DoDisappear();
        } else if (entry.Track() == kAttackTrack && entry.Name() == AttackAnimName()) {
            m_SkeletonAnim->ClearTrack(kAttackTrack);
            OnAttackAnimComplete();
        }
    });
}

template <class Base>
bool Skeletal<Base>::IsExistAnim(const std::string& name) const {
    if (!m_SkeletonAnim) return false;
    if (m_SkeletonAnim->HasAnimation(name)) return true;
    const ZombieModel& data = *this->m_ZombieData;
    SimpleLog::LogWarning(fmt::format(
        "Anim not found: {} - {}", name,
        data.m_BossNameCode != BossNameCode::None ? EnumName(data.m_BossNameCode) : EnumName(data.m_EnemyNameCode)));
    return false;
}

template <class Base>
bool Skeletal<Base>::IsPlayingAnim(const std::string& name, int track) const {
    return m_SkeletonAnim && m_SkeletonAnim->IsCurrent(track, name);
}

// Clears every track, so a running attack or hit reaction is dropped too. A missing animation
// returns null and leaves the rig in its setup pose.
template <class Base>
TrackEntry* Skeletal<Base>::PlayFromSetupPose(const std::string& name, bool loop) {
    if (!m_SkeletonAnim) return nullptr;
    m_SkeletonAnim->ClearTracks();
    m_SkeletonAnim->SetToSetupPose();
    if (!IsExistAnim(name)) return nullptr;
    return &m_SkeletonAnim->Set(kMoveTrack, name, loop);
}

template <class Base>
void Skeletal<Base>::ActionAppearFinish() {
    if (this->IsDying()) return;
    // The base's, with the figure's own move where the frame animation would play.
    PlayFromSetupPose(m_NormalAnimName, true);
    Base::ActionAppearFinish();
}

template <class Base>
void Skeletal<Base>::StartFreezing(float freezeTime) {
    Base::StartFreezing(freezeTime);
    // A time scale of 0 holds the pose on all tracks, and EndFreezing lets them carry on from
    // there.
    if (m_SkeletonAnim) m_SkeletonAnim->m_TimeScale = 0;
}

template <class Base>
void Skeletal<Base>::EndFreezing() {
    Base::EndFreezing();
    if (m_SkeletonAnim) m_SkeletonAnim->m_TimeScale = 1;
}

// One reaction at a time, never restarted while it plays.
template <class Base>
void Skeletal<Base>::ShowHitOnHP() {
    // A reaction of 0.3 seconds begun at 5.0 blocks others until 5.3.
    if (!m_HasHittedAnim || Time::Now() < m_NextHittedTime) return;
    m_SkeletonAnim->ClearTrack(kHitTrack);
    m_SkeletonAnim->Set(kHitTrack, m_HittedAnimName);
    m_NextHittedTime = Time::Now() + m_HittedDuration;
}

template <class Base>
bool Skeletal<Base>::PlayDeathAnimation() {
    // False tells the caller that no death is playing, so no completion will come to call
    // DoDisappear.
    return PlayFromSetupPose(m_DieAnimName, false) != nullptr;
}

// The member definitions live in this source file, so another base needs its own line here or it
// will not link.
template class Skeletal<E_Mover>;
template class Skeletal<E_Shooter>;
