#pragma once

#include <vector>

#include "data/enums/enemy_rank.h"
#include "engine/core/shared.h"

struct DBWorldConfig;

// How much a world strengthens its enemies in each round, by rank. A miniboss is an Elite.
struct RoundScales {
    // What the current round does to one rank.
    struct ForRank {
        float hp, damage, moveSpeed, bulletSpeed;
    };

    // One entry for each round.
    std::vector<float> hp_round_mob, hp_round_miniboss, hp_round_boss;
    std::vector<float> dmg_round_mob, dmg_round_miniboss, dmg_round_boss;
    std::vector<float> move_speed_round_mob, move_speed_round_miniboss, move_speed_round_boss;
    std::vector<float> bullet_speed_round_mob, bullet_speed_round_miniboss, bullet_speed_round_boss;

    float m_HPRoundScale_Mob = 1, m_HPRoundScale_Miniboss = 1, m_HPRoundScale_Boss = 1;
    float m_DmgRoundScale_Mob = 1, m_DmgRoundScale_Miniboss = 1, m_DmgRoundScale_Boss = 1;
    float m_MoveSpeedRoundScale_Mob = 1, m_MoveSpeedRoundScale_Miniboss = 1, m_MoveSpeedRoundScale_Boss = 1;
    float m_BulletSpeedRoundScale_Mob = 1, m_BulletSpeedRoundScale_Miniboss = 1, m_BulletSpeedRoundScale_Boss = 1;

    // Appends the lists of a world, which may be none.
    void SetRoundEnemyScale(const Shared<DBWorldConfig>& world);
    // Sets all twelve scales from the lists; 1 where a list is too short. A negative round changes nothing.
    void SetRoundStatScale(int round);
    ForRank GetRoundScales(EnemyRank rank) const;
};
