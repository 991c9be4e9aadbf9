/*
 * Follows what a story run offers when its first round is cleared: the black market, then the
 * advert boost. A test starts a short mission, calls OnRoundFinish itself and lets time pass,
 * since the offers wait for other popups to close. Whether they come depends on the player's
 * level, the game mode, and a further round to play. The pause and popup flags are static, so the
 * fixture sets them up and clears them again.
 */
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/save/db_game_data.h"
#include "enemies/waves/enemy_round_controller.h"
#include "foundation/singletons/template_instance.h"
#include "run/core/in_game_manager.h"
#include "run/merchant/popup_black_market.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/modes/story_mission.h"
#include "run/offers/popup_ad_boost.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "support/free_rewards_test.h"
#include "support/party_hero.h"

namespace {

// A story run of world 1 on the shipped catalogue, whose first room is sure to bring both the merchant and a boost.
class RoundOfferTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    RoundOfferTest() {
        AddRows<DBGachaBox>(R"([{"boxId": "MerchantSure", "item": "MerchantStoryTable", "chance": 9999},
            {"boxId": "AdBoostSure", "item": "AdBoostReward", "chance": 9999}])");
        AddRows<DBRoom>(R"({"id": 1, "worldId": 1, "room_number": 1, "gachabox": ["MerchantSure", "AdBoostSure"]})");
        Run().m_GameMode = GameMode::StoryMode;
        // The perks are loaded for the current world, so the world has to be set before
        // LoadAllPerksData.
        Run().m_CurWorld = 1;
        Run().LoadAllPerksData();
        m_Scene = Node::Create("Run").Add<InGameBase>();
        MakePartyHero();
        InGameManager::IS_ON_GAME = true;
    }
    ~RoundOfferTest() override {
        // These flags outlive the fixture, and one left set would hold up the next test's run.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }

    // A mission of that many ten-second rounds, begun at the first.
    MissionStoryModeController& StartMission(int rounds) {
        // The vector repeats one round for the number asked, so StartMission(1) makes a mission
        // whose first round is also its last.
        MissionStoryModeController& mission = MakeStoryMission(std::vector<StoryRound>(rounds, {10}));
        m_Scene->m_MissionController = mission;
        mission.StartLevel(0);
        return mission;
    }
    // The market has no instance until it is first needed, so the null check comes before the
    // question.
    static bool MerchantUp() {
        const Ref<PopupBlackMarket>& market = InstanceOf<PopupBlackMarket>();
        return market && market->IsShowing();
    }
    static bool BoostUp() { return IsShown("PopupAdBoost/BtnSpin"); }

    Ref<InGameBase> m_Scene;
};

TEST_F(RoundOfferTest, TheFirstRoundClearedBringsTheMerchantAndThenTheBoostOnceNothingElseIsUp) {
    MissionStoryModeController& mission = StartMission(3);
    // Level 5 is enough for both offers; the table in the next test shows level 4 bringing the
    // boost alone.
    m_Save->level = 5;
    // The flag alone stands for an open perk popup, and the merchant must hold back for as long as
    // it is set.
    InGameManager::IS_SHOWING_POPUP_PERK = true;  // a level-up's cards
    mission.OnRoundFinish();
    RunSeconds(1);
    EXPECT_FALSE(MerchantUp()) << "the merchant waits for the perk popup";
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    RunSeconds(0.5f);
    ASSERT_TRUE(MerchantUp());
    const PopupBlackMarket& market = *InstanceOf<PopupBlackMarket>();
    ASSERT_FALSE(market.currentMerchantItems.empty());
    // The holder has one child for each good on sale.
    EXPECT_EQ(market.itemListHolder->Children().size(), market.currentMerchantItems.size());
    for (const MerchantData& good : market.currentMerchantItems)
        for (const Shared<PerkModel>& card : market.m_ListPerks)
            EXPECT_NE(good.item_id, card->m_NameCode) << "a perk on a card is not sold beside it";
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_FALSE(BoostUp());

    // The boost is queued behind the merchant, so closing the market is what lets it up.
    Tap("PopupBlackMarket/BtnClose");
    RunSeconds(0.5f);
    EXPECT_TRUE(BoostUp()) << "the boost follows the merchant";
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "the run goes on behind the boost";
    // Declining the boost must also drop the popup flag, or later offers would keep waiting.
    Tap("PopupAdBoost/BtnClose");
    RunSeconds(0.5f);
    EXPECT_FALSE(BoostUp());
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);

    mission.OnRoundFinish();
    RunSeconds(1);
    EXPECT_FALSE(MerchantUp() || BoostUp()) << "only the first round brings them";
}

// Below the merchant's level only the boost comes, and below the boost's nothing; nor in another mode, nor when the
// first round is the last.
TEST_F(RoundOfferTest, TheOffersComeByThePlayersLevelInAStoryRunWithARoundToFollow) {
    struct Case {
        int level;
        GameMode mode;
        int rounds;
        bool merchant, boost;
    };
    // The rows are level 4, too low for the merchant; level 2, too low for both; the wrong mode at
    // a sufficient level; and a single round with none to follow.
    for (const Case& c :
         {Case{4, GameMode::StoryMode, 2, false, true}, Case{2, GameMode::StoryMode, 2, false, false},
          Case{5, GameMode::EventStory, 2, false, false}, Case{5, GameMode::StoryMode, 1, false, false}}) {
        SCOPED_TRACE(c.level);
        Run().m_GameMode = c.mode;
        m_Save->level = c.level;
        MissionStoryModeController& mission = StartMission(c.rounds);
        mission.OnRoundFinish();
        RunSeconds(1);
        EXPECT_EQ(MerchantUp(), c.merchant);
        EXPECT_EQ(BoostUp(), c.boost);
        // The boost popup is shared between passes, so it is closed before the next case looks for
        // it.
        if (BoostUp()) Tap("PopupAdBoost/BtnClose");
        RunSeconds(0.5f);
        // Ends this mission before the next pass starts its own.
        mission.GetNode().Destroy();
    }
}

}  // namespace
