/*
 * Drives the perk popups, the lucky wheel, the new-perk notice and the applied-perk banner through
 * taps, keys and direct calls, then checks what reached the run. The fixture sets up a run in the
 * shared GameDataManager; a test opens a popup singleton on it, lets time pass with RunSeconds or
 * RunUntil, and compares perk levels, ruby, coins and counters with values taken beforehand. Pause
 * and popup state live in static InGameManager flags, so they outlast a popup and have to be put
 * back. Hide actions are counted, since a popup that closes twice would resume its caller twice.
 */
#include "analytics/ads/tk_ad_utils.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/shop/shop_item.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_space.h"
#include "foundation/text/language_utils.h"
#include "run/core/in_game_manager.h"
#include "run/hud/exp_bar.h"
#include "run/hud/main_game_ui.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/popups/perks/perk_image.h"
#include "run/popups/perks/popup_lucky_wheel.h"
#include "run/popups/perks/popup_new_perks.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/perks/popup_perk_start.h"
#include "run/popups/perks/ui_apply_perk_in_game.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "shop/purchase/store_purchase.h"
#include "support/analytics_spy.h"
#include "support/free_rewards_test.h"
#include "support/party_hero.h"
#include "support/screenshot.h"

namespace {

// A story run of world 1 on the shipped catalogue, with its scene, a hero in play and a player who has played
// before, so that the rerolls are on offer.
class PerkPopupsTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    // The mode and world are set before the scene and the perk data are made, because
    // LoadAllPerksData unlocks perks by m_CurWorld; a test that changes the world has to load them
    // again.
    PerkPopupsTest() {
        m_Progress.play_story_mode_count = 3;
        m_Save->ruby = 200;
        Run().m_GameMode = GameMode::StoryMode;
        Run().m_GameplayType = PlayType::Standard;
        Run().m_CurWorld = 1;
        m_Scene = Node::Create("Run").Add<InGameBase>();
        Run().m_Level = 7;
        Run().LoadAllPerksData();
        MakePartyHero();
        InGameManager::IS_ON_GAME = true;
        Run().m_PerkSelectTimes = 3;  // passives are on offer
        // Leaves IronAnvil owned at level 1 in every test, so one more AddPerk makes it level 2.
        Run().AddPerk(Perk("IronAnvil"));
    }
    ~PerkPopupsTest() override {
        // These flags are static and would carry over into the next test, which could then start
        // paused or with a popup marked as showing.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    // Refreshes the run's perk list and finds the perk there by type. A code that names no
    // PerkType is looked up as None, and a perk outside this run's list has to come from DBHelper
    // instead.
    static Shared<PerkModel> Perk(std::string_view code) {
        Run().RefreshListPerks();
        return PerkRules::FindType(Run().m_ListAllPerks, ParseEnum<PerkType>(code).value_or(PerkType::None));
    }
    // Goes by the copy that the run owns, not by the stacking of the offered model, so it can be
    // read before and after a pick with the same argument. A perk in neither owned list counts as
    // level 0.
    static int Level(const PerkModel& offered) {
        for (const PerkList* owned : {&Run().m_ListPerks, &Run().m_ListPassivePerks})
            if (const auto copy = PerkRules::FindType(*owned, offered.m_PerkName)) return copy->currentStacking;
        return 0;
    }
    static std::vector<std::string> Offer(const PopupPerk& popup) {
        std::vector<std::string> codes;
        for (const auto& perk : popup.m_ListPerks) codes.push_back(perk->m_NameCode);
        return codes;
    }

    // Opens the level-up offer as the mode scenes do, counting its hide actions.
    PopupPerkLevelUp& OpenLevelUp() {
        // The popup is a singleton, so a second call in one test opens the same object again. The
        // 0.6 s let it finish opening before a test taps it.
        PopupPerkLevelUp& popup = PopupPerkLevelUp::getInstance();
        EXPECT_TRUE(popup.Show({}, [this] { ++m_Hides; }, {}, {}));
        RunSeconds(0.6f);
        return popup;
    }

    Ref<InGameBase> m_Scene;
    // Adds up over all popups that a test opens; a test that wants a count for each popup sets it
    // back to 0 itself.
    int m_Hides = 0;
};

TEST_F(PerkPopupsTest, ATappedCardIsAppliedAfterItsConfirmationAndTheRunResumesAfterTheHideAction) {
    Random::Seed(1);  // an offer with a passive in it
    PopupPerkLevelUp& popup = OpenLevelUp();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_TRUE(InGameManager::IS_SHOWING_POPUP_PERK);
    ASSERT_EQ(popup.m_ListPerks.size(), 3u);
    EXPECT_EQ(TextOf("PopupPerkLevelUp/Level/Label"), "7");
    Screenshot("perk_offer_level_up");

    // A passive or a card skill: each raises its own level by one, whatever the draw offers beside it.
    const auto skill = std::ranges::find_if(popup.m_ListPerks, [](const Shared<PerkModel>& perk) {
        return perk->m_Category == PerkCategory::PassiveSkill || perk->m_Category == PerkCategory::ActiveSkill;
    });
    ASSERT_NE(skill, popup.m_ListPerks.end());
    const Shared<PerkModel>& chosen = *skill;
    // With three cards, (index + 1) % 3 is a different card from the chosen one: 0 gives 1, 1
    // gives 2, and 2 wraps round to 0.
    const int index = static_cast<int>(skill - popup.m_ListPerks.begin());
    const int before = Level(*chosen);
    const std::string other = popup.m_ListPerks[(index + 1) % 3]->m_NameCode;
    // The tap only starts the confirmation: the other cards are covered by their disable panels
    // straight away, while the level changes later.
    Tap("PopupPerkLevelUp/" + chosen->m_NameCode);
    EXPECT_TRUE(popup.m_ListItemPerks[(index + 1) % 3]->m_DisablePanel->IsActive());
    EXPECT_FALSE(popup.m_ListItemPerks[index]->m_DisablePanel->IsActive());
    Tap("PopupPerkLevelUp/" + other);  // blocked: one pick per offer
    EXPECT_EQ(Level(*chosen), before) << "only once the new stars have lit";

    RunSeconds(1);
    EXPECT_EQ(Level(*chosen), before + 1);
    EXPECT_EQ(m_Hides, 1);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    // The popup flag drops with the popup, but the pause is given half a second more to lift,
    // after the hide action has run.
    RunSeconds(0.5f);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    // The fixture starts at 3 and a finished pick adds one.
    EXPECT_EQ(Run().m_PerkSelectTimes, 4);
}

TEST_F(PerkPopupsTest, ACardShowsTheLevelThatAPickReachesWithItsNewStarBlinking) {
    // The second copy brings IronAnvil to level 2, so its card has to show level 3: the text
    // IronAnvil3, with the stars at index 0 and 1 already lit and the one at index 2 blinking.
    Run().AddPerk(Perk("IronAnvil"));
    PopupPerkLevelUp& popup = OpenLevelUp();
    // Replaces the random draw with an owned perk, a passive not owned yet and a supply, in the
    // order of the cards checked below. UpdateUI then fills the cards from the list.
    popup.m_ListPerks = {Perk("IronAnvil"), Perk("SerpentVenom"), Perk("Gold")};
    popup.UpdateUI(true);
    RunFrames();
    const ItemPerk& owned = *popup.m_ListItemPerks[0];
    EXPECT_EQ(owned.m_LbPerkInfo->Text(), LanguageUtils::GetLocalizeShort("IronAnvil3", LanguageCategory::Perk));
    EXPECT_TRUE(owned.m_LvUpText->IsActive());
    ASSERT_EQ(owned.m_AppliedStar.size(), 1u);
    EXPECT_EQ(owned.m_AppliedStar[0].Get(), owned.m_ActiveStars[2].Get());
    EXPECT_TRUE(owned.m_ActiveStars[1]->GetNode().IsActive());
    EXPECT_FALSE(owned.m_ActiveStars[3]->GetNode().IsActive());
    Screenshot("perk_offer_cards");

    const ItemPerk& passive = *popup.m_ListItemPerks[1];
    EXPECT_TRUE(passive.m_NewPerkText->IsActive());
    EXPECT_TRUE(passive.m_PassiveHeader->IsActive());
    EXPECT_EQ(passive.m_LbPerkInfo->Text(), LanguageUtils::GetLocalizeShort("SerpentVenom1", LanguageCategory::Perk));

    // A supply shares the passive header but has no levels to show, so its star row is hidden.
    const ItemPerk& supply = *popup.m_ListItemPerks[2];
    EXPECT_TRUE(supply.m_PassiveHeader->IsActive());
    EXPECT_FALSE(supply.m_ActiveStarContainer->IsActive());
    // IronAnvil is owned at level 2 but fills one slot: the row of owned perks has a picture for
    // each perk, not for each level.
    EXPECT_TRUE(popup.m_ListPassivePerkImages[0]->m_Container->IsActive());
    EXPECT_FALSE(popup.m_ListPassivePerkImages[1]->m_Container->IsActive());
    EXPECT_FALSE(popup.m_ListActivePerkImages[0]->m_Container->IsActive());
}

// The offer's full bar takes the place of the run's own experience bar, on a phone and on the wider tablet alike.
TEST_F(PerkPopupsTest, TheOffersFullBarLiesOverTheRunsOwnOnAPhoneAndATablet) {
    // The run's own bar has to exist for the comparison; the same instance is kept through both
    // screen sizes, so it must follow the change too.
    MainGameUI& hud = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate();
    for (const auto& [width, height] : {std::pair{1536, 2048}, std::pair{640, 1136}}) {
        Screen::SetSize(width, height);
        PopupPerkLevelUp& popup = OpenLevelUp();
        const Rect own = Ui::ScreenRect(hud.m_PrgEXP->GetNode());
        const Rect full = Ui::ScreenRect(*popup.m_TextLevel->GetNode().Parent());
        // Comparing both corners checks place and size together, with one unit of tolerance for
        // rounding.
        for (const auto& [got, want] : {std::pair{full.min, own.min}, std::pair{full.max, own.max}}) {
            EXPECT_NEAR(got.x, want.x, 1) << width;
            EXPECT_NEAR(got.y, want.y, 1) << width;
        }
        // Closes the singleton before the next size, so that the next OpenLevelUp shows it anew.
        PopupPerkLevelUp::ForceHide();
        RunSeconds(0.5f);
    }
}

TEST_F(PerkPopupsTest, RubyRerollsRiseInPriceAndAVideoRerollCountsAsAPaidOne) {
    PopupPerkLevelUp& popup = OpenLevelUp();
    EXPECT_TRUE(IsShown("BtnRerollAd"));
    // The label reads the ruby owned, then the price. The price rises by 50 with each reroll: 50,
    // 100, then 150.
    EXPECT_EQ(TextOf("BtnRerollRuby/Price/Label"), "200/50");

    Tap("BtnRerollRuby");
    RunSeconds(0.6f);
    EXPECT_EQ(m_Save->ruby, 150);
    EXPECT_EQ(popup.m_CountReRoll, 1);
    EXPECT_EQ(TextOf("BtnRerollRuby/Price/Label"), "150/100");
    // One paid reroll also takes the video reroll off this offer.
    EXPECT_FALSE(IsShown("BtnRerollAd"));
    EXPECT_EQ(Run().m_RerollRuby, 50);

    Tap("BtnRerollRuby");
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("BtnRerollRuby/Price/Label"), "50/150");
    Tap("BtnRerollRuby");
    RunSeconds(0.6f);
    // After paying 50 and 100 the player has 50 left, less than the 150 asked, so the third tap
    // changes neither the ruby nor the count.
    EXPECT_EQ(m_Save->ruby, 200 - 50 - 100 - 150 + 150);  // the third could not be paid
    EXPECT_EQ(popup.m_CountReRoll, 2);
}

