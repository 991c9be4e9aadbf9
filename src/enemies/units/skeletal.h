#pragma once

#include <string>

#include "engine/animation/rig.h"

class EnemyController;

// The figure of an enemy that plays its rig itself, track by track, for any kind of enemy: its move loops on track 0,
// its attack is laid over the move on track 1, a hit reaction on track 5 overlays whatever plays, and the death on
// track 0 takes the enemy into its pool when it completes. A missing animation is reported (with the debug log on)
// and skipped: no reaction without one, and without a death the body hides and disappears after a wait.
//
// skeletal.cpp holds the definitions, for the walker and the shooter that the skeletal kinds stand on.
template <class Base>
class Skeletal : public Base {
public:
    static constexpr int kMoveTrack = 0;
    static constexpr int kAttackTrack = 1;
    static constexpr int kHitTrack = 5;
    // The enemy builder leaves such a kind's rig to it, with no frame-animation controller of its own.
    static constexpr bool kPlaysItsRig = true;

    void OnCreate() override;
    void ActionAppearFinish() override;
    // A rigged figure that stands as a boss leaves the announcement to the bosses' own kinds.
    bool AnnouncesBossAppearFinish() const override { return false; }
    void StartFreezing(float freezeTime) override;
    void EndFreezing() override;

    // False without a skeleton or such an animation; the second is reported with the enemy's name.
    bool IsExistAnim(const std::string& name) const;
    bool IsPlayingAnim(const std::string& name, int track) const;

    Ref<Rig> m_SkeletonAnim;
    std::string m_NormalAnimName = "run";
    std::string m_DieAnimName = "die";
    std::string m_HittedAnimName = "hitted";
    bool m_HasHittedAnim = false;
    float m_HittedDuration = 0;
    float m_NextHittedTime = 0;

protected:
    // Finds the hit reaction and binds the completions: the death's to the disappearance, the attack's to clearing
    // its track and then OnAttackAnimComplete.
    virtual void InitAnim();
    virtual void OnAttackAnimComplete() {}
    // The name of the attack that plays on track 1.
    virtual const std::string& AttackAnimName() const = 0;

    void ShowHitOnHP() override;
    bool PlayDeathAnimation() override;
    // Clears every track and returns to the setup pose, then plays `name` on track 0.
    TrackEntry* PlayFromSetupPose(const std::string& name, bool loop);
};
