/*
 * Opens the endless mode on a profile that owns three heroes and follows a run from its objective
 * to its end, through falls, revives, floor changes, rewards and boss drops. The profile and the
 * run's mode are written before the scene loads, because the party on the field comes from the
 * deployed names. Most tests then go through Play, which loads the scene and waits for the
 * mission, while those that need the earlier state stop at Open. The run, the manager and its
 * flags are shared by the whole process, so each test sets them up afresh and lowers the flags
 * afterwards.
 */
#include <gtest/gtest.h>

#include "combat/hero/hero_controller.h"
#include "combat/input/btn_hero_in_game.h"
#include "combat/input/hero_team_controller.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_config_manager.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/core/random.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/scenes/scene_config.h"
#include "platform/translations.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/hud/blessing_button.h"
#include "run/hud/main_game_ui.h"
#include "run/modes/endless/mission_endless_controller.h"
#include "run/modes/endless/scene_endless_mode.h"
#include "run/popups/popup_mission_objective.h"
#include "run/popups/popup_revive.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"

namespace {

// The endless scene as the game opens it, on the shipped tables, with a party of the Knight, the Witch and the Ninja.
class EndlessSceneTest : public ShippedDataTest {
protected:
    EndlessSceneTest() {
        CreatePlayer();
        Random::Seed(7);
        UserData::SaveIsFinishTut(true);
        // The heroes are saved before the party is deployed, since a deployed name that the player
        // does not own abandons the run. Each uid is the name with a suffix, as in "Knight-1".
        for (const char* name : {"Knight", "Witch", "Ninja"}) {
            auto hero = MakeShared<DBPlayerHero>();
            hero->uid = std::string(name) + "-1";
            hero->hero_name_code = name;
            hero->level = hero->evolve = 1;
            DBHelper::SavePlayerHero(hero);
        }
        Deploy({"Knight", "Witch", "Ninja"});
        GameDataManager& run = Run();
        // The clear comes first, so that it cannot undo the mode and the play type set after it.
        run.ClearMissionData();
        run.m_GameMode = GameMode::Endless;
        run.m_GameplayType = PlayType::Standard;
    }

    // These flags are static and outlive the scene: a test that ends in a pause or a transition
    // would hand that state to the next one.
    ~EndlessSceneTest() override {
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
        InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
    }

    // The order of the names counts: the first takes the field, and a fall passes control to the
    // next one standing.
    static void Deploy(std::vector<std::string> party) {
        DBHelper::Progress().endless_hero_deployed = std::move(party);
        DBHelper::SaveGameData(DBHelper::GetGameData());
    }
    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static InGameManager& Manager() { return InGameManager::getInstance(); }

