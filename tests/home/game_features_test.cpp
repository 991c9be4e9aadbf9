/*
 * Checks when game features become available, in which order new ones are announced, and how the
 * celebration popup stores an unlock. A feature passes through two stages: a rule over the
 * player's progress allows it, and a stored unlock then opens it and takes it off the list of new
 * ones. The first fixture sets that progress by hand, while the second uses the shipped tables,
 * where owned stones and gear bring features up. The popup tests let time run between taps, since
 * a tap counts only after the opening burst.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/game_mode.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/images.h"
#include "home/features/game_features_utils.h"
#include "home/features/popup_unlock_new_feature.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

using enum GameFeature;

class GameFeaturesTest : public WithUi<DataTest> {
protected:
    GameFeaturesTest() { CreatePlayer(); }

    // Sets every input the rules are tested on in one go. Wins and losses left out are written as
    // zero, so a second call in the same test keeps nothing from the first.
    static void Player(int level, int bestWorld, int playCount, int firstWins = 0, int firstLosses = 0) {
        const Shared<DBGameData> game = DBHelper::GetGameData();
        game->level = level;
        UserData::SetBestWorld(bestWorld);
        UserData::SetDataInt(UserData::PLAY_STORY_MODE_COUNT, playCount);
        // The count is reached through a pointer into the player's own data, so the two writes
        // below change what the rules read, with no separate store step.
        const auto first = game->data->GetGamePlayCount(GameMode::StoryMode, 1);
        first->m_WinCount = firstWins;
        first->m_LoseCount = firstLosses;
    }
};

TEST_F(GameFeaturesTest, ANewPlayerHasNothingNewToUnlock) {
    Player(1, 1, 0);
    EXPECT_TRUE(GameFeaturesUtils::GetListNewFeatureUnlock().empty());
}

TEST_F(GameFeaturesTest, TheRulesReadLevelBestWorldAndTheFirstRuns) {
    // One lost run is enough for PlayStory but not for Shop. The next call changes nothing except
    // the play count, from 1 to 2, and that alone lets Shop through.
    Player(2, 1, 1, 0, 1);
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(PlayStory));
    EXPECT_FALSE(GameFeaturesUtils::CanUnlockFeature(Shop));
    EXPECT_FALSE(GameFeaturesUtils::CanUnlockFeature(ChapterChest));
    Player(2, 1, 2, 0, 1);
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(Shop));
    // Best world 4 is just below the limit for DailyChallenge and 5 is on it; level and play count
    // stay the same, so the world alone decides.
    Player(1, 4, 0);
    EXPECT_FALSE(GameFeaturesUtils::CanUnlockFeature(DailyChallenge));
    Player(1, 5, 0);
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(DailyChallenge));
    // None and StoryMode are allowed even for this level 1 player without a single run.
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(None));
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(StoryMode));
}

TEST_F(GameFeaturesTest, ARuleThatHoldsOpensAFeatureOnlyOnceItsUnlockIsStored) {
    Player(2, 1, 0);
    // CanUnlockFeature answers for the rule and IsUnlockedFeature for the stored unlock, so the
    // two differ until SetUnlockFeature has been called.
    EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(Talent));
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(Talent));
    GameFeaturesUtils::SetUnlockFeature(Talent);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(Talent));
    EXPECT_EQ(GameFeaturesUtils::IsUnlockedFeature(ShopOffer), GameFeaturesUtils::IsUnlockedFeature(Shop));
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(LimitedOffer));
}

TEST_F(GameFeaturesTest, NewFeaturesComeInTheirOrderAndStoredOnesDropOut) {
    Player(3, 3, 3, 1, 0);
    std::vector<GameFeature> found = GameFeaturesUtils::GetListNewFeatureUnlock();
    // An assertion that stops the test, because reading the elements below from a shorter list
    // would be out of range.
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(found[0], Talent);
    EXPECT_EQ(found[1], ChapterChest);
    // Once Talent is stored it leaves the list and ChapterChest moves from second place to the
    // front, although the player's progress has not changed.
    GameFeaturesUtils::SetUnlockFeature(Talent);
    found = GameFeaturesUtils::GetListNewFeatureUnlock();
    EXPECT_EQ(found.front(), ChapterChest);
}

TEST_F(GameFeaturesTest, TheUnlockCelebrationStoresTheFeatureOnTheTapThatEndsIt) {
    Player(3, 3, 3);
    PopupUnlockNewFeature::getInstance().Show(DailyReward);
    // The flag stays up from Show until the closing tap has run its course, and is checked again
    // at the end.
    EXPECT_TRUE(PopupUnlockNewFeature::IS_WAITING_UNLOCK);
    Tap("TapArea");
    EXPECT_TRUE(IsShown("PopupUnlockNewFeature")) << "a tap during the burst does nothing";
    // Long enough for the burst to finish. Its end stores nothing by itself: the feature is still
    // locked until the second tap.
    RunSeconds(1.5f);
    Screenshot("unlock_feature");
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(DailyReward));
    Tap("TapArea");
    RunSeconds(0.5f);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(DailyReward));
    EXPECT_FALSE(IsShown("PopupUnlockNewFeature"));
    EXPECT_FALSE(PopupUnlockNewFeature::IS_WAITING_UNLOCK);
}

// A celebration whose icon is missing still ends on its clock, and the tap sends it away.
TEST_F(GameFeaturesTest, ACelebrationWithoutItsIconCanStillBeTappedAway) {
    Player(3, 3, 3);
    PopupUnlockNewFeature& popup = PopupUnlockNewFeature::getInstance();
    // The node is destroyed and the references are emptied before Show, so the popup has to run
    // its whole sequence with neither an icon nor a token to animate.
    popup.m_ImgIconFeature->GetNode().Destroy();
    popup.m_ImgIconFeature = {};
    popup.m_ImgSeasonEventToken = {};
    popup.Show(DailyReward);
    RunSeconds(1.5f);
    EXPECT_TRUE(IsShown("PopupUnlockNewFeature/TapToContinue"));
    Tap("TapArea");
    RunSeconds(0.5f);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(DailyReward));
    EXPECT_FALSE(IsShown("PopupUnlockNewFeature"));
}

// The season event is shown by its season's token, in place of the feature's icon, which flies with it.
TEST_F(GameFeaturesTest, TheSeasonEventsCelebrationShowsTheSeasonsTokenInPlaceOfTheIcon) {
    Player(5, 2, 3);
    PopupUnlockNewFeature& popup = PopupUnlockNewFeature::getInstance();
    popup.Show(SeasonEvent);
    RunSeconds(1.5f);
    EXPECT_TRUE(IsShown("PopupUnlockNewFeature/EventToken"));
    // The icon is switched off as a component, so its enabled state is asked for here, while the
    // token is looked up as a shown node.
    EXPECT_FALSE(popup.m_ImgIconFeature->IsEnabled());
    EXPECT_EQ(popup.m_ImgSeasonEventToken->GetColor(), Color::White()) << "lit once the burst is over";
    Tap("TapArea");
    RunSeconds(1);
    // An ordinary feature after the season event must undo the exchange: the token goes and the
    // icon is switched on again.
    PopupUnlockNewFeature::getInstance().Show(DailyReward);
    EXPECT_FALSE(IsShown("PopupUnlockNewFeature/EventToken"));
    EXPECT_TRUE(PopupUnlockNewFeature::getInstance().m_ImgIconFeature->IsEnabled());
}

class StoneLessonTest : public WithUi<ShippedDataTest> {
protected:
    StoneLessonTest() { CreatePlayer(); }

    // Takes the first stone of the shipped catalogue, so the test depends on no stone's name, only
    // on the list not being empty.
    static void OwnStone() {
        DBHelper::AddNewItem(
            ShareCopy(DBPlayerAlchemyStoneItem{.uid = "stone",
                                               .playerUid = DBHelper::GetPlayerId(),
                                               .e_name_code = DBHelper::GetListAlchemyStones().front()->name_code}));
    }
    static void OwnGear() {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
            .uid = "helm", .playerUid = DBHelper::GetPlayerId(), .level = 1, .e_name_code = "IronHelm"}));
    }
    // Tells whether a feature is among the new ones, wherever it stands in the list; tests that
    // care about the order read the list themselves.
    static bool Lists(GameFeature feature) {
        const std::vector<GameFeature> found = GameFeaturesUtils::GetListNewFeatureUnlock();
        return std::ranges::find(found, feature) != found.end();
    }
};

// Every feature that a celebration presents shows its own icon there.
TEST_F(StoneLessonTest, EveryFeatureThatIsCelebratedHasItsIcon) {
    const GameFeature presented[] = {
        Loadout,           Alchemy,        Talent,      ChapterChest,  PlayStory,   DailyMission,        Shop,
        BeginnerChallenge, FirstDailyRuby, DailyReward, ChallengeMode, Patrol,      MonthlyCard,         BattlePass,
        PiggyBank,         DailyEvent,     GrowthFund,  AdRewards,     SeasonEvent, FirstPurchaseReward, EndlessMode,
        DailyChallenge,    Monopoly,       WhackAMole};
    for (const GameFeature feature : presented) {
        // The image name is what follows the last slash: in "Icons/Shop" the slash is at 5, so the
        // name starts at 6 and is "Shop". A path without a slash is used whole, because npos plus
        // 1 wraps round to 0.
        const std::string path = GameFeaturesUtils::GetFeatureImage(feature);
        EXPECT_TRUE(GameUtils::LoadImage(path.substr(path.rfind('/') + 1), path)) << EnumName(feature);
    }
    PopupUnlockNewFeature::getInstance().Show(Alchemy);
    RunSeconds(1.5f);
    Screenshot("unlock_feature_alchemy");
}

// Stones open the alchemy by themselves, gear or none; with gear too, the alchemy comes right after the loadout.
TEST_F(StoneLessonTest, TheStonesOpenTheAlchemyGearOrNone) {
    OwnStone();
    EXPECT_TRUE(Lists(Alchemy));
    EXPECT_FALSE(Lists(Loadout));

    // No unlock has been stored in between, so the alchemy is still listed as new and the gear
    // puts the loadout ahead of it.
    OwnGear();
    const std::vector<GameFeature> found = GameFeaturesUtils::GetListNewFeatureUnlock();
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], Loadout);
    EXPECT_EQ(found[1], Alchemy);
}

}  // namespace
