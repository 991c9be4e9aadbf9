/*
 * Checks the advert boost from the weighted draw, through a room's boxes, to the popup, its spin
 * and the claim. The fixture writes three boost rows with chosen weights, and the tests then call
 * the manager directly or open the popup on a named boost. A claim is possible after a finished
 * advert and a completed spin, so the helpers keep that order. Effects are read back from the
 * hero, the saved revives and the count of popup closings.
 */
#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/worlds/db_room.h"
#include "engine/core/random.h"
#include "engine/ui/ui_label.h"
#include "run/offers/ad_boost_manager.h"
#include "run/offers/item_ad_boost.h"
#include "run/offers/popup_ad_boost.h"
#include "run/offers/ui_apply_ad_boost.h"
#include "run/popups/run_popups_fixture.h"
#include "support/screenshot.h"

namespace {

// The shipped boosts' names on rows of our own weights, in a run of world 2.
class AdBoostTest : public RunPopupsTest {
protected:
    // Doubled braces are literal ones for fmt, and the three single pairs take the weights in
    // order. The second number of e_worlds is the one that world 2 uses, so the boosts here are
    // worth 30 attack, 150 health and 2 lives.
    void Boosts(int attack, int health, int life) {
        AddRows<DBAdBoost>(fmt::format(R"([
            {{"id": 1, "name_code": "AdBoostAttack", "stat": "atk", "weight": {}, "e_worlds": [20, 30]}},
            {{"id": 2, "name_code": "AdBoostHealth", "stat": "Hp", "weight": {}, "e_worlds": [100, 150]}},
            {{"id": 3, "name_code": "AdBoostLife", "stat": "life", "weight": {}, "e_worlds": [1, 2]}}])",
                                       attack, health, life));
    }
    // How often each boost, and none, comes out of 300 draws.
    static std::map<std::string, int> Draws(const std::string& favoured = "") {
        std::map<std::string, int> counts;
        for (int i = 0; i < 300; ++i) {
            const Shared<DBAdBoost> boost = AdBoostManager::RandomAdBoost({}, favoured);
            // An empty result is counted as "none", so a gap in the weights shows up in the map
            // instead of crashing the loop.
            ++counts[boost ? boost->name_code : "none"];
        }
        return counts;
    }
    // Gives null for a name without a row, so Boosts must have run before a test offers one.
    static Shared<DBAdBoost> Boost(std::string_view name) {
        for (const auto& row : DBHelper::GetList<DBAdBoost>())
            if (row->name_code == name) return row;
        return nullptr;
    }
    void Offer(std::string_view name) {
        // The callback counts closings in m_Hidden, whether the boost was claimed or declined.
        PopupAdBoost::getInstance().Show(2, Boost(name), [this] { ++m_Hidden; });
        RunSeconds(0.5f);
    }
    // Needs an open offer. The two seconds let the spin end before the claim is tapped.
    void SpinAndClaim() {
        StartAd("PopupAdBoost/BtnSpin");
        FinishAd();
        RunSeconds(2);
        Tap("PopupAdBoost/BtnClaim");
    }
    int m_Hidden = 0;
};

TEST_F(AdBoostTest, TheDrawWalksTheWeightsAndAFavouredBoostCountsDouble) {
    Boosts(50, 30, 20);
    // A fixed seed makes the comparisons below repeatable, since they rest on 300 random draws.
    Random::Seed(3);
    const auto even = Draws();
    EXPECT_EQ(even.count("none"), 0u) << "weights of 100 leave no gap";
    EXPECT_GT(even.at("AdBoostAttack"), even.at("AdBoostHealth"));
    EXPECT_GT(even.at("AdBoostHealth"), even.at("AdBoostLife"));
    // Attack is the first row, so its doubled weight of 100 fills the range of the draw and the
    // walk does not get to health or life.
    EXPECT_EQ(Draws("AdBoostAttack"), (std::map<std::string, int>{{"AdBoostAttack", 300}})) << "50 counts as 100";
}

