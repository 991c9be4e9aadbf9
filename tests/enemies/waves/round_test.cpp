/*
 * Plays rounds of waves through game time and checks which wave is current, how many enemies have
 * been sent and when the zone finishes. A typical test turns a short level description into a
 * round with Zone and MakeRound, calls ActiveRound, then moves the clock with RunSeconds or
 * RunUntil and reads the controllers' fields between steps. Elapsed times add up within a round,
 * so changing one run length shifts the later checks around a scheduled start. The finish
 * callbacks add to counters in the fixture, which carry over from one round to the next within a
 * test unless it resets them.
 */
#include "data/catalogue/worlds/room_model.h"
#include "data/levels/level_files.h"
#include "rules/field/camera/game_camera_controller.h"
#include "waves_fixture.h"

namespace {

using RoundTest = WavesTest;

// The rounds written out in this file give one spawn line to each wave read through here, so the
// first subwave stands for the whole wave. A shipped level may have more, and then only the first
// is looked at.
EnemySubwaveController& FirstSubwave(const Ref<EnemyWaveController>& wave) {
    return *wave->m_ListSubwave.at(0);
}

// A round of a normal wave at 0 and another at 3 s, a huge wave at 6 s and the boss at 9 s.
const char* const kShortRound = R"(
  wave 0
    spawn every 0.5 s limit 4: act1_slime1
  wave 3
    spawn every 0.5 s limit 4: act1_orc1
  huge 6
    spawn every 0.5 s limit 4: act1_slime1
  boss 9: act1_orc3
)";

TEST_F(RoundTest, AZonesWavesStartOnTimeEachReplacingTheLastAndTheBossEndsTheZone) {
    EnemyRoundController& round = MakeRound(Zone(kShortRound));
    ASSERT_EQ(round.m_ListWave.size(), 2u);
    ASSERT_EQ(round.m_ListBigWave.size(), 1u);
    ASSERT_TRUE(round.m_BossWave);
    const Ref<EnemyWaveController> first = round.m_ListWave[0], second = round.m_ListWave[1];
    const Ref<EnemyWaveController> huge = round.m_ListBigWave[0];
    round.ActiveRound();
    EXPECT_EQ(round.m_CurrentWave, first) << "a wave at 0 s starts with the round";

    // The stops fall at 2.9, 3.1, 5.8, 6.1, 8.8 and 9.1 s, on either side of the starts at 3, 6
    // and 9 s.
    RunSeconds(2.9f);
    EXPECT_FALSE(second->m_Activated);
    // Four sends at 0.5 s apart take about 2 s, so the limit is reached well before 2.9 s. The
    // count is kept to show later that it no longer grows.
    const int sentBySlimes = FirstSubwave(first).m_TotalEnemiesSpawn;
    EXPECT_EQ(sentBySlimes, 4) << "the first wave fills its limit";
    RunSeconds(0.2f);
    EXPECT_EQ(round.m_CurrentWave, second);
    EXPECT_TRUE(first->m_Completed);

    // The replaced wave sends no more, though its slimes die and leave room under its limit.
    for (const Ref<EnemyController>& slime : MembersOf(FirstSubwave(first))) Kill(*slime);
    RunSeconds(2.7f);
    EXPECT_EQ(FirstSubwave(first).m_TotalEnemiesSpawn, sentBySlimes);
    EXPECT_FALSE(huge->m_Activated);
    EXPECT_GE(FirstSubwave(second).m_TotalEnemiesSpawn, 4);
    RunSeconds(0.3f);
    EXPECT_EQ(round.m_CurrentWave, huge);
    // The ratio is taken against 6.5, the width of a normal wave before an evolution, so a huge
    // wave gives 7.5 / 6.5, about 1.15.
    EXPECT_FLOAT_EQ(InGameManager::getInstance().CAMERA_WIDTH, 7.5f);
    EXPECT_FLOAT_EQ(Run().m_CameraRatioScale, 7.5f / 6.5f);

    RunSeconds(2.7f);
    EXPECT_FALSE(round.m_BossWave->m_Activated);
    RunSeconds(0.3f);
    // The boss wave is held under a type of its own, so the bare pointers are compared.
    EXPECT_EQ(round.m_CurrentWave.Get(), round.m_BossWave.Get());
    EXPECT_TRUE(m_Scene->m_IsFightingBoss);
    // The test kills none of the huge wave's slimes itself, so an empty list here comes from the
    // boss's arrival.
    EXPECT_TRUE(MembersOf(FirstSubwave(huge)).empty()) << "the boss wave clears the field of mobs";

    // The boss needs some time to appear after its wave starts. Without this wait the loop below
    // could run over an empty list and kill nobody.
    ASSERT_TRUE(RunUntil([&] { return !MembersOf(FirstSubwave(round.m_BossWave)).empty(); }, 2));
    EXPECT_EQ(m_ZoneFinishes, 0);
    for (const Ref<EnemyController>& boss : MembersOf(FirstSubwave(round.m_BossWave))) Kill(*boss);
    // No frame runs between the last kill and this check, so the finish has to be reported from
    // within the death itself.
    EXPECT_EQ(m_ZoneFinishes, 1);
    EXPECT_FALSE(m_Scene->m_IsFightingBoss);
}

