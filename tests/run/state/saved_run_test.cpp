/*
 * Covers the stored record of an unfinished run: what each mode writes, what comes back, and which
 * runs or texts are refused. A record is made either by SavedRunRecord::Write from a hand-built
 * scene or by SaveMission from heroes in play, and it is kept as JSON text in the player
 * preferences. IsSavedMission both answers whether that text can be resumed and loads it into the
 * run state, so fields are read only after it has been called. Restart stands between saving and
 * loading where the live state must not carry over.
 */
#include "data/catalogue/perks/db_perk.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/challenge/challenge_mode.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "engine/reflect/json_value.h"
#include "engine/time/time.h"
#include "run/state/run_state_test.h"
#include "run/state/saved_run_record.h"

namespace {

class SavedRunTest : public RunStateTest {
protected:
    // Perks are stored by name and looked up in this table when a record is read, so every perk
    // that should survive needs a row here.
    SavedRunTest() {
        AddRows<DBPerk>(R"([{"name_code": "Crossbow", "category": "Weapon"}, {"name_code": "Axe", "category": "Weapon"},
            {"name_code": "HermesWings", "category": "PassiveSkill"}])");
    }

    static Shared<PerkModel> Perk(const std::string& nameCode, int level) {
        Shared<PerkModel> perk = GameDataManager::GetPerkData(nameCode);
        perk->currentStacking = level;
        return perk;
    }

    // A run well under way in `mode`, with something in every field that the record keeps.
    static void PlayRun(GameMode mode) {
        GameDataManager& run = Run();
        // Mode and play type are set before InitRoom because they survive it; the counters and
        // perks below have to follow it, since it resets them.
        run.m_GameMode = mode;
        run.m_GameplayType = PlayType::Defense;
        run.InitRoom(true);
        run.m_CurWorld = 3;
        run.m_WorldScale = 1.65f, run.m_GoldScale = 2, run.m_PerkScale = 1.25f;
        run.m_Hero_UID = "hero-7", run.m_RunID = "run-42";
        run.m_EventName = "Harvest", run.m_EventDifficult = EventDifficult::Hard;
        run.m_CurrentChallengeModel = ShareCopy(ChallengeMissionModel{.m_ChapNumber = 2, .m_MissionNumber = 4});
        run.m_TimeStartRoundEndless = 95, run.m_EndlessMapMissionType = MissionType::GoldRush;
        run.m_ChosenRoundNumEndless = 6, run.m_DailyRunType = DailyEventRunType::Ad;
        run.m_IsUsingHiredHero = true, run.m_HiredHeroNameCode = "Ranger";
        run.m_Level = 9, run.m_PerkSelectTimes = 11, run.m_InstantPerkTimes = 2;
        run.m_BossRaidList = "Boss1,Boss2", run.m_BossRaidMap = MapPartType::Forest;
        run.m_LuckyWheelShow = 3, run.m_EliteChestDropped = 2, run.m_BossChestDropped = 1;
        // The pieces are stored as a whole number, so 2.9 comes back as 2.
        run.m_InGameEXP = 12.5f, run.m_EXPToLevelUp = 98, run.m_CurRound = 2, run._EventPiecesCollected = 2.9f;
        run.m_LuckyWheelSpin = 2, run.m_DmgCaused = 5120.5f, run.m_DmgReceived = 310.25f;
        run.m_DmgBySource = {{PerkType::Crossbow, 4000.5f}, {PerkType::WitchcraftLaser, 1000}, {PerkType::None, 120}};
        run.m_ClaimAllPerk = 1, run.m_CountRerollAd = 2;
        run.m_GameReward->gold = 317, run.m_GameReward->season_event_token = 6, run.m_GameReward->ruby = 4;
        run.m_Blessings[BlessingType::Magnet] = 2;
        run.m_CountFreeReroll = 1, run.m_CountResume = 1, run.m_CountSaveMe = 2, run.m_CountSaveByRuby = 1;
        run.m_CountSaveByAd = 1, run.m_CountSaveByTicket = 0, run.m_SpeedUpAdWatched = true;
        run.m_KilledEnemiesTotal = 420, run.m_KilledMobTotal = 400, run.m_KilledEliteTotal = 18;
        run.m_KilledBossTotal = 2, run.m_PotionPickedUp = 3, run.m_killedWeekendBoss20 = 1, run.m_HP50P = false;
        run.m_HeroHittedCount = 37, run.m_ReviveCount = 1, run.m_ReviveRuby = 50, run.m_ReviveCountByRuby = 1;
        run.m_RerollRuby = 20, run.m_TotalTimeMission = 200;
        run.m_ListPerks = {Perk("Crossbow", 3), Perk("Axe", 1)};
        run.m_ListPassivePerks = {Perk("HermesWings", 2)};
    }