TEST_F(AdBoostTest, ARoomOffersABoostOnlyThroughASingleRowBoxAndFromTheConfiguredLevel) {
    // With the whole weight on attack, the boost that a room brings is known in advance.
    Boosts(100, 0, 0);
    // The pair is refused for having two rows although both are sure, the negative chance does not
    // come up, and the gold box holds another item.
    AddRows<DBGachaBox>(R"([{"boxId": "AdBoostSure", "item": "AdBoostReward", "chance": 10000},
        {"boxId": "AdBoostPair", "item": "AdBoostReward", "chance": 10000},
        {"boxId": "AdBoostPair", "item": "AdBoostReward", "chance": 10000},
        {"boxId": "AdBoostNever", "item": "AdBoostReward", "chance": -1},
        {"boxId": "AdBoostGold", "item": "Gold", "chance": 10000}])");
    // The name check is case-sensitive, for a room box as well as for an item.
    EXPECT_TRUE(AdBoostManager::IsAdBoost("Room_AdBoost_1"));
    EXPECT_FALSE(AdBoostManager::IsAdBoost("Room_adboost_1"));
    EXPECT_FALSE(AdBoostManager::IsAdBoost(DBGachaBox{.item = "adboostreward"}));

    const DBRoom unlucky{.gachabox = {"AdBoostPair", "AdBoostNever", "AdBoostGold"}};
    const DBRoom lucky{.gachabox = {"AdBoostPair", "AdBoostSure"}};
    Game()->level = 2;
    EXPECT_FALSE(AdBoostManager::CanShowAdBoost(lucky, "")) << "below level 3";
    Game()->level = 3;
    // Repeated because a box is drawn by chance, so a single refusal could be luck.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(AdBoostManager::CanShowAdBoost(unlucky, ""));
    const Shared<DBAdBoost> boost = AdBoostManager::CanShowAdBoost(lucky, "");
    ASSERT_TRUE(boost);
    EXPECT_EQ(boost->name_code, "AdBoostAttack");
}

TEST_F(AdBoostTest, AWatchedAdvertRevealsTheBoostAndTheClaimGivesItToTheHeroOnce) {
    Boosts(40, 40, 20);
    HeroController& hero = *Manager().m_Hero;
    // Copied before the offer, so that the claim can be checked as an exact gain of 30.
    const float dmg = hero.m_HeroDataCurrent->m_DmgShow;
    Offer("AdBoostAttack");
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "the run goes on behind";
    EXPECT_TRUE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_TRUE(PopupAdBoost::getInstance().itemAdBoost->m_UnknowHolder->IsActive());
    EXPECT_EQ(PopupAdBoost::getInstance().m_ListItemAdBoost.size(), 3u);
    // The list of possible boosts shows the value without a plus sign, while the revealed one
    // below reads "Attack +30".
    EXPECT_EQ(PopupAdBoost::getInstance().m_ListItemAdBoost[0]->txtName->Text(), "Attack 30") << "world 2's value";

    StartAd("PopupAdBoost/BtnSpin");
    CloseAdEarly();
    // Longer than a whole spin takes, so a late reveal would be seen too.
    RunSeconds(3);
    EXPECT_TRUE(IsShown("PopupAdBoost/BtnSpin")) << "an advert closed early reveals nothing";
    StartAd("PopupAdBoost/BtnSpin");
    FinishAd();
    // Closing is not possible while the spin runs; the claim comes after it.
    EXPECT_FALSE(IsShown("PopupAdBoost/BtnClose"));
    RunSeconds(2);
    EXPECT_FALSE(PopupAdBoost::getInstance().itemAdBoost->isSpinning);
    EXPECT_EQ(PopupAdBoost::getInstance().itemAdBoost->txtName->Text(), "Attack +30");
    Screenshot("ad_boost");
    Tap("PopupAdBoost/BtnClaim");
    EXPECT_FLOAT_EQ(hero.m_HeroDataCurrent->m_DmgShow, dmg + 30);
    EXPECT_FALSE(IsShown("PopupAdBoost"));
    EXPECT_EQ(m_Hidden, 1);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf("UIApplyAdBoost/Msg"), "Attack +30");
    Screenshot("ad_boost_banner");
    RunSeconds(3);
    EXPECT_FALSE(IsShown("UIApplyAdBoost")) << "gone after two seconds";
}

TEST_F(AdBoostTest, ALifeBoostAddsSavedRevivesAndAStatIsReadWhateverItsCase) {
    Boosts(40, 40, 20);
    const int revives = Game()->revive;
    Offer("AdBoostLife");
    SpinAndClaim();
    // World 2's value for a life is 2, and it goes to the saved game instead of the hero's stats.
    EXPECT_EQ(Game()->revive, revives + 2);

    HeroController& hero = *Manager().m_Hero;
    const float hp = hero.m_HeroDataCurrent->m_HP;
    Offer("AdBoostHealth");
    SpinAndClaim();
    EXPECT_FLOAT_EQ(hero.m_HeroDataCurrent->m_HP, hp + 150) << "\"Hp\" is hp";

    // Declining leaves health as the claim before it left it, but still calls the callback, hence
    // three closings in all.
    Offer("AdBoostHealth");
    Tap("PopupAdBoost/BtnClose");
    EXPECT_FALSE(IsShown("PopupAdBoost"));
    EXPECT_FLOAT_EQ(hero.m_HeroDataCurrent->m_HP, hp + 150);
    EXPECT_EQ(m_Hidden, 3);
}

}  // namespace
