/*
 * Plays the boss raid from its real scene, from the draw of bosses and map to the win or loss and
 * its pay. Open seeds the random source and loads the scene, Start plays through the objective,
 * and BeatBoss waits for each boss and kills it. Play moves time in small steps and answers perk
 * offers on the way, so the longer tests go through it. One test needs no scene: it builds a
 * controller alone to save and restore the list of bosses.
 */
#include <gtest/gtest.h>

#include "combat/damage/dam_model.h"
#include "combat/hero/hero_controller.h"
#include "data/rewards/offer_data.h"
#include "data/save/user_data.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/waves/boss/boss_raid_wave_controller.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "foundation/scenes/scene_config.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/modes/boss_raid/mission_boss_raid_controller.h"
#include "run/modes/boss_raid/scene_boss_raid_mode.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/popup_mission_objective.h"
#include "run/popups/result/ui_mission_complete.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"

namespace {

// The boss raid as the home opens it, on its shipped template and the shipped bosses.
class BossRaidSceneTest : public ShippedDataTest {
protected:
    BossRaidSceneTest() {
        CreatePlayer();
        UserData::SaveIsFinishTut(true);
        // The run data is a singleton, so the mode and world are set and old mission data cleared
        // before any scene loads.
        GameDataManager& run = Run();
        run.m_GameMode = GameMode::BossRaid;
        run.m_CurWorld = 1;
        run.ClearMissionData();
    }

    ~BossRaidSceneTest() override {
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }

    SceneBossRaidMode& Open(uint64_t seed = 1) {
        // The seed must come before the load, because the raid draws its bosses and map while the
        // scene starts up.
        Random::Seed(seed);
        Scenes::Load(SceneConfig::SCENE_BOSS_RAID_MODE);
        RunFrames(2);
        SceneBossRaidMode* scene = SceneBossRaidMode::GetInstance();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    static MissionBossRaidController& Controller(const SceneBossRaidMode& scene) { return *scene.Controller(); }

    // The copies of the boss in the fight.
    static std::vector<Ref<EnemyController>> LiveBosses() {
        // An enemy belongs to the fight when its group id equals the instance id of the wave
        // controller's node, which keeps other enemies out. Without a scene or a wave the list is
        // empty.
        const SceneBossRaidMode* scene = SceneBossRaidMode::GetInstance();
        const BossRaidWaveController* wave = scene ? scene->Controller()->m_BossWaveController.Get() : nullptr;
        std::vector<Ref<EnemyController>> bosses;
        for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>()) {
            if (wave && enemy->IS_ALIVE && enemy->m_GroupID == wave->GetNode().InstanceId()) bosses.push_back(enemy);
        }
        return bosses;
    }

    // Takes the first card of any perk offer that stands open, as a player would.
    static void TakeOffers() {
        for (PopupPerk* popup : {static_cast<PopupPerk*>(&PopupPerkInstant::getInstance()),
                                 static_cast<PopupPerk*>(&PopupPerkLevelUp::getInstance())}) {
            if (popup->GetNode().IsActive() && !popup->m_ListPerks.empty())
                popup->OnSelectPerk(popup->m_ListPerks.front(), true);
        }
    }

    void Play(float seconds) {
        // Time passes in steps of a tenth of a second with offers taken before each, so a popup
        // that opens midway is answered at the next step.
        for (float t = 0; t < seconds; t += 0.1f) {
            TakeOffers();
            RunSeconds(0.1f);
        }
    }

    // Waits for the fight in play and kills every copy of its boss; false when none came.
    bool BeatBoss() {
        // Waits up to 200 steps of a tenth, about 20 seconds, for a boss to appear.
        for (int i = 0; i < 200 && LiveBosses().empty(); ++i) Play(0.1f);
        const std::vector<Ref<EnemyController>> bosses = LiveBosses();
        if (bosses.empty()) return false;
        for (const Ref<EnemyController>& boss : bosses) {
            // A hit may kill or remove the boss, so the handle and the alive flag are checked
            // again before each of at most three hits.
            for (int hit = 0; hit < 3 && boss && boss->IS_ALIVE; ++hit) {
                DamModel damage;
                damage.m_Dam = 1e12f;
                // The counter lasts for the whole test, so the ids run 900001, 900002 and on, and
                // no two hits share one.
                damage.m_InstanceID = 900000 + ++m_Hits;
                boss->DoHitted(damage);
            }
        }
        RunFrames(2);
        return true;
    }

    // Past the objective and into the first warning.
    void Start(SceneBossRaidMode& scene) {
        Play(5.5f);
        ASSERT_TRUE(scene.MISSION_STARTED);
        // The bosses do fight back, and a hero who fell midway would end the raid before the test
        // is done.
        if (scene.m_Hero) scene.m_Hero->IS_IMMORTAL = true;
    }

    int HealthKits(const SceneBossRaidMode& scene) const {
        int count = 0;
        for (const Ref<ItemDropController>& drop : scene.m_ListItemDrops) {
            if (drop && drop->m_RewardData.type == RewardType::health_kit) ++count;
        }
        return count;
    }