    SceneEndlessMode& Open() {
        Scenes::Load(SceneConfig::SCENE_ENDLESS);
        RunFrames(2);
        SceneEndlessMode* scene = SceneEndlessMode::GetInstance();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    // Open, and past the objective into the first floor.
    SceneEndlessMode& Play() {
        SceneEndlessMode& scene = Open();
        // Nothing dismisses the objective here; it runs out by itself, and the wait carries the
        // scene to its start.
        EXPECT_TRUE(RunUntil([&scene] { return scene.MISSION_STARTED; }, 8));
        return scene;
    }

    // Fallen heroes keep their place in the list, so an index means the same hero for the whole
    // run. An index past the party throws instead of reading beyond the end.
    static HeroController& Member(int index) { return *Manager().m_ListHeroParty.at(index); }

    // Matches the button by the hero it holds and not by its position, so the order of the bar
    // does not matter. Empty slots are passed over, and a hero without a button throws, which
    // fails the test.
    static BtnHeroInGame& ButtonOf(const SceneEndlessMode& scene, const HeroController& hero) {
        for (const Ref<BtnHeroInGame>& button : scene.m_HeroTeam->m_ListBtnHero) {
            if (button && button->hero.Get() == &hero) return *button;
        }
        throw std::runtime_error("no button");
    }
};

TEST_F(EndlessSceneTest, ANewRunShowsTheObjectiveThenPlaysTheFirstFloorWithTheWholeParty) {
    SceneEndlessMode& scene = Open();
    EXPECT_FALSE(scene.MISSION_STARTED) << "the objective comes first";
    ASSERT_EQ(Manager().m_ListHeroParty.size(), 3u);
    EXPECT_EQ(Manager().m_Hero.Get(), &Member(0));
    EXPECT_EQ(scene.m_Hero.Get(), &Member(0));
    EXPECT_FALSE(Member(1).IsActive()) << "the others wait off the field";
    ASSERT_TRUE(scene.m_FloorText);
    EXPECT_EQ(scene.m_FloorText->Text(), "Floor: 1");
    RunSeconds(3);
    EXPECT_EQ(scene.GetTimer(), 0) << "the clock stands during the objective";

    ASSERT_TRUE(RunUntil([&scene] { return scene.MISSION_STARTED; }, 8));
    ASSERT_TRUE(scene.m_MissionEndlessController->m_CurrentRound);
    EXPECT_TRUE(scene.m_MissionEndlessController->m_CurrentRound->IS_ACTIVE);
    RunSeconds(1);
    EXPECT_GT(scene.GetTimer(), 0.9f);
}

// A language chosen in the pause reaches the run screen's own texts at once: the floor and the level.
TEST_F(EndlessSceneTest, ALanguageChosenMidRunRewritesTheFloorAndTheLevel) {
    SceneEndlessMode& scene = Play();
    ASSERT_FALSE(scene.mainGameUI->m_BlessingBtn.empty());
    BlessingButton& blessing = *scene.mainGameUI->m_BlessingBtn.front();
    // Switched on by hand so that the first language change reaches it while active; the second
    // change covers the hidden case.
    blessing.SetActive(true);
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    // Posted after the language is set, because the texts read the current language when they hear
    // the event.
    MessageBus::Post(GameEvent::EVENT_LOCALIZE_CHANGE);
    EXPECT_EQ(scene.m_FloorText->Text(), "Andar: 1");
    EXPECT_EQ(scene.mainGameUI->m_LbLevel->Text(), "Nv. 1");
    EXPECT_EQ(blessing.m_AdText->Text(), "Nv. 0/5");
    // Hidden when the language changes, the button reads the new one as it shows again.
    blessing.SetActive(false);
    Services::Get<Translations>().SetLanguage("en");
    MessageBus::Post(GameEvent::EVENT_LOCALIZE_CHANGE);
    blessing.SetActive(true);
    EXPECT_EQ(blessing.m_AdText->Text(), "Lv. 0/5");
}

// The fault in the party's rules: a tap in the 2 s after a fall would switch to a standing hero while the pending
// step still counts the party as down. The bar holds still until the step is done.
TEST_F(EndlessSceneTest, AFallIsTakenOverByTheNextStandingHeroAndTheBarIgnoresTapsMeanwhile) {
    SceneEndlessMode& scene = Play();
    HeroController& first = Member(0);
    first.SetPosition({3, 1});
    first.DoDie();
    EXPECT_TRUE(scene.IS_WAIT_REVIVE);
    // The tap asks for the third hero while the pending step is due to pick the second, so an
    // accepted tap could not pass for the step's own choice.
    scene.m_HeroTeam->OnClickSwitchHeroBtn(ButtonOf(scene, Member(2)));
    EXPECT_EQ(Manager().m_Hero.Get(), &first) << "a tap while the step is pending does nothing";

    RunSeconds(2.1f);
    EXPECT_FALSE(scene.IS_WAIT_REVIVE);
    EXPECT_EQ(Manager().m_Hero.Get(), &Member(1)) << "the next standing hero in party order";
    EXPECT_EQ(scene.m_Hero.Get(), &Member(1));
    EXPECT_NEAR(Member(1).Position().x, 3, 0.3f) << "where the first fell";
    EXPECT_EQ(Run().m_CountSaveMe, 0) << "a switch is not a revive";

    scene.m_HeroTeam->OnClickSwitchHeroBtn(ButtonOf(scene, Member(2)));
    EXPECT_EQ(Manager().m_Hero.Get(), &Member(2)) << "by hand, once nothing is pending";
}

TEST_F(EndlessSceneTest, TheWholePartyDownOffersARevivesUntilTheyAreSpentThenTheRunEnds) {
    SceneEndlessMode& scene = Play();
    // The hero in control is read anew each time, as every fall hands over to the next one: the
    // Knight, the Witch, then the Ninja. After the third fall nobody stands, so the step opens the
    // offer instead of switching.
    for (int i = 0; i < 3; ++i) {
        Manager().m_Hero->DoDie();
        RunSeconds(2.1f);
    }
    EXPECT_TRUE(scene.IS_WAIT_REVIVE);
    EXPECT_TRUE(PopupRevive::getInstance().IsActive()) << "no hero is left: the offer opens";

    // Three revives taken: each brings back only the hero in control.
    for (int taken = 1; taken <= 3; ++taken) {
        PopupRevive::getInstance().Hide();
        InGameManager::ResumeGame(0);
        scene.OnSaveMeSuccess(false);
        EXPECT_EQ(Run().m_CountSaveMe, taken);
        // The Ninja fell last and is still the hero in control, so each revive lands on it.
        ASSERT_TRUE(RunUntil([] { return Member(2).IS_ALIVE; }, 3));
        EXPECT_FALSE(Member(0).IS_ALIVE);
        EXPECT_FALSE(Member(1).IS_ALIVE);
        Member(2).DoDie();
        RunSeconds(2.1f);
    }
    EXPECT_FALSE(scene.IS_WAIT_REVIVE);
    EXPECT_TRUE(scene.IS_ENDED_GAME) << "after three revives the next fall ends the run without an offer";
    EXPECT_FALSE(scene.DoRoomComplete(3)) << "a run ends once";
}

TEST_F(EndlessSceneTest, ADeployedHeroNoLongerOwnedAbandonsTheRunBeforeItStarts) {
    Deploy({"Knight", "Santa"});
    // Loaded without Open, so that the party is checked before any frame is stepped. One name that
    // is not owned empties the whole party, the owned Knight included.
    Scenes::Load(SceneConfig::SCENE_ENDLESS);
    EXPECT_TRUE(Manager().m_ListHeroParty.empty());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_SPLASH; }, 20));
}