// The offer opens on the run's experience bar, full and sparkling; beside its video reroll it sells the remove-ads
// pack, after which the video is granted at once.
TEST_F(PerkPopupsTest, TheOfferOpensOnAFullBarAndSellsTheRemoveAdsPackBesideItsVideo) {
    PopupPerkLevelUp& popup = OpenLevelUp();
    ASSERT_TRUE(popup.m_ExpBar && popup.m_EXPParticle);
    EXPECT_EQ(popup.m_ExpBar->m_Value, 1);
    EXPECT_TRUE(popup.m_ExpBar->m_ImgCompletedProgress->IsActive()) << "a full bar runs through its colours";
    EXPECT_TRUE(popup.m_EXPParticle->IsAlive());
    ASSERT_TRUE(IsShown("PopupPerkLevelUp/BtnRemoveAds"));
    EXPECT_EQ(popup.txtRemoveAdsPrice->Text(), StorePurchase::PriceLabel(*popup.dbShopItemRemoveAds));
    Screenshot("perk_offer_remove_ads");

    Tap("PopupPerkLevelUp/BtnRemoveAds");
    // The purchase takes some frames to come through, so the test waits for its message instead of
    // a fixed time.
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupMessage/BtnMiddle"); }));
    EXPECT_TRUE(TKAdUtils::CheckRemoveAds());
    EXPECT_FALSE(IsShown("PopupPerkLevelUp/BtnRemoveAds"));
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(0.5f);
    // No WatchAd follows this tap, so the count can rise only if the reroll is granted without a
    // video.
    Tap("BtnRerollAd");
    RunSeconds(0.6f);
    EXPECT_EQ(popup.m_CountReRollAd, 1) << "no video to watch";
    EXPECT_FALSE(IsShown("PopupPerkLevelUp/BtnRemoveAds"));
}

