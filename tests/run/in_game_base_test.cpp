/*
 * Drives the scene that the run modes build on, from the start of the mission to its win or loss.
 * It covers saving, enemy counts, bombs, relocation, drops, random draws, rewards, revives and
 * speed. The run's data and the manager are shared objects, so the tests set the mode, the chapter
 * and the bag before calling the scene and read the results back from them. One rule runs through
 * many tests: once a run has ended, a further end or revive changes nothing and no drop but gold
 * appears.
 */
#include "run/scene/in_game_base.h"
#include "run/popups/popup_speed_up.h"

#include "combat/hud/blood_bar.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/loot/gacha_rate.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "run/drops/item_drop_controller.h"
#include "run/run_scene_fixture.h"

namespace {

using InGameBaseTest = RunSceneTest;

TEST_F(InGameBaseTest, TheMissionStartsOnceAndOpensTheSpawning) {
    MakeHero();
    RunFrames();
    EXPECT_FALSE(Manager().CAN_SPAWN_ENEMY) << "not before the mission starts";
    int starts = 0;
    MessageBus::AddReceiver(&*m_Scene, NotificationKey::OnMissionStart, [&] { ++starts; });
    // Raised to 2 so that the check below can see the start of the mission put it back to 1.
    Manager().GAME_SPEED = 2;
    m_Scene->StartMission();
    m_Scene->StartMission();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Manager().CAN_SPAWN_ENEMY);
    EXPECT_EQ(Manager().GAME_SPEED, 1);
    EXPECT_TRUE(m_Scene->m_Hero->m_CanControl);
    RunSeconds(1);
    EXPECT_NEAR(m_Scene->GetTimer(), 1, 0.02f);
}

TEST_F(InGameBaseTest, TheRunIsSavedWhenTheAppLeavesOnlyWhileItIsPlayed) {
    MakeHero();
    Run().m_CurWorld = 2;
    m_Scene->OnApplicationPause(true);
    EXPECT_FALSE(GameDataManager::IsSavedMission()) << "before the mission";

    StartStoryRun(2);
    // A value halfway between two whole numbers: it is saved as 42, where 43.5 would be saved as
    // 44.
    m_Scene->SetTimer(42.5f);
    m_Scene->OnApplicationPause(true);
    EXPECT_TRUE(m_Scene->isPaused);
    ASSERT_TRUE(GameDataManager::IsSavedMission());
    EXPECT_EQ(Run().m_TimePlayed, 42) << "halves go to even";
    m_Scene->OnApplicationPause(false);
    EXPECT_FALSE(m_Scene->isPaused);

    // The loss also removes the save made above, so a run that is over cannot be taken up again.
    m_Scene->DoMissionFail();
    EXPECT_FALSE(GameDataManager::IsSavedMission());
    m_Scene->OnApplicationQuit();
    EXPECT_FALSE(GameDataManager::IsSavedMission()) << "after the end";
}

TEST_F(InGameBaseTest, TheLoadedHeroLeadsThePartyAndItsDeathLosesTheRun) {
    StartStoryRun(3);
    // The bag must hold something: this chapter has no rewards of its own here, and a loss with
    // nothing to hand over is not recorded.
    Run().m_GameReward->gold = 1;
    m_Scene->LoadHero();
    ASSERT_TRUE(m_Scene->m_Hero);
    HeroController& hero = *m_Scene->m_Hero;
    EXPECT_EQ(Manager().m_Hero.Get(), &hero);
    EXPECT_EQ(Manager().m_ListHeroParty, std::vector{Ref<HeroController>(hero)});
    EXPECT_TRUE(hero.IS_INGAME);
    hero.StartControl(true);
    hero.DoDie();
    RunSeconds(2.1f);
    EXPECT_TRUE(m_Scene->IS_ENDED_GAME);
    EXPECT_EQ(Story(3).m_LoseCount, 1);
}

