/*
 * Takes the magnet blessing through its popup, its HUD button and its analytics event. The
 * blessing's level lives in the run's m_Blessings map, which the popup writes on a claim and the
 * button reads when it is updated. A claim also counts itself in the saved progress and widens the
 * hero's magnet range. The fixture supplies the configuration, so a test that wants other levels
 * must set its own before it opens the popup.
 */
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "run/hud/blessing_button.h"
#include "run/hud/main_game_ui.h"
#include "run/offers/ad_blessing_item.h"
#include "run/offers/popup_blessing.h"
#include "run/popups/run_popups_fixture.h"
#include "support/analytics_spy.h"
#include "support/screenshot.h"

namespace {

// The magnet blessing at four levels: two for adverts, the others for 100 rubies each.
class BlessingTest : public RunPopupsTest {
protected:
    BlessingTest() {
        SetConfig("cf_blessing_Magnet", R"({"is_percent": 1, "price_ruby": 100, "stats": [0.25, 0.5, 1, 1.5]})");
        m_Hero = Manager().m_Hero;
        // A base of 2 at scale 1 gives round ranges: 2 * 1.25 = 2.5 at level 1 and 2 * 2 = 4 at
        // level 3.
        m_Hero->m_BaseRangeMagnetItem = 2;
        m_Hero->m_Scale = 1;
    }

    void Open() {
        PopupBlessing::getInstance().Show(BlessingType::Magnet);
        RunSeconds(0.5f);
    }
    static int Level() {
        // A blessing not yet taken has no entry in the map, and at() would throw for it, so it is
        // reported as level 0.
        return Run().m_Blessings.contains(BlessingType::Magnet) ? Run().m_Blessings.at(BlessingType::Magnet) : 0;
    }
    // Levels count from 1 and the list from 0. A level beyond the configured ones throws.
    static const AdBlessingItem& Row(int level) { return *PopupBlessing::getInstance().listBlessingItem.at(level - 1); }
    // Sums up each row by the first of its icons or buttons that is active, in this order of
    // precedence. It reads four rows, so it needs a configuration with four levels.
    static std::vector<std::string> Claimable() {
        std::vector<std::string> shown;
        for (int level = 1; level <= 4; ++level) {
            const AdBlessingItem& row = Row(level);
            if (row.checkIcon->IsActive())
                shown.push_back("held");
            else if (row.btnClaim->IsActive())
                shown.push_back("ad");
            else if (row.btnClaimRuby->IsActive())
                shown.push_back("ruby");
            else if (row.btnUnavailable->IsActive())
                shown.push_back("locked");
            else
                shown.push_back("?");
        }
        return shown;
    }

    Ref<HeroController> m_Hero;
    AnalyticsSpy m_Analytics;
};

using Rows = std::vector<std::string>;

TEST_F(BlessingTest, TwoLevelsComeForAdvertsAndTheNextForRubiesEachWideningTheMagnet) {
    SetRubies(100);
    // Gives the range without a blessing, to be compared with the wider ones after each claim.
    m_Hero->CalcMagnetRange();
    Open();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(TextOf("PopupBlessing/Title"), "Magnet blessing");
    EXPECT_EQ(Claimable(), (Rows{"ad", "locked", "locked", "locked"}));
    EXPECT_EQ(Row(1).txtBlessEffect->Text(), "+25%");
    // The price reads as rubies owned over rubies asked. Level 2 comes for an advert, so its price
    // is hidden.
    EXPECT_EQ(Row(3).txtPrice->Text(), "100/100");
    EXPECT_FALSE(Row(2).txtPrice->GetNode().IsActive());
    EXPECT_FLOAT_EQ(m_Hero->m_CurrentRangeMagnet, 2);

    StartAd("PopupBlessing/BtnClaim");
    CloseAdEarly();
    RunSeconds(3);
    EXPECT_EQ(Level(), 0) << "an advert closed early grants nothing";
    // One row at most offers an advert at a time, so the same button path serves for level 1 and
    // then for level 2.
    StartAd("PopupBlessing/BtnClaim");
    FinishAd();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Progress().count_blessing_magnet_ad, 1);
    EXPECT_FLOAT_EQ(m_Hero->m_CurrentRangeMagnet, 2.5f);
    EXPECT_EQ(Claimable(), (Rows{"held", "ad", "locked", "locked"}));
    StartAd("PopupBlessing/BtnClaim");
    FinishAd();
    EXPECT_EQ(Claimable(), (Rows{"held", "held", "ruby", "locked"}));
    Screenshot("blessing");

    // Set before the claim, because the event logs the share of the run at that moment: 50 / 200
    // is 25%.
    m_Scene->SetTotalMapTime(200);
    m_Scene->m_Timer = 50;
    Tap("PopupBlessing/BtnClaimRuby");
    EXPECT_EQ(Level(), 3);
    const EventParams& logged = m_Analytics.Events("ad_blessing").back();
    EXPECT_EQ(logged.at("blessing_level"), "3");
    EXPECT_EQ(logged.at("price_ruby"), "100");
    EXPECT_EQ(logged.at("process_completed"), "25%");
    EXPECT_EQ(Game()->ruby, 0) << "exactly the price";
    EXPECT_EQ(Progress().count_blessing_magnet_ruby, 1);
    // The share of the new level replaces the earlier ones: 2 * (1 + 1) = 4, where adding up 0.25,
    // 0.5 and 1 would give 5.5.
    EXPECT_FLOAT_EQ(m_Hero->m_CurrentRangeMagnet, 4);
    EXPECT_EQ(Claimable(), (Rows{"held", "held", "held", "ruby"}));
    EXPECT_EQ(Row(4).txtPrice->Text(), "0/100") << "the rows follow the wallet";