TEST_F(PerkPopupsTest, AVideoRerollDrawsAFreshOfferAndLeavesTheRubyPriceAtItsSecondStep) {
    PopupPerkLevelUp& popup = OpenLevelUp();
    Tap("BtnRerollAd");
    WatchAd();
    RunSeconds(0.6f);
    EXPECT_EQ(popup.m_CountReRollAd, 1);
    EXPECT_EQ(Run().m_CountRerollAd, 1);
    EXPECT_FALSE(IsShown("BtnRerollAd"));
    // No ruby was spent, yet the price is already 100: the video reroll moved it on a step just as
    // a paid one would.
    EXPECT_EQ(TextOf("BtnRerollRuby/Price/Label"), "200/100");
    EXPECT_TRUE(popup.IsShowing());
}

// The rerolls used to stay live while a tapped card confirmed, paying for a reroll while the first pick still applied.
TEST_F(PerkPopupsTest, RerollsAreIgnoredFromACardTapUntilTheNextOffer) {
    PopupPerkLevelUp& popup = OpenLevelUp();
    // Two passives make the result certain, since a pick of either raises its own level by exactly
    // one.
    popup.m_ListPerks = {Perk("SerpentVenom"), Perk("HermesWings")};
    popup.UpdateUI(true);
    const Shared<PerkModel> chosen = popup.m_ListPerks[0];
    const int before = Level(*chosen);
    Tap("PopupPerkLevelUp/" + chosen->m_NameCode);
    // Tapped while the card is still confirming. Were it taken, the ruby would fall to 150 and the
    // offer would change under the pick.
    Tap("BtnRerollRuby");
    RunSeconds(1);
    EXPECT_EQ(m_Save->ruby, 200);
    EXPECT_EQ(popup.m_CountReRoll, 0);
    EXPECT_EQ(Level(*chosen), before + 1);
}

