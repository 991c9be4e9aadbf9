#include <algorithm>
#include <charconv>
#include <string_view>

#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/enemies/enemies.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/levels/enemy_group_model.h"
#include "data/levels/enemy_subwave_model.h"
#include "data/levels/enemy_wave_model.h"
#include "data/levels/enemy_zone_model.h"
#include "data/levels/level_files.h"
#include "support/data_test.h"

namespace {

using ShippedRoundScalesTest = ShippedDataTest;

// A list shorter than the mission leaves its last rounds at 1, which is rarely meant.
TEST_F(ShippedRoundScalesTest, AStoryWorldScalesEachRoundOfItsMissionOrNone) {
    int missions = 0;
    for (const std::string& name : LevelFiles::AllLevelNames()) {
        if (!name.starts_with("LevelDesign/Level/StoryMode/")) continue;
        ++missions;
        const Shared<RoomModel> mission = LevelFiles::LoadLevelRecord(name);
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(mission->m_WorldID);
        ASSERT_TRUE(world && world->data) << name;
        const WorldData& data = *world->data;
        for (const std::vector<float>* list :
             {&data.hp_round_mob, &data.hp_round_miniboss, &data.hp_round_boss, &data.dmg_round_mob,
              &data.dmg_round_miniboss, &data.dmg_round_boss, &data.move_speed_round_mob,
              &data.move_speed_round_miniboss, &data.move_speed_round_boss, &data.bullet_speed_round_mob,
              &data.bullet_speed_round_miniboss, &data.bullet_speed_round_boss}) {
            if (!list->empty()) EXPECT_EQ(list->size(), mission->m_ListZoneData.size()) << name;
        }
    }
    EXPECT_GE(missions, 3);
}

// The world a boss belongs to, from its code: act16_golem4 is world 16's.
int HomeWorld(std::string_view code) {
    int world = 0;
    if (code.starts_with("act")) std::from_chars(code.data() + 3, code.data() + code.size(), world);
    return world;
}

float Scale(const std::vector<float>& rounds, size_t round) {
    return round < rounds.size() ? rounds[round] : 1;
}

// A boss of an early world that comes back in a later one is scaled by the later world, whose bosses are made for
// its larger scale: through the round's boss scales it has at most a quarter more hit points, and half as much damage
// more, than the strongest boss of the world's own.
TEST_F(ShippedRoundScalesTest, AnEarlyBossThatComesBackFitsTheLaterWorld) {
    struct Boss {
        std::string code;
        float hp, shot, touch;
    };
    for (const std::string& name : LevelFiles::AllLevelNames()) {
        if (!name.starts_with("LevelDesign/Level/StoryMode/")) continue;
        const Shared<RoomModel> mission = LevelFiles::LoadLevelRecord(name);
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(mission->m_WorldID);
        ASSERT_TRUE(world && world->data) << name;
        std::vector<Boss> early, own;
        for (size_t round = 0; round < mission->m_ListZoneData.size(); ++round) {
            const Shared<EnemyWaveModel>& wave = mission->m_ListZoneData[round]->m_BossWaveData;
            if (!wave) continue;
            for (const auto& subwave : wave->m_ListSubwaveData)
                for (const auto& group : subwave->m_ListGroupData) {
                    if (!group->IsBossGroup()) continue;
                    const std::string code{EnumName(group->m_BossClass)};
                    const Shared<DBEnemy> row = DBHelper::GetDBEnemyByNameCode(code);
                    ASSERT_TRUE(row) << name << ": " << code;
                    const float hp = Scale(world->data->hp_round_boss, round);
                    const float damage = Scale(world->data->dmg_round_boss, round);
                    const Boss boss{code, row->hp * hp, row->atk_ds * damage, row->atk_dm * damage};
                    (HomeWorld(code) < mission->m_WorldID ? early : own).push_back(boss);
                }
        }
        ASSERT_FALSE(own.empty()) << name << " has no boss of its own world";
        const auto strongest = [&](float Boss::* stat) { return std::ranges::max(own, {}, stat).*stat; };
        for (const Boss& boss : early) {
            EXPECT_LE(boss.hp, 1.25f * strongest(&Boss::hp)) << name << ": " << boss.code;
            if (strongest(&Boss::shot) > 0)
                EXPECT_LE(boss.shot, 1.5f * strongest(&Boss::shot)) << name << ": " << boss.code;
            EXPECT_LE(boss.touch, 1.5f * strongest(&Boss::touch)) << name << ": " << boss.code;
        }
    }
}

}  // namespace
