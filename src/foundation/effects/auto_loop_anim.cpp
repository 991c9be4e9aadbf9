/*
 * Starts animations on track 0 of a rig. One component plays an intro, a loop or both on up to two
 * rigs as soon as it starts; the other waits a random time before it loops a single animation.
 */
#include "foundation/effects/auto_loop_anim.h"

#include "engine/animation/rig.h"
#include "engine/core/random.h"

namespace {

constexpr float kLongestStartDelay = 2;

}  // namespace

void AutoLoopAnim::PlayAnim() {
    if (skeletonAnimation) PlayOn(*skeletonAnimation);
    if (skeletonGraphic) PlayOn(*skeletonGraphic);
}

void AutoLoopAnim::PlayOn(Rig& rig) const {
    // The flags are tried in this order, so playBoth overrules the other two, and with all three
    // off nothing is played.
    if (playBoth) {
        rig.Set(0, anim_start, false);
        rig.Queue(0, anim_loop, true);
    } else if (onlyPlayStart) {
        rig.Set(0, anim_start, false);
    } else if (onlyPlayIdle) {
        rig.Set(0, anim_loop, true);
    }
}

void EvnAnim::OnCreate() {
    if (!m_Anim) m_Anim = GetNode().Get<Rig>();
    // A rig that plays nothing yet leaves the name empty, and OnStart then starts no loop.
    if (m_AnimName.empty() && m_Anim) {
        if (const TrackEntry* playing = m_Anim->Current(0)) m_AnimName = playing->Name();
    }
}

void EvnAnim::OnStart() {
    if (m_Anim && !m_AnimName.empty()) StartRoutine(StartLater(Random::Cosmetic().Range(0.0f, kLongestStartDelay)));
}

Routine EvnAnim::StartLater(float delay) {
    co_await Seconds(delay);
    m_Anim->Set(0, m_AnimName, true);
}
