#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/enemies/dam_effect_model.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"

class Json;

// The smallest piece of level data: one enemy kind, how many batches of it come and when, where each member of a
// batch stands, and the extras that its members get. A batch puts one enemy on each formation offset, so a group
// with no offset brings nobody.
struct EnemyGroupModel {
    EnemyNameCode m_EnemyClass = EnemyNameCode::beholder;
    BossNameCode m_BossClass = BossNameCode::None;  // any boss makes this a boss group
    float m_DelayTime = 0;                          // seconds before the first batch appears
    int m_NumberEnemy = 1;                          // batches
    float m_DeltaTime = 1;                          // seconds between batches
    Vec2 m_PositionSpawn{0, 0};                     // the group's place inside its subwave

    bool m_HasHPShield = false;
    float m_HPShieldScale = 1;  // shield hit points over the member's
    float m_HPShieldAbsorbtion = 0;
    float m_DmgShootShieldBoost = 0;
    float m_DmgMeleeShieldBoost = 0;
    float m_SpeedShieldBoost = 2;

    std::string m_SkinName;  // empty: the kind's own look
    bool m_UseConfigDefenseSpeedMultiplier = false;

    int m_MitosisCount = 0;  // copies on death
    float m_MitosisHPScale = 0.5f;
    float m_MitosisDmgShootScale = 0.5f;
    float m_MitosisDmgMeleeScale = 0.5f;
    float m_MitosisSpeedScale = 1.5f;

    DamEffectModel m_DmgEffectOnDeath;  // no blast while its type is None
    int m_GroundBulletCount = 0;

    bool m_HaveImmortalShield = false;
    float m_ImmortalShieldDuration = 1;  // seconds
    float m_ImmortalShieldCD = 3;
    float m_ImmortalShieldDelay = 0;

    std::vector<Vec2> m_FormationPos;  // offsets from the group's place

    bool IsBossGroup() const { return m_BossClass != BossNameCode::None; }

    // At least one batch, and some kind: a group that names none brings act1_orc1.
    void Normalize();
    Shared<EnemyGroupModel> Clone() const;

    // Every key is read, and an absent one reads as 0 or false. A text that cannot be read leaves a warning, and the
    // fields read before the fault.
    void ParseData(std::string_view data);
    Json ConvertToJSON() const;
};