// A new floor draws its own enemies: the last floor's enemies leave their pools for good and the templates' cache is
// emptied, so a long climb does not keep every floor it passed.
TEST_F(EndlessSceneTest, AFloorChangeEmptiesTheEnemyPoolsAndTheirCache) {
    SceneEndlessMode& scene = Play();
    ASSERT_TRUE(RunUntil([&scene] { return !scene.m_ListEnemies.empty(); }, 10));
    // A copy of the references, because the scene's own list changes with the floor. A Ref turns
    // false once its object is destroyed, which tells destruction from a return to a pool.
    const std::vector<Ref<EnemyController>> enemies = scene.m_ListEnemies;
    GamePrefabManager& cache = GamePrefabManager::getInstance();
    ASSERT_FALSE(cache.listPrefabEnemy.empty());

    scene.OntoNextRound();
    EXPECT_TRUE(cache.listPrefabEnemy.empty());
    EXPECT_TRUE(cache.listPrefabEnemyBullet.empty());
    RunSeconds(3);
    for (const Ref<EnemyController>& enemy : enemies) EXPECT_FALSE(enemy) << "gone, not back in a pool";
}

TEST_F(EndlessSceneTest, TheRewardIsTheGoldCollectedGoldPerFloorAndABoxForEveryFiveFloorsPastTheFifth) {
    SceneEndlessMode& scene = Open();
    // The coins are cut to a whole number, not rounded: 120.9 gives 120. Each floor adds 500, so 6
    // floors give 120 + 6 * 500 = 3120.
    Run().m_CoinCollected = 120.9f;
    struct Case {
        int rounds;
        int gold;
        size_t boxes;
    };
    // The boxes follow the floors divided by five and cut, 6 giving 1 and 15 giving 3, except that
    // exactly 5 floors still give none.
    for (const Case c : {Case{0, 120, 0}, Case{5, 2620, 0}, Case{6, 3120, 1}, Case{10, 5120, 2}, Case{15, 7620, 3}}) {
        const Shared<OfferData> reward = scene.GetLevelReward(true, c.rounds);
        EXPECT_EQ(reward->gold, c.gold) << c.rounds;
        EXPECT_EQ(reward->equipments.size(), c.boxes) << c.rounds;
        EXPECT_EQ(reward->healthKit, 0);
    }
}

// What a boss leaves, a magnet and a health kit, falls by the boss's place alone: a boss already switched off when its
// kill is counted still leaves both.
TEST_F(EndlessSceneTest, ABossLeavesItsMagnetAndHealthKitWhereverItsBodyHasGone) {
    SceneEndlessMode& scene = Play();
    ASSERT_TRUE(RunUntil([&scene] { return !scene.m_ListEnemies.empty(); }, 10));
    // The first enemy on the field plays the boss, with its rank left as it is; what matters is
    // that its node is off when the drops are asked for.
    EnemyController& boss = *scene.m_ListEnemies.front();
    boss.GetNode().SetActive(false);
    scene.m_ListItemDrops.clear();
    scene.DropItemOnBossKilled(boss, ItemDropType::Magnet);
    scene.DropItemOnBossKilled(boss, ItemDropType::Meat);
    std::vector<RewardType> dropped;
    dropped.reserve(scene.m_ListItemDrops.size());
    for (const Ref<ItemDropController>& drop : scene.m_ListItemDrops) dropped.push_back(drop->m_RewardData.type);
    // The drop type Meat arrives as the reward type health_kit. Comparing whole lists also holds
    // that each call leaves exactly one drop.
    EXPECT_EQ(dropped, (std::vector<RewardType>{RewardType::magnet, RewardType::health_kit}));
}

}  // namespace
