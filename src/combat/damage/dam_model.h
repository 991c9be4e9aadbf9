#pragma once

#include <algorithm>
#include <vector>

#include "data/catalogue/enemies/dam_effect_model.h"
#include "data/enums/damage_type.h"
#include "data/enums/perk_type.h"
#include "engine/core/math.h"

// One blow, whoever deals it: the hero's weapons and skills, enemy bullets and boxes, traps and damage-over-time ticks
// all fill one and hand it to the target's intake. A plain value: each intake works on its own copy. It names no
// attacker; intake operations take that separately. A zero record is a bullet hit with nothing else to it.
struct DamModel {
    float m_Dam = 0;  // hit points, before the target's bonuses and reductions
    DamEffectModel m_DamEffect;
    DamType m_DamType = DamType::Bullet;
    int m_InstanceID = 0;  // a target takes each identity once
    Vec2 m_ImpactDirect{0, 0};
    float m_Knockback = 0;
    bool m_IsCrit = false;
    bool m_DamBySkill = false;
    bool m_IsStunned = false;
    bool m_IsFreezing = false;
    float m_DmgOnHP = 0;    // x (1 + this x the target's HP ratio)
    float m_InstaKill = 0;  // chance, 0 to 1, against mobs
    // Factors by the target's rank; 0 or less is none.
    float m_BonusDmgMob = 0;
    float m_BonusDmgElite = 0;
    float m_BonusDmgBoss = 0;
    PerkType m_Source = PerkType::None;  // the perk whose skill dealt it; none for enemies, traps and ticks
};

// The hit identities a character has taken. An enemy empties it for each life, the hero takes a new one at each reset.
// Kept sorted: identities are handed out in rising order, so a new one nearly always goes at the end, and a crowd under
// fire allocates almost nothing for them.
class DamHistory {
public:
    // False when this identity was taken already, and the hit must be refused.
    bool ReceiveDam(int instanceId) {
        const auto at = std::ranges::lower_bound(m_ListDam, instanceId);
        if (at != m_ListDam.end() && *at == instanceId) return false;
        m_ListDam.insert(at, instanceId);
        return true;
    }
    bool CheckCanReceiveDam(int instanceId) const { return !std::ranges::binary_search(m_ListDam, instanceId); }
    // Keeps the room, for the next life of a pooled enemy.
    void ResetData() { m_ListDam.clear(); }

private:
    std::vector<int> m_ListDam;
};