// The level's own width gives way to the kind's, wider after an evolution; an elite wave leaves the camera alone.
TEST_F(RoundTest, EachKindOfWaveSetsItsCameraWidthAndTheSpawnRingsScale) {
    const GameCameraController& camera = Node::Create("Camera").Add<GameCameraController>();
    EnemyRoundController& round = MakeRound(Zone(kShortRound));
    EnemyWaveController& normal = *round.m_ListWave[0];
    EnemyWaveController& huge = *round.m_ListBigWave[0];
    // ActiveRound is not called in this test, so the link to the round has to be set by hand
    // before SetupCamera.
    normal.m_CurZone = huge.m_CurZone = round;  // as the round's schedule hands them
    struct Case {
        EnemyWaveController* wave;
        bool evolved;
        float width, ratio;
    };
    // The order matters: the last case leaves a width of 8.5 and a ratio of 8.5 / 6.5, about 1.31,
    // and the elite check after the loop expects to find exactly these values untouched.
    for (const Case& c : {Case{&normal, false, 6.5f, 1}, Case{&huge, false, 7.5f, 7.5f / 6.5f},
                          Case{&huge, true, 9, 9 / 6.5f}, Case{&normal, true, 8.5f, 8.5f / 6.5f}}) {
        Run().m_EvolvedSkill = c.evolved;
        c.wave->SetupCamera(false);
        EXPECT_FLOAT_EQ(InGameManager::getInstance().CAMERA_WIDTH, c.width);
        EXPECT_FLOAT_EQ(c.wave->m_EnemyWaveData->m_CamProps->m_CameraWidth, c.width);
        EXPECT_FLOAT_EQ(camera.m_CamProps.m_CameraWidth, c.width) << "the run camera takes the wave's settings";
        EXPECT_FLOAT_EQ(Run().m_CameraRatioScale, c.ratio);
    }
    EnemyRoundController& elites = MakeRound(Zone("  elite 5\n    spawn: act1_orc3\n  boss 60: act1_orc3\n"));
    elites.m_ListElite[0]->m_CurZone = elites;
    elites.m_ListElite[0]->SetupCamera(false);
    EXPECT_FLOAT_EQ(InGameManager::getInstance().CAMERA_WIDTH, 8.5f);
    EXPECT_FLOAT_EQ(Run().m_CameraRatioScale, 8.5f / 6.5f);
    EXPECT_FLOAT_EQ(camera.m_CamProps.m_CameraWidth, 8.5f);
    // The flag lives in the shared run data rather than in this round, so it is put back.
    Run().m_EvolvedSkill = false;
}

