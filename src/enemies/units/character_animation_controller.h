#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class FrameAnimator;
class Rig;

// Plays an enemy's named looks, drawn in whole frames (a FrameAnimator) or as a figure (a Rig) on the same node, and
// turns their events into callbacks: an enemy, a loot box or a fence binds "die", at the end of its death, to its
// disappearance. A state already playing is not restarted; names of states are matched with case ignored, names of
// events exactly.
class CharacterAnimationController : public Component {
public:
    struct StateInfo {
        std::string name;
        float normalizedTime = 0;  // 1 at the end of a round
    };

    virtual void Initialize();
    void PlayAnim(const std::string& newState);
    // From its start, even when it is the current one.
    void ResetAnimationState(const std::string& newState);
    // Plays once and ends when the state has played through, or when another has taken its place.
    Routine PlayAttackAnimationTillEnd(std::string newState);
    StateInfo GetCurrentAnimatorStateInfo() const;
    // Replaces an earlier binding of that name.
    void AddAction(const std::string& animName, Action<> action);
    void InvokeAction(const std::string& animName);
    // 0 holds the look still, as a freeze does.
    void SetSpeed(float speed);

    Ref<FrameAnimator> animator;
    Ref<Rig> m_Rig;
    std::string currentState;
    // States that a figure plays once; every other one loops. Frame clips say so themselves.
    std::set<std::string> m_OnceStates{"Die"};

private:
    void Play(const std::string& state, bool once);

    std::map<std::string, Action<>> actionAnimation;
};