TEST_F(InGameBaseTest, ABossRaidStartsTheHeroBelowTheMiddle) {
    struct Case {
        GameMode mode;
        MapExpandType map;
        Vec2 start;
    };
    m_Scene->m_HeroStartPos = Node::Create("Start", nullptr);
    // On a square map a boss raid ignores the start node and uses (0, -10). On a vertical one it
    // keeps the node's x of 1 and changes only the height. Story mode uses the node's place as it
    // stands.
    for (const Case& c : {Case{GameMode::BossRaid, MapExpandType::Square, {0, -10}},
                          Case{GameMode::BossRaid, MapExpandType::OnlyVertical, {1, 2.94f}},
                          Case{GameMode::StoryMode, MapExpandType::Square, {1, 5}}}) {
        Run().m_GameMode = c.mode;
        MakeMap(c.map, true, true);
        m_Scene->m_HeroStartPos->SetPosition({1, 5});
        m_Scene->LoadHero();
        ASSERT_TRUE(m_Scene->m_Hero);
        EXPECT_NEAR(Distance(m_Scene->m_Hero->Position(), c.start), 0, 1e-4f) << EnumName(c.mode);
        // Removed so that the next case loads its hero onto an empty field.
        m_Scene->m_Hero->GetNode().Destroy();
    }
}

TEST_F(InGameBaseTest, EquipmentBoughtInARunGoesIntoItsSlot) {
    // The message carries a list of items under the key "equipment". The slot is not named in it:
    // the scene works it out from the item's code.
    const auto buy = [](std::string uid, std::string item) {
        MessageBus::Post(NotificationKey::OnPurchaseEquipsIngame, {},
                         {{"equipment", std::vector{DBPlayerEquipmentItem{.uid = uid, .e_name_code = item}}}});
    };
    buy("u1", "Mail");
    buy("u2", "Unknown");
    // Text where a list is expected, and the unknown item before it, must be passed over without
    // an error and without touching a slot.
    MessageBus::Post(NotificationKey::OnPurchaseEquipsIngame, {}, {{"equipment", std::string("nothing")}});
    ASSERT_TRUE(DBHelper::GetPlayerEquipment());
    EXPECT_EQ(DBHelper::GetPlayerEquipment()->armor, "u1");
    buy("u3", "Clogs");
    EXPECT_EQ(DBHelper::GetPlayerEquipment()->boots, "u3");
    EXPECT_EQ(DBHelper::GetPlayerEquipment()->armor, "u1");
}

TEST_F(InGameBaseTest, EnemiesAreCountedFromTheEventHubByRank) {
    MakeHero();
    std::vector<EnemyRank> told;
    // The list grows by one with each kill before it is compared with the total, so a counter
    // raised after the listeners were told would lag by one.
    m_Scene->OnKillEnemy.Add(&*m_Scene, [&](EnemyController& enemy) {
        told.push_back(enemy.m_ZombieData->m_EnemyRank);
        // Told after the counters grow.
        EXPECT_EQ(Run().m_KilledEnemiesTotal, static_cast<int>(told.size()));
    });
    EnemyController& mob = MakeEnemy(EnemyRank::Mob);
    EnemyController& elite = MakeEnemy(EnemyRank::Elite);
    EnemyController& boss = MakeEnemy(EnemyRank::Boss);
    MakeEnemy(EnemyRank::Mob);
    // The enemies join the scene's list through the event of their creation; the test never adds
    // them itself.
    EXPECT_EQ(m_Scene->m_ListEnemies.size(), 4);

    mob.ForceDie();
    elite.ForceDie();
    boss.ForceDie();
    EXPECT_EQ(m_Scene->m_ListEnemies.size(), 1);
    EXPECT_EQ(std::tuple(Run().m_KilledEnemiesTotal, Run().m_KilledMobTotal, Run().m_KilledEliteTotal,
                         Run().m_KilledBossTotal),
              std::tuple(3, 1, 1, 1));
    EXPECT_EQ(told, (std::vector{EnemyRank::Mob, EnemyRank::Elite, EnemyRank::Boss}));

    // A scene that has gone hears nothing more.
    m_Scene->GetNode().Destroy();
    RunFrames();
    MakeEnemy(EnemyRank::Mob).ForceDie();
    EXPECT_EQ(Run().m_KilledEnemiesTotal, 3);
}

