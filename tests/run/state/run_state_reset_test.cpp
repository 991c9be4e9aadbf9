/*
 * Checks what starting a run clears, keeps and rebuilds, and how the run state values pickups,
 * applies hero bonuses and limits revives. Many of the tests put the shared GameDataManager into a
 * known state, call InitRoom(true) and read the fields back. Settings that InitRoom reads, such as
 * drop weights and the magnet unlock, are therefore changed before that call.
 */
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "run/state/run_state_test.h"

namespace {

using RunStateResetTest = RunStateTest;

TEST_F(RunStateResetTest, ASecondHolderDestroysItselfAndTheFirstKeepsItsState) {
    Run().m_Level = 12;
    Node& second = Node::Create("Another");
    second.Add<GameDataManager>();
    // The duplicate is gone only after a frame has run. The search below includes inactive
    // objects, so one that was merely switched off would still be counted.
    RunFrames(1);
    EXPECT_EQ(FindAllOfType<GameDataManager>(Inactive::Include).size(), 1u);
    EXPECT_EQ(Run().m_Level, 12);
    EXPECT_EQ(Run().GetNode().Name(), "GameDataManager");
}

TEST_F(RunStateResetTest, ANewRunForgetsTheLastOnesCountersAndKeepsItsLaunch) {
    GameDataManager& run = Run();
    run.m_GameMode = GameMode::GoldRush;
    run.m_CurWorld = 2;
    run.m_CountSaveMe = run.m_CountSaveByRuby = run.m_ReviveCount = run.m_KilledBossTotal = 3;
    run.m_HP50P = false;
    run.m_ListPerks.push_back(nullptr);
    // A coin pickup feeds both the running total and the reward bundle, so both are checked for
    // zero after the restart.
    run.CollectCoin(40);
    run.InitRoom(true);
    EXPECT_EQ(std::tuple(run.m_CountSaveMe, run.m_CountSaveByRuby, run.m_ReviveCount, run.m_KilledBossTotal),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(run.m_HP50P);
    EXPECT_TRUE(run.m_ListPerks.empty());
    EXPECT_EQ(std::tuple(run.m_CoinCollected, run.m_GameReward->gold), std::tuple(0.0f, 0));
    EXPECT_EQ(std::tuple(run.m_GameMode, run.m_CurWorld), std::tuple(GameMode::GoldRush, 2));
}

TEST_F(RunStateResetTest, AStoryRunPlaysThePlayersWorldAndBeforeTheTutorialForgetsAnySavedRun) {
    AddRows<DBWorldConfig>(R"([{"index": 1, "type": "story"}, {"index": 2, "type": "story"}])");
    UserData::SetBestWorld(2);
    UserData::SaveCurWorldID(2);
    GamePlayerPrefs::SaveCurMissionStats(R"({"cur_act": 2})");
    Run().InitRoom(true);
    EXPECT_EQ(Run().m_CurWorld, 2);
    EXPECT_NE(GamePlayerPrefs::GetCurMissionStats(), "");
    // With the tutorial finished, a new run left the stored record alone; with it unfinished, the
    // same call erases it.
    UserData::SaveIsFinishTut(false);
    Run().InitRoom(true);
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
}

TEST_F(RunStateResetTest, TheUnlimitedMagnetStartsEveryRunAtLevelThree) {
    Run().InitRoom(true);
    EXPECT_TRUE(Run().m_Blessings.empty());
    // The unlock is read when a run starts, so it takes a second InitRoom to show up.
    DBHelper::Progress().unlimited_blessing_magnet = 1;
    Run().InitRoom(true);
    EXPECT_EQ(Run().m_Blessings.at(BlessingType::Magnet), 3);
}

TEST_F(RunStateResetTest, LootBoxItemsShareARowWhenTheirWeightsAreEqualRarestFirst) {
    const auto table = [] {
        std::vector<std::pair<float, std::vector<BoxItem>>> rows;
        for (const auto& row : Run().m_ListBoxItemChance) rows.emplace_back(row.rate, row.rewards);
        return rows;
    };
    using enum BoxItem;
    Run().InitRoom(true);
    // Items of equal weight share one row, and rows run from the lowest weight to the highest, so
    // the rarest come first.
    EXPECT_EQ(table(), (std::vector<std::pair<float, std::vector<BoxItem>>>{{1, {Meat, Magnet, Bomb}},
                                                                            {20, {Gold, Gold2, Gold3}}}));
    EXPECT_EQ(Run().m_DefaultBoxItem, Magnet);
    // At weight 20 Meat leaves the first row and joins the second between Gold and Gold2, so the
    // order within a row does not depend on the weights.
    SetConfig("drop_item_ingame_hp", "20");
    Run().InitRoom(true);
    EXPECT_EQ(table(), (std::vector<std::pair<float, std::vector<BoxItem>>>{{1, {Magnet, Bomb}},
                                                                            {20, {Gold, Meat, Gold2, Gold3}}}));
}

TEST_F(RunStateResetTest, PickupsAreWorthTheirConfiguredValuesAndGoldFollowsTheRunsScale) {
    SetConfig("base_blue_exp_drop", "6");
    Run().InitRoom(true);
    // The scale is applied when a value is asked for: 1 becomes 3 and 10 becomes 30. Experience
    // values ignore it, and the kind None is worth as much as Green.
    Run().m_GoldScale = 3;
    EXPECT_EQ(std::tuple(Run().GetEXPValue(EXPItem::Green), Run().GetEXPValue(EXPItem::Blue),
                         Run().GetEXPValue(EXPItem::None)),
              std::tuple(1.0f, 6.0f, 1.0f));
    EXPECT_EQ(std::tuple(Run().GetGoldValue(GoldDropType::Gold), Run().GetGoldValue(GoldDropType::Gold3)),
              std::tuple(3.0f, 30.0f));
}

TEST_F(RunStateResetTest, CollectedGoldAndTokensReachTheBundleInWholeUnits) {
    Object listener;
    std::vector<float> coins, tokens;
    Run().m_OnUpdateCoin.Add(&listener, [&](float total) { coins.push_back(total); });
    Run().m_OnUpdateEventToken.Add(&listener, [&](float total) { tokens.push_back(total); });
    Run().InitRoom(true);
    Run().CollectCoin(2.5f);
    Run().CollectCoin(2.25f);
    Run().CollectEventToken(1.5f);
    const auto found = MakeShared<OfferData>();
    found->ruby = 2;
    Run().CollectOffer(found);
    // Listeners receive the running total and not the single pickup: 2.5, then 2.5 + 2.25 = 4.75.
    EXPECT_EQ(coins, (std::vector{2.5f, 4.75f}));
    EXPECT_EQ(tokens, std::vector{1.5f});
    // The bundle drops fractions, so 4.75 coins count as 4 gold and 1.5 tokens as 1. An offer
    // found on the way adds its rubies directly.
    EXPECT_EQ(std::tuple(Run().m_GameReward->gold, Run().m_GameReward->season_event_token, Run().m_GameReward->ruby),
              std::tuple(4, 1, 2));
}

TEST_F(RunStateResetTest, TheHerosGoldBonusAddsToEveryCoinAndNeverTakesAway) {
    Run().InitRoom(true);
    HeroController& hero = PutHeroInPlay();
    // A negative bonus is treated as none, so 10 coins stay 10 where a plain sum would give 5.
    hero.m_HeroDataCurrent->m_Stat_BonusGold = -0.5f;
    Run().CollectCoin(10);
    EXPECT_EQ(Run().m_CoinCollected, 10);
    hero.m_HeroDataCurrent->m_Stat_BonusGold = 0.15f;
    hero.m_HeroDataCurrent->m_Stat_BonusGoldEquipment = 0.1f;
    Run().CollectCoin(10);
    // The two bonuses are summed before they are applied: 10 x (1 + 0.15 + 0.1) = 12.5, on top of
    // the earlier 10. The bundle keeps 22 of the 22.5.
    EXPECT_FLOAT_EQ(Run().m_CoinCollected, 22.5f);
    EXPECT_EQ(Run().m_GameReward->gold, 22);
}

TEST_F(RunStateResetTest, TheHerosExperienceBonusAddsAndNeverTakesAway) {
    Run().InitRoom(true);
    HeroController& hero = PutHeroInPlay();
    hero.m_HeroDataCurrent->m_Stat_BonusEXP = -1;
    Run().CollectInGameEXP(3);
    hero.m_HeroDataCurrent->m_Stat_BonusEXP = 0.5f;
    Run().CollectInGameEXP(2);
    // The bonus of -1 is ignored and leaves 3 as it is, then 2 x 1.5 adds another 3.
    EXPECT_EQ(Run().m_InGameEXP, 6);
    hero.m_HeroDataCurrent->m_Stat_EnemyBulletSpeed = 0.8f;
    EXPECT_EQ(GameDataManager::CalcEnemyBulletSpeed(), 0.8f);
}

TEST_F(RunStateResetTest, AnEventRunStrengthensOnlyHeroesOfTheElementItsEnemiesFear) {
    DBEvent event;
    event.data = ShareCopy(DBEVentData{.enemy_v = 2, .v_effect = 0.3});
    Run().m_CurHero = ShareCopy(HeroModel{});
    for (const auto [element, bonus] : {std::pair(1, 0.0f), std::pair(2, 0.3f)}) {
        // Cleared on each pass so that the value checked below comes from this call of
        // SetupEventMode. Only the hero whose element equals enemy_v, 2, gets the 0.3.
        Run().m_EventAttackBonus = 0;
        Run().m_CurHero->m_ElementType = element;
        Run().SetupEventMode(event, EventDifficult::Hard);
        EXPECT_EQ(std::tuple(Run().m_GameMode, Run().m_EventDifficult, Run().m_EventAttackBonus),
                  std::tuple(GameMode::Event, EventDifficult::Hard, bonus));
    }
}

TEST_F(RunStateResetTest, EachModeHasItsOwnReviveLimit) {
    // Two limits that differ from each other and from 1 show which modes read the configuration;
    // Quarrow and Endless allow one revive whatever it says.
    GameConfigManager::getInstance().CF_SAVE_ME_STORYMODE_MAX = 2;
    GameConfigManager::getInstance().CF_SAVE_ME_CHALLENGE_MAX = 3;
    for (const auto [mode, limit] : {std::pair(GameMode::StoryMode, 2), std::pair(GameMode::Challenge, 3),
                                     std::pair(GameMode::Quarrow, 1), std::pair(GameMode::Endless, 1)}) {
        Run().m_GameMode = mode;
        EXPECT_EQ(Run().GetMaxReviveCount(), limit) << EnumName(mode);
    }
}

}  // namespace