TEST_F(PerkPopupsTest, TheStartOfferIsTakenWholeForAVideoOnceAndClosesOnce) {
    PopupPerkStart& popup = PopupPerkStart::getInstance();
    ASSERT_TRUE(popup.Show({}, [this] { ++m_Hides; }, {}, {}));
    RunSeconds(0.6f);
    Screenshot("perk_offer_start");
    EXPECT_FALSE(IsShown("BtnRerollRuby"));
    EXPECT_TRUE(IsShown("PopupPerkStart/BtnRemoveAds")) << "beside its video, as every offer";
    // A copy, so the perks can still be checked after the popup has applied them and closed,
    // whatever becomes of its own list.
    const PerkList offer = popup.m_ListPerks;
    ASSERT_FALSE(offer.empty());
    std::vector<int> before;
    for (const auto& perk : offer) before.push_back(Level(*perk));

    Tap("BtnClaimAll");
    WatchAd();
    EXPECT_FALSE(IsShown("PopupPerkStart/BtnRemoveAds")) << "the offer is taken";
    popup.ClaimAllPerks();  // a second claim while the first waits out its delay
    RunSeconds(1);
    // Each perk must gain exactly one level, so a second claim that got through would show as two.
    // Supplies are left out, as they have no level to compare.
    for (size_t i = 0; i < offer.size(); ++i)
        if (offer[i]->m_Category != PerkCategory::Supply) EXPECT_EQ(Level(*offer[i]), before[i] + 1) << i;
    EXPECT_EQ(Run().m_ClaimAllPerk, 1);
    EXPECT_EQ(m_Hides, 1);
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(PerkPopupsTest, AStartOfferTakesOnePickOrOneClaimOfTheWholeOffer) {
    PopupPerkStart& popup = PopupPerkStart::getInstance();
    ASSERT_TRUE(popup.Show({}, [this] { ++m_Hides; }, {}, {}));
    RunSeconds(0.6f);
    const PerkList offer = popup.m_ListPerks;
    ASSERT_GE(offer.size(), 2u);
    const int second = Level(*offer[1]);
    Tap("PopupPerkStart/" + offer[0]->m_NameCode);
    // Called directly, not through the button, so the popup itself has to refuse the claim once a
    // card has been tapped.
    popup.ClaimAllPerks();
    RunSeconds(1);
    EXPECT_EQ(Level(*offer[1]), second);
    EXPECT_EQ(m_Hides, 1);
}

// An empty offer used to leave the start and instant popups open with no card, or to raise the popup flag after the
// level-up popup had gone, which held back every later popup.
TEST_F(PerkPopupsTest, AnEmptyOfferClosesAnyOfTheThreeAtOnceWithOneHideAction) {
    Run().m_ListAllPerks.clear();
    // Both lists are emptied so that the draw has nothing to offer.
    Run().m_ListAllPerksCanSelect.clear();
    for (PopupPerk* popup : std::initializer_list<PopupPerk*>{
             &PopupPerkLevelUp::getInstance(), &PopupPerkStart::getInstance(), &PopupPerkInstant::getInstance()}) {
        m_Hides = 0;
        // Raised beforehand so that the check below proves the popup lowers it, and not merely
        // that it was never set.
        InGameManager::IS_SHOWING_POPUP_PERK = true;
        // Show still returns true here, and the popup has closed and run its hide action before
        // the call returns; no time passes between this line and the checks.
        EXPECT_TRUE(popup->Show({}, [this] { ++m_Hides; }, {}, {}));
        EXPECT_FALSE(popup->IsShowing()) << popup->m_PopupName;
        EXPECT_EQ(m_Hides, 1) << popup->m_PopupName;
        EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK) << popup->m_PopupName;
    }
}