TEST_F(InGameBaseTest, ABombKillsMobsInViewAndWoundsTheStrong) {
    MakeHero();
    // The view is 10 by 10 around the camera, which puts the mob at (2, 2) inside and the one at x
    // = 20 outside.
    m_Camera->m_WidthToView = 10;
    m_Camera->m_HeightToView = 10;
    EnemyController& inside = MakeEnemy(EnemyRank::Mob, {2, 2});
    EnemyController& outside = MakeEnemy(EnemyRank::Mob, {20, 0});
    EnemyController& sturdy = MakeEnemy(EnemyRank::Mob, {1, 1});
    sturdy.m_ZombieData->m_CanBeDamagedByBomb = false;
    // Out of view at x = 30, yet the bomb wounds it: the view matters only for mobs. The elite and
    // the boss each lose a tenth, 50 of 500 and 100 of 1000.
    EnemyController& elite = MakeEnemy(EnemyRank::Elite, {30, 0}, 500);
    EnemyController& boss = MakeEnemy(EnemyRank::Boss, {0, 0}, 1000);

    m_Scene->UseBomb();
    EXPECT_FALSE(inside.IS_ALIVE);
    EXPECT_TRUE(outside.IS_ALIVE);
    EXPECT_TRUE(sturdy.IS_ALIVE);
    EXPECT_EQ(elite.m_HP, 450);
    EXPECT_EQ(boss.m_HP, 900);

    // The bomb of a revive spares bosses.
    m_Scene->UseBombWhenRevive();
    // The second bomb takes 50 again. The share goes by the full 500 and not by the 450 left,
    // which would have cost 45.
    EXPECT_EQ(elite.m_HP, 400);
    EXPECT_EQ(boss.m_HP, 900);

    // A boss wave clears every mob that bombs can hurt, in view or not, and leaves the bosses.
    m_Scene->ForceKillAllMob();
    EXPECT_FALSE(outside.IS_ALIVE);
    EXPECT_TRUE(sturdy.IS_ALIVE);
    EXPECT_FALSE(elite.IS_ALIVE);
    EXPECT_TRUE(boss.IS_ALIVE);

    // This one spares nobody: the mob that bombs cannot hurt and the boss die too.
    m_Scene->ForceKillAllZombies();
    EXPECT_FALSE(sturdy.IS_ALIVE);
    EXPECT_FALSE(boss.IS_ALIVE);
    EXPECT_TRUE(m_Scene->m_ListEnemies.empty());
}

TEST_F(InGameBaseTest, EnemiesAreRelocatedByTheMapsExpansion) {
    HeroController& hero = MakeHero({3, 50});
    Run().m_CameraRatioScale = 2;
    EnemyController& enemy = MakeEnemy(EnemyRank::Mob);
    // The distance is the spawn radius times the camera's ratio, 5 * 2 = 10, measured from the
    // hero.
    enemy.m_ZombieData->m_SpawnRadius = 5;

    EXPECT_TRUE(m_Scene->CheckAllowRelocate()) << "without a map the field is open";
    MakeMap(MapExpandType::Infinity, false, false);
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(Distance(m_Scene->RelocateEnemy(enemy), hero.Position()), 10, 1e-3f);

    MakeMap(MapExpandType::OnlyVertical, true, false);
    bool above = false, below = false;
    // On a map that runs only up and down, the place is 10 above or below the hero's height of 50,
    // at some x between the walls. The side is drawn at random, and fifty draws make it all but
    // sure that both turn up.
    for (int i = 0; i < 50; ++i) {
        const Vec2 place = m_Scene->RelocateEnemy(enemy);
        EXPECT_GT(place.x, -8);
        EXPECT_LT(place.x, 8);
        EXPECT_TRUE(place.y == 60 || place.y == 40) << place.y;
        (place.y > 50 ? above : below) = true;
    }
    EXPECT_TRUE(above && below);
    // Outside the bounds the place lies on a circle again, but around x = 0 and not around the
    // hero's x of 3. Only the height is still the hero's.
    enemy.m_ZombieData->m_SpawnOutsideBound = true;
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(Distance(m_Scene->RelocateEnemy(enemy), Vec2(0, 50)), 10, 1e-3f);

    MakeMap(MapExpandType::Square, true, true);
    EXPECT_FALSE(m_Scene->CheckAllowRelocate());
    // On a closed map the answer is the origin, which is also a real place, so CheckAllowRelocate
    // is what tells whether it means anything.
    EXPECT_EQ(m_Scene->RelocateEnemy(enemy), Vec2(0, 0));
}