    // Stands in for what a running scene would supply, including a party member who is down, at
    // ratio 0.
    static SavedRunScene Scene() {
        return {
            .hero = SavedRunScene::Hero{.hpRatio = 0.75f, .position = {3.5f, -12.25f}, .nameCode = "Ranger"},
            .partyHPRatios = {0.75f, 0, 1},
            .defenseHPRatio = 0.5f,
            .drops = {{.m_ItemDropType = ItemDropType::Exp, .m_EXPType = EXPItem::Blue, .savedPos = {1, 2}},
                      {.m_ItemDropType = ItemDropType::Gold, .m_GoldType = GoldDropType::Gold2, .savedPos = {-4, 0.5f}},
                      {.m_ItemDropType = ItemDropType::Chest, .savedPos = {7, 7}}},
            .timePlayed = 263};
    }

    // The scene that a resumed run rebuilds from what it read.
    static SavedRunScene SceneOfResumedRun() {
        // Mirrors Scene() field by field from the run state, so that a second record can be
        // written from what the first one restored.
        const GameDataManager& run = Run();
        return {.hero =
                    SavedRunScene::Hero{
                        .hpRatio = run.m_HPRatio, .position = run.m_SavedPos, .nameCode = run.m_LastUsedHero},
                .partyHPRatios = run.m_ListCacheHPRatio,
                .defenseHPRatio = run.m_DefendTargetHPRatio,
                .drops = run.m_DropCache,
                .timePlayed = run.m_TimePlayed};
    }

    static std::string Record(const SavedRunScene& scene) {
        // Moves the start of the mission to the present, so that records written at different
        // moments can be compared as text.
        Run().m_TimeStartMission = Time::Now();
        return SavedRunRecord::Write(Run(), scene).Dump();
    }
};

TEST_F(SavedRunTest, AResumedRunIsTheRunThatWasSavedInEveryMode) {
    for (const GameMode mode : {GameMode::StoryMode, GameMode::Endless, GameMode::BossRaid, GameMode::Challenge,
                                GameMode::Event, GameMode::GoldRush}) {
        PlayRun(mode);
        const std::string saved = Record(Scene());
        GamePlayerPrefs::SaveCurMissionStats(saved);
        Restart();
        ASSERT_TRUE(GameDataManager::IsSavedMission()) << EnumName(mode);
        // Writing the resumed run again must give the same text, which catches a written field
        // that is not read back. A value that is cut on the first write, or a field that is never
        // written, would still pass, hence the direct checks below.
        EXPECT_EQ(Record(SceneOfResumedRun()), saved) << EnumName(mode);
    }
    // Spot checks of the last one, in the fields that a resumed scene reads.
    const GameDataManager& run = Run();
    EXPECT_TRUE(run.isContinueGame);
    EXPECT_EQ(std::tuple(run.m_CurWorld, run.m_Level, run.m_TimePlayed, run.m_HPRatio), std::tuple(3, 9, 263, 0.75f));
    // These totals are not set by PlayRun; they are refilled from the reward bundle, which held
    // 317 gold, 6 tokens and 4 rubies.
    EXPECT_EQ(std::tuple(run.m_CoinCollected, run._EventItemCollected, run.santaRubyDropped),
              std::tuple(317.0f, 6.0f, 4));
    EXPECT_EQ(run._EventPiecesCollected, 2);
    ASSERT_EQ(run.m_ListPerks.size(), 2u);
    EXPECT_EQ(std::tuple(run.m_ListPerks[0]->m_NameCode, run.m_ListPerks[0]->currentStacking),
              std::tuple("Crossbow", 3));
    EXPECT_EQ(run.m_Blessings.at(BlessingType::Magnet), 2);
    EXPECT_EQ(run.m_DropCache.size(), 3u);
    EXPECT_EQ(
        std::tuple(run.m_DmgBySource.GetOr(PerkType::Crossbow), run.m_DmgBySource.GetOr(PerkType::WitchcraftLaser)),
        std::tuple(4000.5f, 1000.0f));
}