    int m_Hits = 0;
};

TEST_F(BossRaidSceneTest, ARaidDrawsFiveBossesAndAMapDesignFromItsTemplate) {
    SceneBossRaidMode& scene = Open();
    const MissionBossRaidController& raid = Controller(scene);
    EXPECT_EQ(raid.m_NumberOfBosses, 5);
    ASSERT_EQ(raid.m_ListBoss.size(), 5);
    for (const BossNameCode boss : raid.m_ListBoss) EXPECT_NE(boss, BossNameCode::None);
    EXPECT_TRUE(raid.m_ChosenMapPartType == MapPartType::Suburban || raid.m_ChosenMapPartType == MapPartType::Downtown);
    EXPECT_TRUE(raid.m_MapController);
    ASSERT_TRUE(scene.m_Hero);
    scene.DoOpenMissionObjective();
    EXPECT_EQ(PopupMissionObjective::getInstance().m_Text->Text(), "Defeat 5 bosses")
        << "the raid's goal is its bosses";
}

TEST_F(BossRaidSceneTest, TheSameSeedDrawsTheSameRaid) {
    // The bosses and the map part are returned by value, so the first result outlives its scene
    // when the next call loads a new one.
    const auto draw = [this](uint64_t seed) {
        const SceneBossRaidMode& scene = Open(seed);
        return std::pair{Controller(scene).m_ListBoss, Controller(scene).m_ChosenMapPartType};
    };
    const auto first = draw(11);
    EXPECT_EQ(draw(11), first);
    // Only the bosses must differ for another seed; the map part has few choices and may well come
    // out the same.
    EXPECT_NE(draw(12).first, first.first);
}

TEST_F(BossRaidSceneTest, ABossListIsKeptByNameAndRestoredOnlyWhole) {
    MissionBossRaidController& raid = Node::Create("Raid").Add<MissionBossRaidController>();
    // The same boss stands twice in the list, so saving and restoring must keep duplicates and
    // their order.
    raid.m_ListBoss = {BossNameCode::act1_golem1, BossNameCode::act1_golem1, BossNameCode::gold_bee2};
    const std::string saved = raid.BossListText();
    EXPECT_EQ(saved, "act1_golem1,act1_golem1,gold_bee2");

    struct Case {
        std::string_view text;
        int bosses;
        bool kept;
    };
    for (const Case c : {Case{saved, 3, true}, Case{saved, 5, false}, Case{"act1_golem1,nobody,gold_bee2", 3, false},
                         Case{"", 3, false}}) {
        // The number of bosses is set first, since SetBoss weighs the text against it. Three good
        // names for a raid of five are refused, as are an unknown name and an empty text, yet the
        // list still ends up with the full number of real bosses.
        raid.m_NumberOfBosses = c.bosses;
        raid.SetBoss(c.text);
        EXPECT_EQ(raid.m_ListBoss.size(), static_cast<size_t>(c.bosses)) << c.text;
        EXPECT_EQ(raid.BossListText() == saved, c.kept) << c.text;
        for (const BossNameCode boss : raid.m_ListBoss) EXPECT_NE(boss, BossNameCode::None) << c.text;
    }
}

// The raid beats its five bosses: the clock counts only the fights, every boss but the last leaves a health kit and
// queues five instant perks, and the win pays a roll of hero shards for every boss.
TEST_F(BossRaidSceneTest, BeatingEveryBossWinsTheRaidAndPaysHeroShards) {
    SceneBossRaidMode& scene = Open();
    Start(scene);
    MissionBossRaidController& raid = Controller(scene);
    EXPECT_EQ(scene.GetTimer(), 0) << "the warning before the first boss is not counted";

    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(BeatBoss()) << "boss " << k;
        EXPECT_EQ(raid.currentRound, k);
        EXPECT_EQ(Run().m_CurRound, k);
        // The kits stay on the ground and add up: three after the third boss, four after the
        // fourth and still four after the fifth.
        EXPECT_EQ(HealthKits(scene), std::min(k, 4)) << "the last boss leaves none";
        EXPECT_FALSE(scene.m_IsFightingBoss);
        // The clock is read, a second is played and the two readings must match exactly, so any
        // time counted between fights shows.
        const float between = scene.GetTimer();
        Play(1);
        EXPECT_EQ(scene.GetTimer(), between) << "the clock waits between bosses";
    }
    EXPECT_GT(scene.GetTimer(), 0);
    EXPECT_EQ(Run().m_TimeBossFought.size(), 5);
    EXPECT_TRUE(scene.IS_ENDED_GAME);

    // The result screen comes up some time after the win, so its reward is read only after this
    // wait.
    Play(3.5f);
    const Shared<OfferData> paid = UIMissionComplete::getInstance().reward;
    ASSERT_TRUE(paid) << "the result screen shows what the raid paid";
    int shards = 0;
    for (const auto& [hero, count] : paid->shards) shards += count;
    EXPECT_GE(shards, 5) << "one roll of one or two shards for each boss";
    EXPECT_LE(shards, 10);
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
}

// A raid lost after two bosses pays for those two; the hero's fall once the raid is won changes nothing.
TEST_F(BossRaidSceneTest, ALossPaysForTheBossesBeatenAndAFallAfterTheWinIsIgnored) {
    SceneBossRaidMode& scene = Open();
    Start(scene);
    ASSERT_TRUE(BeatBoss());
    ASSERT_TRUE(BeatBoss());
    // The pay is asked for directly while the raid is still running: two bosses at one or two
    // shards each give 2 to 4.
    const Shared<OfferData> owed = scene.GetLevelReward(false, 1);
    int shards = 0;
    for (const auto& [hero, count] : owed->shards) shards += count;
    EXPECT_GE(shards, 2);
    EXPECT_LE(shards, 4);

    const int bossesBefore = Run().m_KilledBossTotal;
    // Completing the room by hand ends the raid as won without the other three bosses, so the
    // failure that follows arrives after the end. The boss total was noted beforehand and must
    // survive both calls.
    ASSERT_TRUE(scene.DoRoomComplete(0));
    scene.DoMissionFail();
    EXPECT_EQ(Run().m_KilledBossTotal, bossesBefore);
    EXPECT_TRUE(scene.IS_ENDED_GAME);
}

}  // namespace