TEST_F(InGameBaseTest, DropsStayInsideTheWallsOfTheAxesThatTheMapLimits) {
    EXPECT_EQ(m_Scene->NormalizePosDrop({13, 30}), Vec2(13, 30));
    MakeMap(MapExpandType::OnlyVertical, true, false);
    // Only x is limited here: 13 is cut to 7.9, just inside the wall, while the height of 30
    // passes unchanged.
    EXPECT_EQ(m_Scene->NormalizePosDrop({13, 30}), Vec2(7.9f, 30));
    EXPECT_EQ(m_Scene->NormalizePosDrop({-9, -30}), Vec2(-7.9f, -30));
    MakeMap(MapExpandType::Square, true, true);
    EXPECT_EQ(m_Scene->NormalizePosDrop({13, 30}), Vec2(7.9f, 19.9f));
    // The kind of map wins over the limits: both axes are marked as limited, yet an endless map
    // cuts nothing.
    MakeMap(MapExpandType::Infinity, true, true);
    EXPECT_EQ(m_Scene->NormalizePosDrop({13, 30}), Vec2(13, 30));
}

TEST_F(InGameBaseTest, LootBoxAndTrapDrawsWalkTheirRates) {
    // The box's rates are cumulative thresholds out of 100; the first row that reaches the draw gives the item.
    const std::vector<GachaRate<BoxItem>> box = {{.rate = 50, .rewards = {BoxItem::Bomb}},
                                                 {.rate = 100, .rewards = {BoxItem::Gold}}};
    Run().m_ListPossibleItems.clear();
    std::map<BoxItem, int> boxes;
    for (int i = 0; i < 400; ++i) ++boxes[m_Scene->GetBoxItem(box, BoxItem::None)];
    // With 400 draws at nearly even odds the usual spread is about 10, so 40 either way leaves
    // room for chance.
    EXPECT_NEAR(boxes[BoxItem::Bomb], 196, 40);
    EXPECT_NEAR(boxes[BoxItem::Gold], 196, 40);
    // The draw runs to 101, so about one in a hundred passes every row.
    EXPECT_LT(boxes[BoxItem::None], 16);
    // Past the last row the run's own list of possible items answers, and the default when that is empty.
    const std::vector<GachaRate<BoxItem>> low = {{.rate = 0.5f, .rewards = {BoxItem::Bomb}}};
    // The only row ends at 0.5, so the draw falls past it and the fallbacks answer in turn.
    Run().m_ListPossibleItems = {BoxItem::Ruby};
    EXPECT_EQ(m_Scene->GetBoxItem(low, BoxItem::Magnet), BoxItem::Ruby);
    Run().m_ListPossibleItems.clear();
    EXPECT_EQ(m_Scene->GetBoxItem(low, BoxItem::Magnet), BoxItem::Magnet);

    // Every trap row that reaches the draw draws, and the last one wins.
    const std::vector<GachaRate<TrapType>> traps = {{.rate = 0.3f, .rewards = {TrapType::SpikeTrap}},
                                                    {.rate = 1, .rewards = {TrapType::HandcuffTrap}}};
    // Trap rates run to 1, not to 100. A draw of 0.2 reaches both rows and the second replaces the
    // first; a draw of 0.7 reaches the second alone. Either way the spike trap never comes out of
    // this table.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(InGameBase::GetTrapItem(traps), TrapType::HandcuffTrap);
    EXPECT_EQ(InGameBase::GetTrapItem({}), TrapType::None);
    EXPECT_EQ(InGameBase::GetTrapItem({{.rate = 1, .rewards = {TrapType::None}}}), TrapType::None);
}