TEST_F(PerkPopupsTest, NoneOfTheThreeOpensOnceTheRunIsOff) {
    InGameManager::IS_ON_GAME = false;
    for (PopupPerk* popup : std::initializer_list<PopupPerk*>{
             &PopupPerkLevelUp::getInstance(), &PopupPerkStart::getInstance(), &PopupPerkInstant::getInstance()}) {
        // A refused Show returns false and does not run the hide action, so a caller waiting for
        // that action has to look at the result.
        EXPECT_FALSE(popup->Show({}, [this] { ++m_Hides; }, {}, {})) << popup->m_PopupName;
        EXPECT_FALSE(popup->IsActive()) << popup->m_PopupName;
    }
    EXPECT_EQ(m_Hides, 0);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

TEST_F(PerkPopupsTest, TheInstantOfferSaysHowManyPicksRemainAndIsRefusedOnceTheRunHasEnded) {
    Run().m_InstantPerkTimes = 3;
    PopupPerkInstant& popup = PopupPerkInstant::getInstance();
    ASSERT_TRUE(popup.Show({}, [this] { ++m_Hides; }, {}, {}));
    EXPECT_EQ(popup.lbGuide->Text(), "Pick up a skill: 3 left");
    popup.Hide();

    // The run's flag IS_ON_GAME is still true; the scene's own end is enough for a refusal.
    m_Scene->IS_ENDED_GAME = true;
    EXPECT_FALSE(popup.Show({}, [this] { ++m_Hides; }, {}, {}));
    EXPECT_FALSE(popup.IsActive());
    // The one hide comes from the Hide call above; the refused Show adds none.
    EXPECT_EQ(m_Hides, 1);
}

TEST_F(PerkPopupsTest, AFreeSpinWatchedToTheEndGrantsTheFirstResultWithTheGoldItCountedTwice) {
    PopupLuckyWheel& wheel = PopupLuckyWheel::getInstance();
    ASSERT_TRUE(wheel.Show(1, 1, {}, [this] { ++m_Hides; }));
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    RunSeconds(1);
    Screenshot("lucky_wheel");
    ASSERT_EQ(wheel.m_LuckyWheelItems.size(), 16u);
    ASSERT_EQ(wheel.m_Spin.m_Result.size(), 5u);
    // The five results are drawn, keyed by slot index, before the spin is started, so the first
    // can be noted now and compared with what is granted.
    const Shared<PerkModel> first = wheel.m_Spin.m_Result.begin()->second;
    const int owned = Level(*first);

    EXPECT_TRUE(IsShown("AdGuide"));
    EXPECT_FALSE(IsShown("Gold")) << "no gold counter reads 0 before the spin gathers any";
    EXPECT_FALSE(wheel.m_FireworksParticle->IsEmitting()) << "a wheel waiting for its spin sets off nothing";
    Tap("BtnSpin");
    EXPECT_FALSE(IsShown("BtnSpin"));
    EXPECT_FALSE(IsShown("BtnAdSpin"));
    EXPECT_FALSE(IsShown("AdGuide")) << "the video's guide goes with its button";
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCollect"); }));
    const int p = wheel.m_Spin.preSpinTimes;
    // One gold for each of the p + 16 steps, doubled for watching to the end, and 50 on top: a
    // preSpinTimes of 20 gives 2 * 36 + 50 = 122.
    EXPECT_EQ(wheel.currentGold, 2 * (p + 16) + 50);
    EXPECT_EQ(wheel.m_GoldText->Text(), std::to_string(wheel.currentGold));
    EXPECT_TRUE(IsShown("Gold"));
    EXPECT_TRUE(wheel.GetBlockBySlotIndex(wheel.m_Spin.m_Result.begin()->first)->IsDecided());
    EXPECT_TRUE(wheel.m_LuckyWheelResults[0]->IsActive());
    EXPECT_FALSE(wheel.m_LuckyWheelResults[1]->IsActive());
    Screenshot("lucky_wheel_result");

    // Gold is paid on collecting, not when the wheel stops, so the coins are read just before the
    // tap.
    const float coins = Run().m_CoinCollected;
    Tap("BtnCollect");
    EXPECT_EQ(Run().m_CoinCollected, coins + static_cast<float>(wheel.currentGold));
    if (first->m_Category != PerkCategory::Supply) EXPECT_EQ(Level(*first), owned + 1);
    EXPECT_EQ(m_Hides, 1);
    EXPECT_FALSE(wheel.IsActive());
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
}

TEST_F(PerkPopupsTest, ATapDuringTheFirstPhaseSkipsToTheEndForLessGold) {
    PopupLuckyWheel& wheel = PopupLuckyWheel::getInstance();
    ASSERT_TRUE(wheel.Show(0, 1, {}, {}));
    Tap("BtnSpin");
    RunSeconds(0.7f);
    Tap("PopupLuckyWheel/BtnSkip");
    // The steps are counted once instead of twice: a preSpinTimes of 20 gives 20 + 16 + 50 = 86,
    // against 122 when watched. The full sum is there right after the tap.
    EXPECT_EQ(wheel.currentGold, wheel.m_Spin.preSpinTimes + 16 + 50);
    // Skipping must not leave behind the highlight of a slot that the spin was just passing.
    for (const auto& slot : wheel.m_LuckyWheelItems) EXPECT_FALSE(slot->IsSelected());
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCollect"); }, 2));
}

TEST_F(PerkPopupsTest, TheFirstVideoSpinOfARunGrantsTwoResults) {
    PopupLuckyWheel& wheel = PopupLuckyWheel::getInstance();
    ASSERT_TRUE(wheel.Show(0, 1, {}, {}));
    EXPECT_EQ(wheel.m_SpinAdText->Text(), "Spin + 1");
    Tap("BtnAdSpin");
    WatchAd();
    EXPECT_EQ(Run().m_LuckyWheelSpin, 1);
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCollect"); }));
    // The wheel holds five results in any case; perkNum says how many of them are granted, here
    // the usual one and one for the video.
    EXPECT_EQ(wheel.m_Spin.perkNum, 2);
    EXPECT_TRUE(wheel.m_LuckyWheelResults[1]->IsActive());
    EXPECT_FALSE(wheel.m_LuckyWheelResults[2]->IsActive());
}

TEST_F(PerkPopupsTest, TheRemoveAdsPackBoughtAtTheWheelGivesItsVideoSpinAtOnce) {
    PopupLuckyWheel& wheel = PopupLuckyWheel::getInstance();
    ASSERT_TRUE(wheel.Show(0, 1, {}, {}));
    // The two packs differ in name_code alone, with the same price and iap_id, so it has to be the
    // name that decides whether the wheel sells one.
    const auto pack = [](std::string code) {
        return MakeShared<DBShopItem>(
            DBShopItem{.name_code = std::move(code),
                       .data = MakeShared<ShopItemData>(ShopItemData{.price = 2.99f, .iap_id = "ads"})});
    };
    wheel.ClickBuy(pack("GoldPack"));
    RunSeconds(0.1f);
    EXPECT_FALSE(TKAdUtils::CheckRemoveAds()) << "the wheel sells nothing but the remove-ads pack";
    EXPECT_FALSE(IsShown("PopupMessage"));

    wheel.ClickBuy(pack("RemoveAds"));
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupMessage/BtnMiddle"); }));
    EXPECT_TRUE(TKAdUtils::CheckRemoveAds());
    EXPECT_EQ(Run().m_LuckyWheelSpin, 0) << "the spin waits for the message";
    RunSeconds(0.5f);
    Screenshot("lucky_wheel_remove_ads");
    // Closing the message starts the video spin without a video: the run's spin count rises at
    // once, and two results follow as after a watched one.
    Tap("PopupMessage/BtnMiddle");
    EXPECT_EQ(Run().m_LuckyWheelSpin, 1);
    EXPECT_FALSE(IsShown("BtnSpin"));
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCollect"); }));
    EXPECT_EQ(wheel.m_Spin.perkNum, 2);
}

TEST_F(PerkPopupsTest, TheGoldWheelLandsOnFiveBagsAndCountsFiveGoldAStep) {
    PopupLuckyWheel& wheel = PopupLuckyWheel::getInstance();
    ASSERT_TRUE(wheel.ShowGold({}, {}));
    EXPECT_FALSE(IsShown("BtnAdSpin"));
    EXPECT_FALSE(IsShown("AdGuide"));
    RunSeconds(1);
    Screenshot("gold_wheel");
    Tap("BtnSpin");
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCollect"); }, 20));
    // Both parts are five times those of the perk wheel: a preSpinTimes of 20 gives 2 * 36 * 5 +
    // 250 = 610.
    EXPECT_EQ(wheel.currentGold, 2 * (wheel.m_Spin.preSpinTimes + 16) * 5 + 250);
    for (const auto& card : wheel.m_LuckyWheelResults) EXPECT_TRUE(card->IsActive());
    Screenshot("gold_wheel_result");
}

}  // namespace