// Two batches of a pack of three make six enemies: the subwave waits for all six, not for two.
TEST_F(RoundTest, AnEliteOrBossSubwaveFinishesOnceWhenEveryEnemyItMadeHasDied) {
    for (const char* kind : {"elite", "boss"}) {
        SCOPED_TRACE(kind);
        const std::string rounds = std::string(kind) == "elite"
                                       ? "  elite 0\n    spawn: 2 act1_orc3 every 0.1 s pack 3\n  boss 60: act1_orc3\n"
                                       : "  boss 1: 2 act1_orc3 every 0.1 s pack 3\n";
        // Both kinds run in one test and share the fixture's counters, so they start again from
        // zero for each.
        m_WaveFinishes = m_ZoneFinishes = 0;
        EnemyRoundController& round = MakeRound(Zone(rounds));
        const Ref<EnemyWaveController> wave =
            std::string(kind) == "elite" ? round.m_ListElite.at(0) : Ref<EnemyWaveController>(*round.m_BossWave);
        round.ActiveRound();
        EnemySubwaveController& subwave = FirstSubwave(wave);
        // The limit of 3 s covers the boss's start at 1 s as well as the 0.1 s between the two
        // batches.
        ASSERT_TRUE(RunUntil([&] { return MembersOf(subwave).size() == 6; }, 3));
        EXPECT_EQ(subwave.m_TotalEnemiesSpawn, 6);

        // MembersOf lists only the living, so the six are kept from before the first death.
        // Otherwise the indexes would shift, and the first to die could not be reported again
        // below.
        std::vector<Ref<EnemyController>> members = MembersOf(subwave);
        for (int i = 0; i < 5; ++i) Kill(*members[i]);
        EXPECT_FALSE(subwave.m_IsCompleted) << "one of them still lives";
        EXPECT_EQ(m_WaveFinishes, 0);
        // The sixth death completes the subwave, then its wave, and reports the wave once, all
        // before another frame runs.
        Kill(*members[5]);
        EXPECT_TRUE(subwave.m_IsCompleted);
        EXPECT_TRUE(wave->m_Completed);
        EXPECT_EQ(m_WaveFinishes, 1);

        // A late death of one of its members, as an expiry after a revive, finishes nothing again.
        subwave.OnEnemyDie(*members[0]);
        EXPECT_EQ(m_WaveFinishes, 1);
        // Only the boss's wave ends the zone. In the elite round the boss is due at 60 s, far
        // beyond the time played, so no finish is counted.
        EXPECT_EQ(m_ZoneFinishes, std::string(kind) == "boss" ? 1 : 0);
        round.StopRound();
        round.GetNode().DestroyNow();
        RunFrames(1);
    }
}

// Normal waves at 0 and 30 s, an elite wave at 40 s and the boss at 90 s, resumed at several points of the zone.
const char* const kResumedRound = R"(
  wave 0
    spawn every 5 s limit 1: act1_slime1
  wave 30
    spawn every 5 s limit 1: act1_slime1
  elite 40
    spawn: act1_orc3
  boss 90: act1_orc3
)";

TEST_F(RoundTest, AResumedZoneStartsTheWavesThatWereRunningAndSchedulesTheRest) {
    {
        EnemyRoundController& round = MakeRound(Zone(kResumedRound));
        // The argument is the point in the zone, in seconds, at which play resumes. At 45 s the
        // wave from 30 s and the elite from 40 s are both under way, while the wave from 0 s was
        // replaced at 30 s.
        round.ActiveRound(45);
        EXPECT_FALSE(round.m_ListWave[0]->m_Activated) << "a wave replaced before 45 s does not come back";
        EXPECT_TRUE(round.m_ListWave[1]->m_Activated);
        EXPECT_TRUE(round.m_ListElite[0]->m_Activated);
        EXPECT_EQ(round.m_CurrentWave, round.m_ListWave[1]) << "the elite starts first, then the wave it ran beside";
        EXPECT_FALSE(round.m_BossWave->m_Activated);
        round.StopRound();
        round.GetNode().DestroyNow();
    }
    {
        EnemyRoundController& round = MakeRound(Zone(kResumedRound));
        round.ActiveRound(10);
        EXPECT_EQ(round.m_CurrentWave, round.m_ListWave[0]);
        // Time goes on from the point of resuming: 10 + 19.9 is 29.9 s, just short of the wave at
        // 30 s, and the next 0.2 s crosses it. A further 9.9 s reaches the elite at 40 s.
        RunSeconds(19.9f);
        EXPECT_FALSE(round.m_ListWave[1]->m_Activated);
        RunSeconds(0.2f);
        EXPECT_EQ(round.m_CurrentWave, round.m_ListWave[1]);
        RunSeconds(9.9f);
        EXPECT_TRUE(round.m_ListElite[0]->m_Activated);
        EXPECT_EQ(round.m_CurrentWave, round.m_ListWave[1]) << "an elite wave runs beside the current one";
        round.StopRound();
        round.GetNode().DestroyNow();
    }
    {
        EnemyRoundController& round = MakeRound(Zone(kResumedRound));
        round.ActiveRound(95);
        EXPECT_EQ(round.m_CurrentWave.Get(), round.m_BossWave.Get()) << "past the boss's time, only the boss comes";
        for (const Ref<EnemyWaveController>& wave : round.m_ListWave) EXPECT_FALSE(wave->m_Activated);
        EXPECT_FALSE(round.m_ListElite[0]->m_Activated);
        round.StopRound();
        round.GetNode().DestroyNow();
    }
    {
        EnemyRoundController& round = MakeRound(Zone(kResumedRound));
        // Resumed at 25 s, six more seconds would reach 31 s and pass the wave at 30 s. The wave
        // from 0 s is the current one at 25 s, yet it too must end up not activated.
        round.ActiveRound(25);
        round.StopRound();
        round.ActiveRound();
        RunSeconds(6);
        EXPECT_FALSE(round.m_ListWave[1]->m_Activated) << "a stopped round starts no wave, and cannot be restarted";
        EXPECT_FALSE(round.m_ListWave[0]->m_Activated);
    }
}