TEST_F(InGameBaseTest, ABossWaveRoundsTheRunTimeToItsMinute) {
    struct Case {
        float time;
        GameMode mode;
        float rounded;
    };
    // The rounding goes to the nearest minute, up or down: 59.2 becomes 60 and 125.3 becomes 120.
    // Endless and boss raid runs keep their time.
    for (const Case c : {Case{59.2f, GameMode::StoryMode, 60}, Case{125.3f, GameMode::StoryMode, 120},
                         Case{125.3f, GameMode::Endless, 125.3f}, Case{125.7f, GameMode::BossRaid, 125.7f}}) {
        Run().m_GameMode = c.mode;
        m_Scene->SetTimer(c.time);
        m_Scene->ToFightBossMode();
        EXPECT_FLOAT_EQ(m_Scene->GetTimer(), c.rounded) << c.time;
    }
    EXPECT_TRUE(m_Scene->m_IsFightingBoss);
    // A negative time is refused, so the clock keeps the 125.7 of the last case.
    m_Scene->SetTimer(-1);
    EXPECT_FLOAT_EQ(m_Scene->GetTimer(), 125.7f);
}

TEST_F(InGameBaseTest, ARunIsGrantedOnceHoweverItEnds) {
    AddRows<DBWorldConfig>(R"({"id": 2, "index": 2, "type": "story",
        "rewards": [{"item_type": "gold", "amount": 100}, {"item_type": "exp", "amount": 40}]})");
    MakeHero();
    StartStoryRun(2);
    // Taken before the run ends, since the checks below compare gains and not totals.
    const int64_t gold = Game()->gold;

    ASSERT_TRUE(m_Scene->DoRoomComplete(0));
    EXPECT_FALSE(m_Scene->DoRoomComplete(0));
    EXPECT_FALSE(Manager().CAN_SPAWN_ENEMY);
    m_Scene->DoMissionFail();  // the hero falls just after the last boss
    // The grant is checked only after a few frames, which would also give the late loss time to
    // record itself.
    RunFrames(3);
    EXPECT_EQ(std::tuple(Story(2).m_WinCount, Story(2).m_LoseCount), std::tuple(1, 0));
    EXPECT_EQ(Game()->gold, gold + 100);
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
    EXPECT_TRUE(Manager().WAIT_SHOW_MISSION_COMPLETE);

    // A loss pays what an uncleared chapter pays, once.
    m_Scene->GetNode().Destroy();
    RunFrames();
    // Whether a run has ended is kept by the scene, so a second run needs a new one. The wins, the
    // losses and the gold stay with the player and carry over.
    m_Scene = Node::Create("Run").Add<InGameBase>();
    StartStoryRun(2);
    const Shared<OfferData> reward = m_Scene->GetLevelReward(false, 2);
    // A loss pays half of this chapter's rewards: 50 of 100 gold and 20 of 40 experience. Asking
    // for the reward does not grant it, as the gold at the end has grown by 150 and not by 200.
    EXPECT_EQ(std::tuple(reward->gold, reward->exp, reward->hero_material), std::tuple(50, 20, 0));
    m_Scene->DoMissionFail();
    m_Scene->DoMissionFail();
    EXPECT_FALSE(m_Scene->DoRoomComplete(0));
    RunFrames(3);
    EXPECT_EQ(std::tuple(Story(2).m_WinCount, Story(2).m_LoseCount), std::tuple(1, 1));
    EXPECT_EQ(Game()->gold, gold + 150);
}

TEST_F(InGameBaseTest, ModesWithoutRewardsHandTheRulesNothing) {
    MakeHero();
    for (const GameMode mode : {GameMode::Challenge, GameMode::TrialMode}) {
        Run().m_GameMode = mode;
        // Gold in the bag shows that the empty answer comes from the mode and not from having
        // nothing to give.
        Run().m_GameReward->gold = 30;
        EXPECT_EQ(m_Scene->GetLevelReward(true, 2)->CountItems(), 0) << EnumName(mode);
    }
    // A story world without rewards and an empty bag makes no call at all, so records nothing.
    StartStoryRun(3);
    Run().m_GameReward = MakeShared<OfferData>();
    m_Scene->DoMissionFail();
    EXPECT_EQ(Story(3).m_LoseCount, 0);
}

