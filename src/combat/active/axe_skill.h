#pragma once

#include <vector>

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Axe;

// The axe: a ring of `projectileCount` axes circles the hero at `speed` turns a second for `duration` seconds, then
// vanishes for its cooldown and comes back. Every activation puts out a fresh ring at once, whatever the reload had
// left. It is no weapon: the aim, the reload bar and a locked weapon are not its concern.
class AxeSkill : public HeroActiveSkill {
public:
    static constexpr const char* kAxePath = "Prefabs/Gameplay/Bullets/Axe/Axe";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void ActivateSkill() override;
    // Rebuilds a ring that is out with the new level, keeping its time and turn.
    void LevelUp() override;
    void UseSkill() override;
    void StopSkill() override;
    // The ring shrinks away and the reload starts.
    void EnterCooldown() override;
    void Update() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    // Lays the axes evenly round the holder, the first on its right.
    virtual void CreateAxe();
    // Every axe of the ring shrinks away.
    void StopAxe();
    // Every axe of the ring goes back at once.
    void ForceStopAxe();

    Prefab<Axe> m_AxePrefab;
    bool m_LimitedDuration = true;  // false: the first ring stays for good
    bool m_IsUsingSkill = false;
    Ref<Node> m_AxeContainer;  // on the hero, turned by the skill
    float m_Radius = 3;        // of the ring at size 1
    std::vector<Ref<Axe>> m_ActiveAxe;
    float currentAngle = 0;

protected:
    void LoadAxe(std::string_view path);
};

// The red chopper: the axe's evolution, with axes of its own. The range perk rebuilds its ring at once.
class RedChopperSkill : public AxeSkill {
public:
    static constexpr const char* kAxePath = "Prefabs/Gameplay/Bullets/Axe/RedChopper";

    void LoadPrefabs() override;
};
