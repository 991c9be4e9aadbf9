#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class HeroWeaponContainer;
class MeleeProjectile;
class TrackEntry;

// What the melee weapons share. An attack plays the hero's attack animation; its strike event makes the weapon
// strike, and, where the weapon lets it, the animation's completion ends the attack and starts the reload. A weapon
// tells its swing by data: the animation whose length it reads, the event it strikes on (the pose's attack animation
// unless it names one), whether the completion ends the attack, whether the hero aims by itself or along its walk and
// drops its aim when stopped, and the hit-box holder on the hero that it scales, turns and shows.
class MeleeSwingSkill : public WeaponSkill {
public:
    struct Swing {
        const char* timedAnimation = nullptr;  // whose length goes into animationTime
        const char* strikeEvent = nullptr;     // the strike and the end are this name's, whatever the pose
        bool endsOnCompletion = true;
        bool autoAim = false;
        bool endAimOnStop = true;
        Ref<Node> HeroWeaponContainer::* holder = nullptr;
    };

    explicit MeleeSwingSkill(Swing swing) : m_Swing(swing) { m_Aim = swing.autoAim ? Aim::Target : Aim::Walk; }

    // An attack, unless one is under way: Slash.
    void UseSkill() override;
    void ActivateSkill() override;
    void DeactivateSkill() override;
    void StopSkill() override;
    void OnEnable() override { InitAnim(); }
    void OnDisable() override { DeInitAnim(); }

    Ref<Node> m_DMGBoxContainer;
    Vec2 m_SizeScale{1, 1};
    float animationTime = 0.5f;  // of m_Swing.timedAnimation, once read

protected:
    // The strike event of a swing under way.
    virtual void OnStrike() = 0;
    // The swing's animation completed during an attack: the reload by default.
    virtual void OnSwingDone() { EnterCooldown(); }
    // The start of an attack.
    virtual void Slash() {}

    // The holder from the hero's rack, where the weapon has one.
    void LoadHolder();
    // The size of this attack's strikes, from the level and the hero's range bonus, given to the holder too.
    void ScaleSwing();
    // A strike from the pool at the position, facing along the direction, at the swing's size, with the level's
    // knockback and this skill as its owner; the caller sets it off.
    Ref<MeleeProjectile> SpawnSlash(const Prefab<MeleeProjectile>& prefab, Vec2 position, Vec2 direction);
    // The name of the strike event and of the animation whose completion ends the swing.
    std::string StrikeName() const;

    Swing m_Swing;

private:
    void InitAnim();
    void DeInitAnim();
};

// The facing of a direction in degrees; none faces right.
float Facing(Vec2 direction);