TEST_F(InGameBaseTest, FreeRevivesComeFirstAtTheirOwnHitPoints) {
    HeroController& hero = MakeHero();
    hero.m_HeroData->m_AutoRevive50 = true;
    hero.m_HeroData->m_FreeRevive = 1;
    // The automatic revive and the counted one add up, 1 + 1 = 2.
    EXPECT_EQ(InGameBase::FreeRevives(*hero.m_HeroData), 2);
    StartStoryRun(2);

    hero.DoDie();
    // The argument is the wait in seconds before the revive: 2 here, so it is done at 2.1 s, and 0
    // further down, where a few frames are enough.
    m_Scene->ShowSaveMe(2);
    EXPECT_TRUE(m_Scene->IS_WAIT_REVIVE);
    RunSeconds(2.1f);
    EXPECT_FALSE(m_Scene->IS_WAIT_REVIVE);
    EXPECT_EQ(hero.m_HeroDataCurrent->m_HP, 50) << "the first at half";
    EXPECT_EQ(std::tuple(Run().m_CountSaveMe, Run().m_ReviveCount), std::tuple(1, 1));

    hero.DoDie();
    m_Scene->ShowSaveMe(0);
    RunFrames(2);
    EXPECT_EQ(hero.m_HeroDataCurrent->m_HP, 100) << "the next at the configured share";
    EXPECT_EQ(Run().m_CountSaveMe, 2);
    EXPECT_FALSE(m_Scene->IS_ENDED_GAME);

    // Once the run has ended a death changes nothing.
    m_Scene->DoMissionFail();
    // Both free revives are spent and the run is over, so the count has to stay at 2.
    hero.DoDie();
    m_Scene->ShowSaveMe(0);
    RunSeconds(3);
    EXPECT_EQ(Run().m_CountSaveMe, 2);
}

// The fatal hit empties the hero's bar, which then folds away; the revive brings it back with the new hit points.
TEST_F(InGameBaseTest, ARevivedHeroShowsItsHitPointsAgain) {
    HeroController& hero = MakeHero();
    hero.m_BloodBar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate({.parent = &hero.GetNode()});
    StartStoryRun(2);
    RunFrames(1);
    // The shown scale is measured and not assumed, so the later check holds whatever size the
    // hero's bar has.
    const Vec2 shown = hero.m_BloodBar->GetNode().LocalScale();
    hero.DoHitted(1000, false);
    ASSERT_FALSE(hero.IS_ALIVE);
    RunSeconds(0.3f);
    ASSERT_EQ(hero.m_BloodBar->GetNode().LocalScale(), Vec2(0, 0)) << "an empty bar folds away";

    m_Scene->OnSaveMeSuccess(false);
    // Longer than the tenth of a second a fold takes, so a fold still pending from the death would
    // show up here.
    RunSeconds(0.3f);
    EXPECT_EQ(hero.m_BloodBar->GetNode().LocalScale(), shown);
    EXPECT_FLOAT_EQ(hero.m_BloodBar->m_Value, 1);
}