TEST_F(SavedRunTest, EachModeWritesOnlyItsOwnKeys) {
    struct Case {
        GameMode mode;
        std::vector<std::string> present, absent;
    };
    // Each case lists some keys that the mode must write and some that belong to other modes;
    // hiring a hero, for instance, shows up in a story record while the last used hero does not.
    for (const Case& c :
         {Case{GameMode::StoryMode,
               {"is_hiring_hero", "defense_hp_ratio"},
               {"event_name", "daily_run_type", "last_used_hero"}},
          Case{GameMode::Endless,
               {"last_used_hero", "list_cache_hp_team", "chosen_round_num_endless"},
               {"boss_raid_list"}},
          Case{GameMode::BossRaid, {"boss_raid_map", "instant_perk_times", "daily_run_type"}, {"challenge_level"}},
          Case{GameMode::Challenge, {"challenge_chapter", "challenge_level"}, {"event_difficult"}}}) {
        // Fills the same fields for every mode, so a missing key is due to the mode and not to an
        // empty value.
        PlayRun(c.mode);
        const Json record = Json::Parse(Record(Scene()));
        for (const std::string& key : c.present) EXPECT_TRUE(record.Has(key)) << EnumName(c.mode) << " " << key;
        for (const std::string& key : c.absent) EXPECT_FALSE(record.Has(key)) << EnumName(c.mode) << " " << key;
    }
}

TEST_F(SavedRunTest, RubiesAndRewardsOnTheMapAndPerksThatAreGoneAreNotRestored) {
    GamePlayerPrefs::SaveCurMissionStats(R"({"cur_act": 2, "list_ItemDrop": [
        {"item_type": "Ruby", "x": 1, "y": 1}, {"item_type": "ItemReward"}, {"item_type": "Gold", "gold_type": "Gold3"},
        {"item_type": "Trophy", "exp_type": "Yellow", "x": 2}, "no object", {"x": 5}],
        "list_ActivePerk": [{"name": "Axe"}, {"name": "Nothing", "level": 2}, {"level": 3}]})");
    ASSERT_TRUE(GameDataManager::IsSavedMission());
    const std::vector<ItemDropCache>& drops = Run().m_DropCache;
    // Two of the six entries remain. The ruby, the item reward, the plain string and the entry
    // without a type are passed over without spoiling the rest of the list.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(std::tuple(drops[0].m_ItemDropType, drops[0].m_GoldType, drops[0].m_EXPType),
              std::tuple(ItemDropType::Gold, GoldDropType::Gold3, EXPItem::None));
    // The Trophy entry comes back as Exp and keeps its Yellow kind, and its missing y reads as 0.
    EXPECT_EQ(std::tuple(drops[1].m_ItemDropType, drops[1].m_EXPType, drops[1].savedPos),
              std::tuple(ItemDropType::Exp, EXPItem::Yellow, Vec2(2, 0)));
    // Only Axe is left: one entry names a perk that has no row, and the other has no name. Axe was
    // stored without a level, which reads as 0.
    ASSERT_EQ(Run().m_ListPerks.size(), 1u);
    EXPECT_EQ(Run().m_ListPerks[0]->currentStacking, 0);
    EXPECT_FALSE(Run().m_IsUsingHiredHero);
}

TEST_F(SavedRunTest, ARecordWithoutAWorldRestoresOnlyHowTheRunWasLaunched) {
    Run().m_Level = 4;
    GamePlayerPrefs::SaveCurMissionStats(R"({"game_mode": 3, "hero_uid": "h1", "boss_raid_list": "B", "level": 8})");
    // Without cur_act the answer is no, yet the mode, hero and raid list are still taken over. The
    // level stays at the 4 set above and does not become the stored 8.
    EXPECT_FALSE(GameDataManager::IsSavedMission());
    EXPECT_EQ(std::tuple(Run().m_GameMode, Run().m_Hero_UID, Run().m_BossRaidList, Run().m_Level),
              std::tuple(GameMode::BossRaid, "h1", "B", 4));
    EXPECT_FALSE(Run().isContinueGame);
}

TEST_F(SavedRunTest, TextThatIsNoRecordIsNoSavedRun) {
    // The last text is a valid object with a world, but a number where a list belongs makes the
    // whole record unusable.
    for (const char* text : {"", "not json", "[1, 2]", R"({"cur_act": 1, "list_PassivePerk": 5})"}) {
        GamePlayerPrefs::SaveCurMissionStats(text);
        EXPECT_FALSE(GameDataManager::IsSavedMission()) << text;
    }
}