namespace {

// The notice cannot be closed while it lists and for two seconds after, and says so only once it can.
TEST_F(PerkPopupsTest, TheNewPerkNoticeListsItsPerksThenMayBeClosedTwoSecondsLater) {
    Run().m_CurWorld = 3;  // which unlocks them
    Run().LoadAllPerksData();
    PopupNewPerks& notice = PopupNewPerks::getInstance();
    int closed = 0;
    notice.ShowNewPerkTut({Perk("HolyChalice"), Perk("PowerBullet"), Perk("AssassinBoots")}, [&closed] { ++closed; });
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    // Early enough that only two of the three entries are in, which shows that they come one after
    // another.
    RunSeconds(0.15f);
    EXPECT_EQ(notice.m_NewPerkContainer->ChildCount(), 2);
    EXPECT_FALSE(IsShown("PopupNewPerks/Skip")) << "while the entries still come in";
    RunSeconds(1);
    EXPECT_EQ(notice.m_NewPerkContainer->ChildCount(), 3);
    // Escape and a tap outside the panel are both ways to close it, and both have to be ignored
    // while it is locked.
    PressKey(Key::Escape);
    TapAt({8, 8});  // beside the panel
    EXPECT_TRUE(notice.IsShowing()) << "locked for two seconds after the last entry";
    EXPECT_FALSE(IsShown("PopupNewPerks/Skip"));
    // About 2.35 s have now passed since the notice opened, so the two-second lock is over if the
    // last entry came in by about 0.35 s.
    RunSeconds(1.2f);
    EXPECT_TRUE(IsShown("PopupNewPerks/Skip"));
    Screenshot("new_perks");
    PressKey(Key::Escape);
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(closed, 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(InGameManager::IS_PAUSE);

    // With the run off, the notice neither opens nor calls its close action, so the count stays at
    // 1.
    InGameManager::IS_ON_GAME = false;
    notice.ShowNewPerkTut({Perk("HolyChalice")}, [&closed] { ++closed; });
    EXPECT_FALSE(notice.IsActive());
    EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

TEST_F(PerkPopupsTest, TheAppliedPerkBannerGoesByItselfUnlessItHasNoDuration) {
    UIApplyPerkInGame& banner = UIApplyPerkInGame::getInstance();
    banner.Show(Perk("SerpentVenom"), 2);
    RunSeconds(0.4f);
    Screenshot("applied_perk_banner");
    // The four steps add up to 2.45 s: at 2.3 s the banner is still there, and at 2.5 s it is
    // gone.
    RunSeconds(1.9f);  // it grows, its texts fade in, it waits, and it shrinks: 0.15 s, 0.15 s, 2 s, 0.15 s
    EXPECT_TRUE(banner.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(banner.IsActive());

    // A duration of 0 means that it stays until ForceHide, not that it vanishes at once.
    banner.Show(Perk("SerpentVenom"), 0);
    RunSeconds(3);
    EXPECT_TRUE(banner.IsActive());
    banner.ForceHide();
    EXPECT_FALSE(banner.IsActive());
    banner.Show(Perk("HermesWings"), 2);
    // A banner hidden at full size has to start again from nothing, or the next one would appear
    // without growing.
    EXPECT_EQ(banner.m_Banner->LocalScale().x, 0);

    // A perk that this world's catalogue does not hold yet, as a treasure may grant, still shows its picture.
    banner.m_ImgPerk->SetSprite({});
    // Taken from DBHelper because Perk looks only in this run's list. The sprite was cleared just
    // before, so a picture left from the last banner cannot pass the check.
    banner.Show(DBHelper::GetPerkModelByNameCode("FireDrake"), 2);
    EXPECT_TRUE(banner.m_ImgPerk->GetSprite());
}

}  // namespace

namespace {

TEST_F(PerkPopupsTest, ALevelUpOfTheDefenceEventTakesSeveralPicksFromFreshOffers) {
    SetConfig("cf_max_perk_per_select_defend_event", "3");
    Run().m_GameMode = GameMode::Event;
    Run().m_GameplayType = PlayType::Defense;
    PopupPerkLevelUp& popup = OpenLevelUp();
    for (int pick = 1; pick <= 3; ++pick) {
        EXPECT_TRUE(popup.IsShowing()) << pick;
        // The first card is read again in each round, because a pick replaces the offer until the
        // configured three are used up.
        popup.DoApplyPerk(popup.m_ListPerks[0], true);
    }
    EXPECT_FALSE(popup.IsShowing());
    // The three picks belong to one opening of the popup, so its hide action runs once, after the
    // last.
    EXPECT_EQ(m_Hides, 1);
    EXPECT_EQ(Run().m_PerkSelectTimes, 3 + 3);
}

// A pick after the defended target has fallen only closes the offer.
TEST_F(PerkPopupsTest, APickOnceTheDefenceHasFallenAppliesNothing) {
    Run().m_GameplayType = PlayType::Defense;
    PopupPerkLevelUp& popup = OpenLevelUp();
    popup.m_ListPerks = {Perk("SerpentVenom")};
    InGameManager::IS_DEFENSE_FALLEN = true;
    popup.OnSelectPerk(popup.m_ListPerks[0], true);
    // Set back by hand, because the fixture's destructor does not reset this flag.
    InGameManager::IS_DEFENSE_FALLEN = false;
    EXPECT_EQ(Level(*Perk("SerpentVenom")), 0);
    EXPECT_FALSE(popup.IsShowing());
    // The caller still gets its hide action although nothing was applied, so the run can go on.
    EXPECT_EQ(m_Hides, 1);
}

// The share of the run done reads as every run event writes a number: seven digits at most, none for a whole one.
TEST_F(PerkPopupsTest, APickLogsTheShareOfTheRunDoneAsANumberReads) {
    // Has to exist before the first pick, so that it catches the events logged from then on.
    AnalyticsSpy analytics;
    const struct {
        float timer, total;
        // A third shows float precision in the seventh digit, 33.33334 and not 33.33333. A total
        // of 0 logs 0% instead of dividing by it.
        const char* logged;
    } cases[] = {{30, 100, "30%"}, {1, 3, "33.33334%"}, {5, 0, "0%"}};
    for (const auto& c : cases) {
        PopupPerkLevelUp& popup = OpenLevelUp();
        // Both times are set after the offer has opened and before the pick, as the share is
        // worked out when the pick is logged.
        m_Scene->SetTotalMapTime(c.total);
        m_Scene->m_Timer = c.timer;
        popup.OnSelectPerk(popup.m_ListPerks[0], true);
        ASSERT_FALSE(analytics.Events("select_perk").empty());
        // The spy gathers events over all the cases, so the newest one belongs to this case.
        EXPECT_EQ(analytics.Events("select_perk").back().at("process_completed"), c.logged);
        RunSeconds(0.5f);
    }
}

}  // namespace

// The second world's first run brings more new perks than the panel shows at once.
TEST_F(PerkPopupsTest, TheNewPerkNoticeShowsThatItsListGoesOnAndEnterClosesIt) {
    Run().m_CurWorld = 2;
    Run().LoadAllPerksData();
    PopupNewPerks& notice = PopupNewPerks::getInstance();
    int closed = 0;
    // The list was filled by the LoadAllPerksData call above for world 2, so the order of these
    // lines matters.
    notice.ShowNewPerkTut(Run().m_ListNewPerks, [&closed] { ++closed; });
    // Long enough for the entries to come in and for the two seconds in which the notice cannot be
    // closed.
    RunSeconds(4);
    Screenshot("new_perks_long");
    ASSERT_TRUE(IsShown("PopupNewPerks/More"));
    const Rect arrow = Ui::ScreenRect(Shown("PopupNewPerks/More"));
    // Checks the arrow against all the text on screen, so an entry scrolled underneath it would be
    // caught as well.
    for (const Ui::VisibleItem& item : Ui::ListVisible())
        if (item.kind == Ui::VisibleItem::Kind::Text) EXPECT_FALSE(item.rect.Overlaps(arrow)) << item.text;
    EXPECT_TRUE(IsShown("PopupNewPerks/PartnerLocked")) << "an evolution's partner not met yet";
    // Position 0 is the bottom of the list.
    notice.m_ScrollRect->SetVerticalPosition(0);
    RunSeconds(0.1f);
    EXPECT_FALSE(IsShown("PopupNewPerks/More")) << "not once the list's end is in view";
    PressKey(Key::Enter);
    RunSeconds(0.1f);
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(closed, 1);

    notice.ShowNewPerkTut({Perk("HolyChalice")}, {});
    RunSeconds(4);
    EXPECT_FALSE(IsShown("PopupNewPerks/More")) << "a short list has nothing below";
}
