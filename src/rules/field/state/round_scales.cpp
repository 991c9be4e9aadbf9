/*
 * Keeps twelve lists of enemy scales, one for each stat and rank, and picks the current round's
 * scales from them. SetRoundEnemyScale appends a world's lists, SetRoundStatScale copies one entry
 * of each into the current scales, and GetRoundScales hands out the four of a rank. Appending
 * leaves the current scales as they were, so the round must be set after the lists.
 */
#include "rules/field/state/round_scales.h"

#include "data/catalogue/worlds/db_world_config.h"

namespace {

// A list of the world, the list of the run that it adds to, and the current scale that the list sets.
struct ScaleList {
    std::vector<float> WorldData::* world;
    std::vector<float> RoundScales::* run;
    float RoundScales::* current;
};

// The size is fixed at 12: with a row missing this would still compile, leaving null member
// pointers for the loops below to dereference.
constexpr std::array<ScaleList, 12> kLists{{
    {&WorldData::hp_round_mob, &RoundScales::hp_round_mob, &RoundScales::m_HPRoundScale_Mob},
    {&WorldData::hp_round_miniboss, &RoundScales::hp_round_miniboss, &RoundScales::m_HPRoundScale_Miniboss},
    {&WorldData::hp_round_boss, &RoundScales::hp_round_boss, &RoundScales::m_HPRoundScale_Boss},
    {&WorldData::dmg_round_mob, &RoundScales::dmg_round_mob, &RoundScales::m_DmgRoundScale_Mob},
    {&WorldData::dmg_round_miniboss, &RoundScales::dmg_round_miniboss, &RoundScales::m_DmgRoundScale_Miniboss},
    {&WorldData::dmg_round_boss, &RoundScales::dmg_round_boss, &RoundScales::m_DmgRoundScale_Boss},
    {&WorldData::move_speed_round_mob, &RoundScales::move_speed_round_mob, &RoundScales::m_MoveSpeedRoundScale_Mob},
    {&WorldData::move_speed_round_miniboss, &RoundScales::move_speed_round_miniboss,
     &RoundScales::m_MoveSpeedRoundScale_Miniboss},
    {&WorldData::move_speed_round_boss, &RoundScales::move_speed_round_boss, &RoundScales::m_MoveSpeedRoundScale_Boss},
    {&WorldData::bullet_speed_round_mob, &RoundScales::bullet_speed_round_mob,
     &RoundScales::m_BulletSpeedRoundScale_Mob},
    {&WorldData::bullet_speed_round_miniboss, &RoundScales::bullet_speed_round_miniboss,
     &RoundScales::m_BulletSpeedRoundScale_Miniboss},
    {&WorldData::bullet_speed_round_boss, &RoundScales::bullet_speed_round_boss,
     &RoundScales::m_BulletSpeedRoundScale_Boss},
}};

}  // namespace

void RoundScales::SetRoundEnemyScale(const Shared<DBWorldConfig>& world) {
    if (!world || !world->data) return;
    for (const ScaleList& list : kLists) {
        const std::vector<float>& added = (*world->data).*list.world;
        std::vector<float>& held = this->*list.run;
        // Later worlds go behind earlier ones: after a list of 10 entries, the next world's first
        // entry serves round 10.
        held.insert(held.end(), added.begin(), added.end());
    }
}

void RoundScales::SetRoundStatScale(int round) {
    if (round < 0) return;
    for (const ScaleList& list : kLists) {
        const std::vector<float>& held = this->*list.run;
        // Rounds count from 0: with a list of 1 and 1.5, round 1 gives 1.5 and round 2 falls back
        // to 1.
        this->*list.current = static_cast<size_t>(round) < held.size() ? held[round] : 1;
    }
}

RoundScales::ForRank RoundScales::GetRoundScales(EnemyRank rank) const {
    switch (rank) {
        case EnemyRank::Elite:
            // The order must match the fields of ForRank; all four are floats, so a swap would
            // compile unnoticed.
            return {m_HPRoundScale_Miniboss, m_DmgRoundScale_Miniboss, m_MoveSpeedRoundScale_Miniboss,
                    m_BulletSpeedRoundScale_Miniboss};
        case EnemyRank::Boss:
            return {m_HPRoundScale_Boss, m_DmgRoundScale_Boss, m_MoveSpeedRoundScale_Boss,
                    m_BulletSpeedRoundScale_Boss};
        // Ranks other than Elite and Boss take the mob scales.
        default:
            return {m_HPRoundScale_Mob, m_DmgRoundScale_Mob, m_MoveSpeedRoundScale_Mob, m_BulletSpeedRoundScale_Mob};
    }
}
