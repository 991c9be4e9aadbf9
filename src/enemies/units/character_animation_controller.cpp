/*
 * Drives a frame animator, a rig or both through one set of state names, and passes their events
 * to the actions bound by AddAction. Initialize must run first, since it finds the two players and
 * hooks up their events. Every start goes through Play, which records currentState for the later
 * comparisons.
 */
#include "enemies/units/character_animation_controller.h"

#include "engine/animation/frame_animator.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "foundation/util/string_utils.h"

void CharacterAnimationController::Initialize() {
    animator = GetNode().Get<FrameAnimator>();
    m_Rig = GetNode().Get<Rig>();
    if (animator) animator->m_OnEvent.Set(this, [this](std::string_view event) { InvokeAction(std::string(event)); });
    if (m_Rig)
        m_Rig->m_OnEvent.Set(this,
                             [this](const TrackEntry&, std::string_view event) { InvokeAction(std::string(event)); });
}

void CharacterAnimationController::Play(const std::string& state, bool once) {
    if (animator) animator->Play(state);
    // Loops only when neither the caller nor m_OnceStates objects: "Die" from PlayAnim plays once,
    // and an attack from PlayAttackAnimationTillEnd does too.
    if (m_Rig) m_Rig->Set(0, state, !once && !m_OnceStates.contains(state));
    currentState = state;
}

void CharacterAnimationController::PlayAnim(const std::string& newState) {
    // A state that has played through still counts as current, so only ResetAnimationState or an
    // attack can start it again.
    if (StringUtils::CompareStringAlphabet(newState, currentState, true)) return;
    Play(newState, false);
}

void CharacterAnimationController::ResetAnimationState(const std::string& newState) {
    Play(newState, false);
}

// The name is taken by value because the routine still reads it after its waits, when a caller's
// string may be gone.
Routine CharacterAnimationController::PlayAttackAnimationTillEnd(std::string newState) {
    if (newState == currentState) co_await NextFrame();
    Play(newState, true);
    do {
        // Waits before the first look, so that the state just started is the one being judged.
        co_await EndOfFrame();
    } while (GetCurrentAnimatorStateInfo().name == newState && GetCurrentAnimatorStateInfo().normalizedTime < 1);
}

CharacterAnimationController::StateInfo CharacterAnimationController::GetCurrentAnimatorStateInfo() const {
    if (animator) return {std::string(animator->CurrentClip()), animator->Progress()};
    if (m_Rig)
        if (const TrackEntry* entry = m_Rig->Current(0))
            return {entry->Name(), entry->IsFinished() ? 1 : entry->Progress()};
    return {};
}

void CharacterAnimationController::AddAction(const std::string& animName, Action<> action) {
    actionAnimation[animName] = std::move(action);
}

void CharacterAnimationController::InvokeAction(const std::string& animName) {
    // An event with no action bound to it is ignored.
    if (const auto found = actionAnimation.find(animName); found != actionAnimation.end()) CallIfSet(found->second);
}

void CharacterAnimationController::SetSpeed(float speed) {
    if (animator) animator->m_Speed = speed;
    if (m_Rig) m_Rig->m_TimeScale = speed;
}