TEST_F(SavedRunTest, TheUnlimitedMagnetKeepsItsLevelAndAnyBoughtAboveIt) {
    DBHelper::Progress().unlimited_blessing_magnet = 1;
    // The unlock acts as a floor of 3: a saved 1 is raised to 3, while a saved 5 is kept.
    for (const auto [saved, restored] : {std::pair(1, 3), std::pair(5, 5)}) {
        // Doubled braces are how fmt writes a literal brace; the single pair takes the level. The
        // None entry is dropped on reading, which leaves one blessing.
        GamePlayerPrefs::SaveCurMissionStats(
            fmt::format(R"({{"cur_act": 1, "blessings": {{"Magnet": {}, "None": 2}}}})", saved));
        ASSERT_TRUE(GameDataManager::IsSavedMission());
        EXPECT_EQ(Run().m_Blessings.size(), 1u);
        EXPECT_EQ(Run().m_Blessings.at(BlessingType::Magnet), restored) << saved;
    }
}

TEST_F(SavedRunTest, OnlyTheResumeCountOfAStoredRecordChanges) {
    // With nothing stored there is no record to update, and none is created.
    Run().SaveMissionWithResumeTime();
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    GamePlayerPrefs::SaveCurMissionStats(R"({"cur_act": 2, "count_resume": 1, "level": 5})");
    Run().m_CountResume = 2;
    Run().SaveMissionWithResumeTime();
    // The count follows the live run while the level keeps its stored 5. The text is written back
    // without spaces and with its keys in the same order.
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), R"({"cur_act":2,"count_resume":2,"level":5})");
}

TEST_F(SavedRunTest, PausingARunSavesTheHeroWhereItStands) {
    PlayRun(GameMode::StoryMode);
    // 60 of 80 hit points are stored as the ratio 0.75.
    PutHeroInPlay(60, 80, {2.5f, -1});
    // The 95 passed here is what comes back as the time played.
    Run().SaveMission(false, 95);
    Restart();
    ASSERT_TRUE(GameDataManager::IsSavedMission());
    EXPECT_EQ(std::tuple(Run().m_HPRatio, Run().m_SavedPos, Run().m_TimePlayed, Run().m_Level),
              std::tuple(0.75f, Vec2(2.5f, -1), 95, 9));
}

TEST_F(SavedRunTest, RunsThatCannotResumeAreNeverSaved) {
    struct Case {
        const char* what;
        GameMode mode;
        int world;
        float hp;
        bool hero;
    };
    for (const Case& c :
         {Case{"a trial", GameMode::TrialMode, 2, 50, true}, Case{"no world", GameMode::StoryMode, 0, 50, true},
          Case{"a hero down", GameMode::StoryMode, 2, 0, true}, Case{"no hero", GameMode::StoryMode, 2, 50, false}}) {
        PlayRun(c.mode);
        // Has to follow PlayRun, which sets the world to 3; a world of 0 counts as none.
        Run().m_CurWorld = c.world;
        if (c.hero) PutHeroInPlay(c.hp);
        // An older record is put in place first, so the empty text below shows that a refused save
        // also erases what was stored.
        GamePlayerPrefs::SaveCurMissionStats(R"({"cur_act": 2})");
        Run().SaveMission(false, 30);
        EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "") << c.what;
        // Clears away the hero of this case; the last case relies on there being none in play.
        Restart();
    }
}

TEST_F(SavedRunTest, AnEndlessPartySavesEveryMemberAndADownedOneAtNone) {
    PlayRun(GameMode::Endless);
    HeroController& leader = PutHeroInPlay(30, 60);
    HeroController& fallen = PutHeroInPlay(0, 60);
    HeroController& fresh = PutHeroInPlay(60, 60);
    InGameManager::getInstance().m_ListHeroParty = {leader, fallen, fresh};
    // PutHeroInPlay makes each new hero the current one, so the leader has to be put back after
    // the other two.
    InGameManager::getInstance().m_Hero = leader;
    Run().SaveMission(false, 10);
    ASSERT_TRUE(GameDataManager::IsSavedMission());
    // The ratios keep the order of the party: 30 of 60, 0 of 60 and 60 of 60. A downed member does
    // not prevent the save as long as the current hero stands.
    EXPECT_EQ(Run().m_ListCacheHPRatio, (std::vector<float>{0.5f, 0, 1}));
    EXPECT_EQ(Run().m_LastUsedHero, "Knight");
}

}  // namespace
