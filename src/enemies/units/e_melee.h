#pragma once

#include <string>

#include "enemies/units/e_shooter.h"

class E_MeleeDmgBox;
struct DBEnemyLook;

// The enemy whose attack is a slash: at each cooldown, whatever its distance, it turns to its target and strikes along
// its way. Between strokes it walks as a mover; it fires no aimed volleys.
class E_Melee : public E_Shooter {
public:
    void OnStart() override;
    virtual void DoSlash();

    Ref<Node> m_AttackContainer;  // turned along the way; the slash box sits under it
    Ref<E_MeleeDmgBox> m_MeleeDmgBox;
    bool m_RotateTowardTarget = true;
    std::string m_AnimName = "Normal";

protected:
    void AIUpdateAttack() override;
    void DoAttack() override;
};

// The slash that an enemy's template carries: a container at the body's middle, turned to aim, with the slash box and
// its effect under it. Returns the box.
E_MeleeDmgBox& BuildSlash(EnemyController& enemy, const DBEnemyLook& row, Ref<Node>& container);
void BuildMeleeParts(E_Melee& enemy, const DBEnemyLook& row);
// A stroke along `direction`: the container turns that way and the box strikes, its effect mirrored with `flipY`.
void SlashAlong(const Ref<Node>& container, const Ref<E_MeleeDmgBox>& box, Vec2 direction, const std::string& anim,
                bool flipY);
