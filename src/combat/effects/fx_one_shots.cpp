/*
 * Four small effects that other code starts, apart from FXShine, which starts itself and repeats.
 * FXMelt and FXBlink show their node at the start and hide it at the end, one when its end
 * animation completes, the other after a tween. FXHeroTrail only replays an animation on its rig.
 */
#include "combat/effects/fx_one_shots.h"

#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/core/log.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"

void FXMelt::OnCreate() {
    SetActive(false);
}

void FXMelt::OnStart() {
    if (!m_SkeletonAnim) return;
    // The looping idle animation can report completion too, so the name is checked and only the
    // end animation hides the clone.
    m_SkeletonAnim->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (entry.Name() == "skill_Melt_clone_end") SetActive(false);
    });
}

void FXMelt::StartFX(Vec2 position, float direction) {
    SetActive(true);
    SetPosition(position);
    GetNode().SetLocalScale({direction < 0 ? -1.0f : 1.0f, 1});
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->Play("skill_Melt_clone_idle", true);
}

// Only starts the end animation; the handler added in OnStart hides the node when it completes. An
// exception from the rig is logged and goes no further.
void FXMelt::EndEffect() {
    try {
        if (!m_SkeletonAnim) return;
        m_SkeletonAnim->Play("skill_Melt_clone_end");
    } catch (const std::exception& error) {
        Log::Warning("Effect Melt Error: {}", error.what());
    }
}

void FXBlink::StartEffect(Vec2 start, float direction, float speed, float time) {
    GetNode().SetLocalScale({direction < 0 ? -1.0f : 1.0f, 1});
    if (m_Trail) m_Trail->Clear();
    SetActive(true);
    SetPosition(start);
    Tweens::Sequence(GetNode())
        .Append(Tweens::MoveX(GetNode(), start.x + speed * time * direction, time))
        .AppendInterval(0.2f)
        .AppendCallback([this] { EndEffect(); });
}

void FXBlink::EndEffect() {
    SetActive(false);
}

void FXShine::OnCreate() {
    if (m_AnimShine) {
        // A name that is already set wins over the rig's starting animation.
        if (const TrackEntry* start = m_AnimShine->Current(0); start && m_AnimName.empty()) m_AnimName = start->Name();
    }
}

void FXShine::OnStart() {
    Shine();
}

// Each shine schedules the next, so that a switched-off element picks the beat up again when it comes back.
void FXShine::Shine() {
    if (m_AnimShine && m_AnimShine->HasAnimation(m_AnimName)) {
        m_AnimShine->ClearTracks();
        m_AnimShine->Set(0, m_AnimName);
    }
    // Counted from the start of this shine, not its end, and set even when the animation is
    // missing.
    Invoke("Shine", m_TimeSchedule, [this] { Shine(); });
}

void FXHeroTrail::PlayJumpFX() {
    if (!m_SkeletonAnim) return;
    // Cleared first, so a jump soon after another starts its puff from the beginning.
    m_SkeletonAnim->ClearTracks();
    m_SkeletonAnim->Set(0, "jump");
}

void FXHeroTrail::PlayLandingFX() {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->ClearTracks();
    m_SkeletonAnim->Set(0, "fall");
}
