#pragma once

#include <string>
#include <vector>

#include "combat/skills/hero_active_skill.h"

class DraculaBigDmgBox;
class ParticleSystem;
class WeaponDamBox;

// The king of bats: at each cast the hero plays its bat attack and nothing can hurt it until the ring ends, however
// long that is and whatever hit came before; meanwhile a ring of bats about the hero drains every enemy in it each
// "dmgInterval" and three small bites strike whom they touch, each hit healing the hero by a share. The cooldown
// counts only once the ring has ended.
class KingOfBatsSkill : public HeroUniqueSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    void SetSkill(const Shared<PerkModel>& perk, int level) override;
    void ActivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override;
    void Update() override;
    void OnDoneAttack();

    std::vector<Ref<WeaponDamBox>> m_SubDmgBoxes;
    Ref<DraculaBigDmgBox> m_MainDmgBox;
    bool m_IsUsingSkill = false;
    Ref<ParticleSystem> batParticle;
    float cooldownValue = 1;
    std::string m_AnimName;
    bool m_Anim = false;  // the hero's figure has the animation

private:
    void SetUpCast(int level);
    void ShowBites(bool shown);
};