// A fall that kills must not leave the hero over the hole: revived there, it would drop in again at once, fall after
// fall, until the run was lost.
TEST_F(InGameBaseTest, AHeroRevivedAfterAFatalFallStandsWhereTheFallWouldHaveBroughtItBack) {
    StartStoryRun(3);
    m_Scene->LoadHero();
    ASSERT_TRUE(m_Scene->m_Hero);
    HeroController& hero = *m_Scene->m_Hero;
    hero.StartControl(true);
    hero.SetPosition({-3, 0});
    hero.m_RespawnPos = {-3, 0};  // clear of the drop
    Prefab<>::Load("LevelDesign/MapObjects/Chasm").Instantiate({.position = Vec2{0, 0}});
    RunFrames(2);
    // With 1000 as the most, a fall costs 250, which is more than the 200 left.
    hero.m_HeroData->m_HP = 1000;
    hero.m_HeroDataCurrent->m_HP = 200;  // less than the quarter that a fall costs
    hero.SetPosition({0, -0.2f});
    ASSERT_TRUE(RunUntil([&] { return !hero.IS_ALIVE; }, 0.3f)) << "the fall kills";

    m_Scene->OnSaveMeSuccess(false);
    RunFrames(2);
    // Kept for comparison, since another fall in the next 2 s would lower it.
    const float revived = hero.m_HeroDataCurrent->m_HP;
    ASSERT_GT(revived, 0);
    RunSeconds(2);
    EXPECT_TRUE(hero.IS_ALIVE);
    EXPECT_FALSE(hero.m_WaitRespawn) << "no second fall";
    EXPECT_EQ(hero.m_HeroDataCurrent->m_HP, revived);
    EXPECT_EQ(hero.Position(), (Vec2{-3, 0}));
}

TEST_F(InGameBaseTest, TheFirstReviveAloneBoostsAttackAndRaisesTheMostHitPoints) {
    HeroController& hero = MakeHero();
    hero.m_HeroData->m_AutoReviveFullATK = true;
    hero.m_HeroData->m_Revive20 = true;
    // The raise is a fifth of the original 50, so the most goes from 100 to 110. The second revive
    // must leave it at 110 and not make it 120.
    hero.m_OriginalHP = 50;
    StartStoryRun(2);
    for (int revive = 1; revive <= 2; ++revive) {
        // Emptied by hand in place of a death, so that each pass shows the revive filling the hero
        // up to the new most.
        hero.m_HeroDataCurrent->m_HP = 0;
        m_Scene->OnSaveMeSuccess(false);
        EXPECT_EQ(hero.m_HeroData->m_HP, 110) << revive;
        EXPECT_EQ(hero.m_HeroDataCurrent->m_HP, 110) << revive;
        // The boost is set and not added up: it is still 0.15 after the second revive, not 0.3.
        EXPECT_FLOAT_EQ(hero.m_HeroDataCurrent->m_ATKBoostOnRevive, 0.15f) << revive;
    }
}

TEST_F(InGameBaseTest, ARespawnedHeroWaitsOneSecondBeforeTheRunMovesOn) {
    MakeHero();
    StartStoryRun(2);
    MessageBus::Post(NotificationKey::OnHeroRespawn);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(m_Scene->m_TimerResume, 1);
    // The wait has to count down while the run is paused, or it would never end the pause. The two
    // looks, at 0.9 and 1.1 s, stand on either side of the full second.
    RunSeconds(0.9f);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    RunSeconds(0.2f);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

TEST_F(InGameBaseTest, DoubleSpeedNeedsTheUnlimitedSpeedUpOrAnAdvertOfThisRun) {
    StartStoryRun(2);
    m_Scene->OnClickSpeedUp();
    EXPECT_TRUE(InGameManager::IS_PAUSE) << "the offer waits";
    // Turning the offer down lifts the pause and leaves the speed at 1.
    PopupSpeedUp::getInstance().OnSpeedUpSkip();
    RunSeconds(0.1f);
    EXPECT_EQ(std::tuple(m_Scene->IS_X2_SPEED, Time::Scale(), InGameManager::IS_PAUSE), std::tuple(false, 1.0f, false));
    // With the advert marked as watched, the button switches the speed at once, on with one click
    // and off with the next, and no offer comes between.
    Run().m_SpeedUpAdWatched = true;
    m_Scene->OnClickSpeedUp();
    EXPECT_EQ(std::tuple(m_Scene->IS_X2_SPEED, Time::Scale()), std::tuple(true, 2.0f));
    m_Scene->OnClickSpeedUp();
    EXPECT_EQ(std::tuple(m_Scene->IS_X2_SPEED, Time::Scale()), std::tuple(false, 1.0f));
}

TEST_F(InGameBaseTest, ADeathWithoutARevivesLosesTheRunAfterTwoSeconds) {
    HeroController& hero = MakeHero();
    StartStoryRun(3);
    Run().m_GameReward->gold = 5;
    hero.DoDie();
    m_Scene->OnHeroDie();
    // The looks at 1.9 and 2.1 s stand on either side of the two seconds that the scene waits
    // before it counts the loss.
    RunSeconds(1.9f);
    EXPECT_FALSE(m_Scene->IS_ENDED_GAME);
    RunSeconds(0.2f);
    EXPECT_TRUE(m_Scene->IS_ENDED_GAME);
    EXPECT_EQ(Story(3).m_LoseCount, 1);
}

}  // namespace