    // The fourth row still has its button with an empty wallet, but the tap changes neither the
    // level nor the count.
    Tap("PopupBlessing/BtnClaimRuby");
    EXPECT_EQ(Level(), 3) << "no rubies left";
    EXPECT_EQ(Progress().count_blessing_magnet_ruby, 1);
}

// Its three levels are a floor: a higher level bought with rubies stays.
TEST_F(BlessingTest, AnUnlimitedMagnetBoughtWhileOpenLiftsTheLevelToThreeAndNeverLowers) {
    Run().m_Blessings[BlessingType::Magnet] = 1;
    Open();
    Progress().unlimited_blessing_magnet = 1;
    // The open popup takes up the purchase when this message arrives, so changing the saved field
    // alone is not enough for the check.
    MessageBus::Post(GameEvent::UPDATE_MONEY);
    RunFrames(1);
    EXPECT_EQ(Level(), 3);
    Run().m_Blessings[BlessingType::Magnet] = 4;
    MessageBus::Post(GameEvent::UPDATE_MONEY);
    RunFrames(1);
    EXPECT_EQ(Level(), 4);
}

TEST_F(BlessingTest, TheHudButtonShowsTheLevelAndTheUnlimitedMagnetStartsAtThree) {
    MainGameUI& hud = Prefab<MainGameUI>::Find(MainGameUI::kTemplate).Instantiate();
    BlessingButton& button = *hud.m_BlessingBtn.at(0);
    RunFrames(1);
    EXPECT_EQ(button.m_AdText->Text(), "Lv. 0/4") << "from its first frame";
    Screenshot("hud_blessing");
    EXPECT_TRUE(button.m_AdImg->IsActive());

    // Written straight into the map, so the button has to be told to read it again.
    Run().m_Blessings[BlessingType::Magnet] = kUnlimitedMagnetLevel;
    button.UpdateUI();
    EXPECT_EQ(button.m_AdText->Text(), "Lv. 3/4");
    EXPECT_TRUE(button.m_AdImg->IsActive());
    Open();
    EXPECT_EQ(Claimable(), (Rows{"held", "held", "held", "ruby"}));
    Tap("PopupBlessing/BtnClose");
    EXPECT_FALSE(IsShown("PopupBlessing"));
    EXPECT_FALSE(InGameManager::IS_PAUSE);

    Run().m_Blessings[BlessingType::Magnet] = 4;
    button.UpdateUI();
    EXPECT_EQ(button.m_AdText->Text(), "Lv. 4/4");
    // The advert icon goes at the top level, where nothing is left to claim.
    EXPECT_FALSE(button.m_AdImg->IsActive());
}

TEST_F(BlessingTest, AnUnconfiguredBlessingOpensNothingAndPlainEffectsReadAsNumbers) {
    SetConfig("cf_blessing_Magnet", "");
    PopupBlessing::getInstance().Show(BlessingType::Magnet);
    EXPECT_FALSE(PopupBlessing::getInstance().IsShowing());
    // None has no configuration either. In both cases the popup must stay down without pausing the
    // run, or nothing would be there to end the pause.
    PopupBlessing::getInstance().Show(BlessingType::None);
    EXPECT_FALSE(PopupBlessing::getInstance().IsShowing());
    EXPECT_FALSE(InGameManager::IS_PAUSE);

    // One stat makes one row, so Claimable, which reads four, cannot be used here.
    SetConfig("cf_blessing_Magnet", R"({"is_percent": 0, "stats": [0.25]})");
    Open();
    EXPECT_EQ(Row(1).txtBlessEffect->Text(), "+0.25");
    EXPECT_EQ(PopupBlessing::getInstance().listBlessingItem.size(), 1u);
}

// The share of the run done reads as every run event writes a number: seven digits at most, none for a whole one.
TEST_F(BlessingTest, AClaimLogsTheShareOfTheRunDoneAsANumberReads) {
    // As a float, 1/3 is slightly more than a third, and a hundred times that rounds to 33.333336,
    // hence the final 4 in seven digits. A total of 0 gives 0% instead of a division by zero.
    const struct {
        float timer, total;
        const char* logged;
    } cases[] = {{50, 200, "25%"}, {1, 3, "33.33334%"}, {5, 0, "0%"}};
    for (const auto& c : cases) {
        // Each pass goes back to level 2 with a full price in the wallet, so that the next claim
        // is again level 3 for rubies.
        Run().m_Blessings[BlessingType::Magnet] = 2;
        SetRubies(100);
        Open();
        m_Scene->SetTotalMapTime(c.total);
        m_Scene->m_Timer = c.timer;
        Tap("PopupBlessing/BtnClaimRuby");
        ASSERT_EQ(Level(), 3);
        EXPECT_EQ(m_Analytics.Events("ad_blessing").back().at("process_completed"), c.logged);
    }
}

TEST_F(BlessingTest, AShareThatAFloatCannotHoldExactlyStillReadsShort) {
    // The floats nearest to 0.3 and 0.6 lie just above them, so a hundred times their value can
    // come out past 30 and 60. The label must not show that tail.
    SetConfig("cf_blessing_Magnet", R"({"is_percent": 1, "stats": [0.3, 0.6]})");
    Open();
    EXPECT_EQ(Row(1).txtBlessEffect->Text(), "+30%");
    EXPECT_EQ(Row(2).txtBlessEffect->Text(), "+60%");
}

}  // namespace