TEST_F(RoundTest, ASkippedBossOnlyEndsTheZoneAndKillsNothing) {
    EnemyRoundController& round =
        MakeRound(Zone("  wave 0\n    spawn every 0.2 s limit 3: act1_slime1\n  boss 2 skip\n"));
    round.ActiveRound();
    RunSeconds(1.9f);
    // The number alive just before the boss's time is kept, and must be above zero, or the later
    // check that nobody was killed would prove nothing.
    const size_t alive = MembersOf(FirstSubwave(round.m_ListWave[0])).size();
    ASSERT_GT(alive, 0u);
    EXPECT_EQ(m_ZoneFinishes, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(m_ZoneFinishes, 1);
    EXPECT_FALSE(m_Scene->m_IsFightingBoss);
    EXPECT_EQ(MembersOf(FirstSubwave(round.m_ListWave[0])).size(), alive);
    EXPECT_FALSE(round.m_ListWave[0]->m_Completed) << "its wave goes on until the mission moves on";
}

// Each shipped story world's first round, played as a mission plays it: every wave that is due starts and sends its
// enemies, and nothing goes wrong on the way.
TEST_F(RoundTest, TheFirstRoundOfEachStoryWorldSendsEveryWaveThatIsDue) {
    for (const char* level : {"StoryMode/Map1", "StoryMode/Map2", "StoryMode/Map3"}) {
        SCOPED_TRACE(level);
        const Shared<RoomModel> mission = LevelFiles::LoadLevelRecord(std::string("LevelDesign/Level/") + level);
        ASSERT_TRUE(mission);
        EnemyRoundController& round = MakeRound(mission->m_ListZoneData.at(0));
        round.ActiveRound();
        constexpr float kPlayed = 40;
        RunSeconds(kPlayed);
        int due = 0;
        for (const Ref<EnemyWaveController>& wave : round.m_ListWave) {
            // A wave needs a moment to start and send its first enemy, so one due in the last
            // second is left out: a start at 38.5 s counts, one at 39 s does not. Only the normal
            // waves are walked here, not the huge, elite or boss ones.
            if (wave->m_EnemyWaveData->m_StartTime >= kPlayed - 1) continue;
            ++due;
            EXPECT_TRUE(wave->m_Activated) << wave->GetNode().Name();
            EXPECT_GT(FirstSubwave(wave).m_TotalEnemiesSpawn, 0) << wave->GetNode().Name();
        }
        // Without this a level whose waves all start late would pass with nothing checked.
        EXPECT_GE(due, 2);
        round.StopRound();
        // Enemies outlive the stopping of their round, so the survivors are killed before the next
        // world is played on the same scene.
        for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>()) {
            if (enemy->IS_ALIVE) Kill(*enemy);
        }
        round.GetNode().DestroyNow();
        RunFrames(1);
    }
}

}  // namespace