namespace {

TEST_F(InGameBaseTest, GoldStillDropsOnceTheRunHasEndedAndNothingElseDoes) {
    // Each kind gets a bare template under its own path, holding only a drop of that type. They
    // are registered before LoadPrefabs, which could not find them otherwise.
    for (const auto& [kind, type] : {std::pair{"EXP", ItemDropType::Exp},
                                     {"Gold", ItemDropType::Gold},
                                     {"Ruby", ItemDropType::Ruby},
                                     {"GoldChest", ItemDropType::GoldChest},
                                     {"Magnet", ItemDropType::Magnet}}) {
        Templates::Register(fmt::format("Prefabs/Gameplay/DropItem/ItemDrop_{}", kind),
                            [type](Node& root) { root.Add<ItemDropController>().m_ItemDropType = type; });
    }
    m_Scene->LoadPrefabs();
    const auto drop = [](RewardType type) { return DropItemData{.type = type, .count = 1, .value = 3}; };
    m_Scene->SpawnEXPDrop(EXPItem::Blue, drop(RewardType::exp), {1, 2}, 1);
    m_Scene->SpawnEXPDrop(EXPItem::Blue, drop(RewardType::gold), {1, 2}, 1);  // the wrong kind of data
    m_Scene->SpawnRubyDrop(RubyDropType::None, drop(RewardType::ruby), {1, 2}, 1);
    m_Scene->SpawnItemDrop(drop(RewardType::gold_chest), {3, 4}, 1);
    // Two of the four calls leave a drop. The experience spawn refuses gold data, and a ruby drop
    // of type None produces nothing.
    ASSERT_EQ(m_Scene->m_ListItemDrops.size(), 2);
    EXPECT_EQ(m_Scene->m_ListItemDrops[0]->m_EXPType, EXPItem::Blue);
    EXPECT_EQ(m_Scene->m_ListItemDrops[0]->Position(), Vec2(1, 2));
    EXPECT_EQ(m_Scene->m_ListItemDrops[1]->m_RewardData.type, RewardType::gold_chest);
    EXPECT_EQ(m_Scene->m_ListItemDrops[1]->m_ItemDropType, ItemDropType::GoldChest);

    m_Scene->DoMissionFail();
    m_Scene->SpawnEXPDrop(EXPItem::Green, drop(RewardType::exp), {0, 0}, 1);
    m_Scene->SpawnRubyDrop(RubyDropType::Ruby, drop(RewardType::ruby), {0, 0}, 1);
    m_Scene->SpawnGoldDrop(GoldDropType::Gold2, drop(RewardType::gold), {0, 0}, 1);
    // Of the three calls after the loss only the gold adds to the list, as its third entry. The
    // two earlier drops stay where they were.
    ASSERT_EQ(m_Scene->m_ListItemDrops.size(), 3);
    EXPECT_EQ(m_Scene->m_ListItemDrops[2]->m_GoldType, GoldDropType::Gold2);

    // A gold magnet pulls in the experience and the gold, and leaves the chest.
    MakeHero();
    // The magnet marks the drops within the call itself, even though the run has already ended.
    m_Scene->UseGoldMagnet();
    EXPECT_TRUE(m_Scene->m_ListItemDrops[0]->m_IsMagnetEffect);
    EXPECT_FALSE(m_Scene->m_ListItemDrops[1]->m_IsMagnetEffect);
    EXPECT_TRUE(m_Scene->m_ListItemDrops[2]->m_IsMagnetEffect);
}

}  // namespace
