/*
 * Saves a paused run out of a live scene and reads it back, checking which parts of the scene
 * survive. SaveMission gathers the hero, the pickups and the defended target, and InitRoom(false)
 * loads them into the cache fields of the run state that the test compares.
 */
#include "data/save/user_data.h"
#include "enemies/defense/defense_target.h"
#include "run/drops/item_drop_controller.h"
#include "run/run_scene_fixture.h"

namespace {

class SavedRunSceneTest : public RunSceneTest {
protected:
    SavedRunSceneTest() {
        UserData::SaveIsFinishTut(true);
        Run().InitRoom(true);
        // Set after InitRoom, which picks the world of a story run itself.
        Run().m_CurWorld = 2;
    }

    ItemDropController& Drop(ItemDropType type, Vec2 position) {
        ItemDropController& drop = Node::Create("Drop").Add<ItemDropController>();
        drop.m_ItemDropType = type;
        drop.SetPosition(position);
        m_Scene->m_ListItemDrops.emplace_back(drop);
        return drop;
    }
};

TEST_F(SavedRunSceneTest, APausedRunKeepsThePickupsOnTheMapAndTheDefendedTargetsHitPoints) {
    MakeHero({1, 2}).m_HeroDataCurrent->m_HP = 40;
    Drop(ItemDropType::Exp, {3, 4}).m_EXPType = EXPItem::Yellow;
    Drop(ItemDropType::Gold, {-1, 0}).m_GoldType = GoldDropType::Gold3;
    Drop(ItemDropType::Ruby, {5, 5});
    // Neither this inactive chest nor the ruby above comes back, so four drops become two, still
    // in the order they were added.
    Drop(ItemDropType::Chest, {6, 6}).SetActive(false);
    Run().m_GameplayType = PlayType::Defense;
    m_Scene->m_ListDefenseTargets.emplace_back(Node::Create("Target").Add<DefenseTarget>());
    m_Scene->maxDefenseTargetHP = 800;
    m_Scene->currentDefenseTargetHP = 200;

    Run().SaveMission(false, 61);
    // Passing false makes the run state take up the stored record instead of starting afresh.
    Run().InitRoom(false);
    ASSERT_TRUE(Run().IS_PLAY_SAVED_MISSION);
    // Health is kept as a share of the maximum: 200 of 800 gives 0.25 for the target.
    EXPECT_EQ(std::tuple(Run().m_HPRatio, Run().m_SavedPos, Run().m_DefendTargetHPRatio),
              std::tuple(0.4f, Vec2(1, 2), 0.25f));
    const std::vector<ItemDropCache>& drops = Run().m_DropCache;
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(std::tuple(drops[0].m_ItemDropType, drops[0].m_EXPType, drops[0].savedPos),
              std::tuple(ItemDropType::Exp, EXPItem::Yellow, Vec2(3, 4)));
    EXPECT_EQ(std::tuple(drops[1].m_ItemDropType, drops[1].m_GoldType),
              std::tuple(ItemDropType::Gold, GoldDropType::Gold3));
}

}  // namespace
