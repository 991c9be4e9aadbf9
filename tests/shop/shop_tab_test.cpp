#include <gtest/gtest.h>

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/config/game_config_manager.h"
#include "data/enums/game_feature.h"
#include "data/enums/item_rarity.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/time/my_time_manager.h"
#include "home/scene/scene_home.h"
#include "shop/popups/popup_confirm_ruby.h"
#include "shop/popups/shop_popups.h"
#include "shop/purchase/shop_helper.h"
#include "shop/tab/scene_shop.h"
#include "shop/tab/shop_offer.h"
#include "shop/tab/shop_sections.h"
#include "shop/tab/ui_shop.h"
#include "support/free_rewards_test.h"
#include "support/screenshot.h"

namespace {

// A change that depends on a roll or on the day's sale: only its direction is known.
constexpr int64_t kMore = std::numeric_limits<int64_t>::min();
constexpr int64_t kLess = std::numeric_limits<int64_t>::max();

// A player well into the game at home on the Shop tab, with every section open, gold, rubies and keys, and ads that
// can be watched.
class ShopTabTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    ShopTabTest() {
        m_Save->level = 10;
        m_Save->gold = 500000;
        m_Save->ruby = 20000;
        m_Progress.play_story_mode_count = 6;
        m_Progress.keys["silver"] = 12;
        m_Progress.keys["gold"] = 1;
        m_Progress.keys["special"] = 1;
        m_Progress.keys["hero_shard"] = 1;
        // Every feature has been presented, so that no news stands in front of the shop; the daily reward, which
        // would open by itself, is left out.
        for (const GameFeature feature : EnumValues<GameFeature>())
            if (feature != GameFeature::DailyReward) m_Progress.SetUnlockedFeature(feature);
        UserData::SetBestWorld(3);
        DBHelper::SaveGameData(m_Save);
        OpenShop();
    }

    void OpenShop() {
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(1);
        CloseOffers();
        Tap("BtnShop");
        RunSeconds(1);
    }

    // The home's own offers may come up on the Battle tab; they let themselves be closed after a second.
    void CloseOffers() {
        for (const char* offer : {"PopupOfferAdHero/BtnClose", "PopupOfferGold/BtnClose"}) {
            if (!IsShown(offer)) continue;
            RunSeconds(1);
            Tap(offer);
            RunSeconds(0.5f);
        }
    }

    // Away to the Battle tab and back, as a player comes back to the shop later.
    void ReopenShop() {
        Tap("BtnBattle");
        RunSeconds(0.5f);
        CloseOffers();
        Tap("BtnShop");
        RunSeconds(1);
    }

    static UIShop& Shop() { return *SceneHome::instance()->panelShop; }
    static DBGameData& Save() { return *DBHelper::GetGameData(); }
    static int Keys(const char* kind) { return Save().data->keys.GetOr(kind); }

    // The carousels below the first have no place of their own to scroll to.
    void ScrollTo(ShopCategory category) {
        if (category == ShopCategory::WeaponS) {
            Shop().shopScroll->ScrollTo(Shop().shopWeaponS->GetNode());
        } else if (category == ShopCategory::Hero) {
            Shop().shopScroll->ScrollTo(Shop().shopHero->GetNode());
        } else {
            Shop().ScrollToCategory(category);
        }
        RunSeconds(0.6f);
    }

    // Answers what a purchase asks, watching its ad and confirming its rubies, and closes its reveal.
    void FinishPurchase() {
        for (int step = 0; step < 40; ++step) {
            RunSeconds(0.5f);
            if (IsShown("BtnCloseAd")) {
                RunSeconds(4);
            } else if (IsShown("PopupConfirmRuby/BtnContinue")) {
                Tap("PopupConfirmRuby/BtnContinue");
            } else if (IsShown("BtnSkipAll")) {
                Tap("BtnSkipAll");
            } else if (IsShown("PopupChestOpen2/BtnOk")) {
                Tap("PopupChestOpen2/BtnOk");
            } else if (IsShown("PopupChestOpen/BtnClose")) {
                Tap("PopupChestOpen/BtnClose");
            } else if (IsShown("PopupUnlockHero2/BtnOk")) {
                Tap("PopupUnlockHero2/BtnOk");
            } else if (!PopupLoading::getInstance().IsBlocking() && !ShopHelper::IsBusy()) {
                return;
            }
        }
        Screenshot("purchase_stuck");
        ADD_FAILURE() << "the purchase did not end";
    }

    void Buy(ShopCategory section, const std::string& control) {
        ScrollTo(section);
        Tap(control);
        FinishPurchase();
    }
};

void ExpectChange(int64_t before, int64_t after, int64_t change, const std::string& what) {
    if (change == kMore) {
        EXPECT_GT(after, before) << what;
    } else if (change == kLess) {
        EXPECT_LT(after, before) << what;
    } else {
        EXPECT_EQ(after - before, change) << what;
    }
}

// Through the buttons: a row of every section for each unit that the section sells in, each paying once and giving
// once, and the balances the same after a restart.
TEST_F(ShopTabTest, EverySectionSellsForEachOfItsUnits) {
    const struct {
        ShopCategory section;
        const char* control;
        int64_t ruby, gold;
        int silverKeys = 0;
        int purchases = 0;
        int goldKeys = 0;
        const char* otherKey = "special";
        int otherKeys = 0;
    } cases[] = {
        {ShopCategory::Gold, "ShopGold/Gold1/BtnBuy", 0, kMore},        // the day's free claim
        {ShopCategory::Gold, "ShopGold/Gold1/BtnBuy", 0, kMore},        // then by ad
        {ShopCategory::Gold, "ShopGold/Gold2/BtnBuy", -450, kMore},     // rubies, confirmed
        {ShopCategory::Ruby, "ShopRuby/Ruby1/BtnBuy", 120, 0},          // free
        {ShopCategory::Ruby, "ShopRuby/Ruby2/BtnBuy", 600, 0, 0, 1},    // money
        {ShopCategory::Daily, "ShopDaily/Daily1/BtnBuy", 0, kMore},     // free
        {ShopCategory::Daily, "ShopDaily/Daily1/BtnBuy", 0, kMore},     // by ad
        {ShopCategory::Daily, "ShopDaily/Daily4/BtnBuy", 0, kLess, 1},  // gold for a key
        {ShopCategory::Daily, "ShopDaily/Daily3/BtnBuy", kLess, 0},     // rubies, unasked
        {ShopCategory::Chest, "ShopChest/Chest1/BtnKey", 0, 0, -1},     // a key
        {ShopCategory::SpecialChest, "ShopSpecialChest/SpecialChest1/BtnPrice", -450, 0},
        {ShopCategory::SpecialChest, "ShopSpecialChest/SpecialChest2/BtnKey", 0, 0, 0, 0, 0, "special", -1},
        {ShopCategory::HeroShard, "ShopHeroShard/HeroShardChest1/BtnPrice", -300, 0},
        {ShopCategory::HeroShard, "ShopHeroShard/HeroShardChest2/BtnKey", 0, 0, 0, 0, 0, "hero_shard", -1},
        {ShopCategory::Alchemy, "ShopAlchemy/AlchemyChest1/BtnPrice", 0, -20000},
        {ShopCategory::Offers, "ShopOffers/Pack1/BtnBuy", 200, 5000, 3, 1},
        {ShopCategory::WeaponS, "ShopWeaponS/WeaponS1/BtnBuy", 500, 0, 0, 1},
        {ShopCategory::Hero, "ShopHero/Hero_PirateKing/BtnBuy", 0, 0, 0, 1},
    };
    for (const auto& test : cases) {
        const int64_t ruby = Save().ruby, gold = Save().gold;
        const int keys = Keys("silver"), goldKeys = Keys("gold"), purchases = Save().data->purchase_count;
        const int otherKeys = Keys(test.otherKey);
        Buy(test.section, test.control);
        ExpectChange(ruby, Save().ruby, test.ruby, std::string(test.control) + " rubies");
        ExpectChange(gold, Save().gold, test.gold, std::string(test.control) + " gold");
        EXPECT_EQ(Keys("silver") - keys, test.silverKeys) << test.control;
        EXPECT_EQ(Keys("gold") - goldKeys, test.goldKeys) << test.control;
        EXPECT_EQ(Keys(test.otherKey) - otherKeys, test.otherKeys) << test.control;
        EXPECT_EQ(Save().data->purchase_count - purchases, test.purchases) << test.control;
    }
    const int64_t ruby = Save().ruby, gold = Save().gold;
    const int keys = Keys("silver");
    SaveAndRestart();
    EXPECT_EQ(std::tuple(Save().ruby, Save().gold, Keys("silver")), std::tuple(ruby, gold, keys));
}

// A chest opened ten at a time pays its ten-pull once; the second pity box comes on the tenth roll, and the pity
// count that the chest shows starts again.
TEST_F(ShopTabTest, ChestsOpenOnceAndTenAtATimeWithThePityBoxOnItsCount) {
    const auto epicPieces = [] {
        return std::ranges::count_if(DBHelper::GetList<DBPlayerEquipmentItem>(), [](const auto& piece) {
            return piece->rarity >= static_cast<int>(ItemRarity::Epic);
        });
    };
    const int64_t ruby = Save().ruby;
    const auto epic = epicPieces();
    Buy(ShopCategory::SpecialChest, "ShopSpecialChest/SpecialChest1/BtnPrice10");
    EXPECT_EQ(Save().ruby, ruby - 4050);
    EXPECT_GE(epicPieces(), epic + 1) << "the tenth roll is the second pity box's";
    EXPECT_EQ(DBHelper::GetShopBuy("10_SpecialChest1"), 0);
    EXPECT_THAT(TextOf("ShopSpecialChest/SpecialChest1/TxtPity"), testing::HasSubstr("within 10"));

    // The silver chest's pity piece comes with the tenth key.
    for (int open = 1; open <= 10; ++open) {
        if (open == 10) EXPECT_THAT(TextOf("ShopChest/Chest1/TxtPity"), testing::HasSubstr("next one"));
        Buy(ShopCategory::Chest, "ShopChest/Chest1/BtnKey");
    }
    EXPECT_EQ(Keys("silver"), 2);
    EXPECT_THAT(TextOf("ShopChest/Chest1/TxtPity"), testing::HasSubstr("within 10"));
    Screenshot("shop_chest_after_pity");
}

// A timed chest offers its ad once the cooldown is over, and the ad starts the cooldown again.
TEST_F(ShopTabTest, ATimedChestIsFreeByAdOncePerCooldown) {
    ScrollTo(ShopCategory::Chest);
    EXPECT_FALSE(IsShown("ShopChest/Chest1/BtnWatchAd"));
    GetClock().Advance(TimeSpan::FromMinutes(241));
    ReopenShop();
    const size_t pieces = DBHelper::GetList<DBPlayerEquipmentItem>().size();
    Buy(ShopCategory::Chest, "ShopChest/Chest1/BtnWatchAd");
    EXPECT_GT(DBHelper::GetList<DBPlayerEquipmentItem>().size(), pieces);
    EXPECT_FALSE(IsShown("ShopChest/Chest1/BtnWatchAd"));
    EXPECT_THAT(TextOf("ShopChest/Chest1/TxtFreeTimer"), testing::StartsWith("Free in: 4h"));
}

// A deal bought out shows its tick until the day changes, when the deals are rolled again and it is for sale.
TEST_F(ShopTabTest, TheDailyDealsRenewWhenTheDayChanges) {
    Buy(ShopCategory::Daily, "ShopDaily/Daily2/BtnBuy");
    EXPECT_TRUE(IsShown("ShopDaily/Daily2/Check"));
    EXPECT_FALSE(IsShown("ShopDaily/Daily2/BtnBuy"));
    GetClock().Set(MyTimeManager::Now().Date().AddDays(1) + TimeSpan::FromMinutes(1));
    ReopenShop();
    Shop().UpdateItem("Daily2");
    ScrollTo(ShopCategory::Daily);
    EXPECT_TRUE(IsShown("ShopDaily/Daily2/BtnBuy"));
    EXPECT_FALSE(IsShown("ShopDaily/Daily2/Check"));
}

// Short of rubies, a buy opens the ruby top-up and takes nothing.
TEST_F(ShopTabTest, ShortOfRubiesABuyOpensTheTopUpAndTakesNothing) {
    Save().ruby = 100;
    const int64_t gold = Save().gold;
    ScrollTo(ShopCategory::Gold);
    Tap("ShopGold/Gold2/BtnBuy");
    RunSeconds(0.5f);
    Tap("PopupConfirmRuby/BtnContinue");
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PopupBuyRuby"));
    EXPECT_EQ(std::tuple(Save().ruby, Save().gold), std::tuple(100, gold));
    // The top-up's way to the shop, taken in the shop, leads to its ruby packs, wherever the tab had been scrolled.
    Shop().ScrollToCategory(ShopCategory::Chest);
    RunSeconds(0.6f);
    Tap("PopupBuyRuby/BtnShop");
    RunSeconds(1.5f);
    EXPECT_FALSE(IsShown("PopupShopInstant"));
    EXPECT_TRUE(Ui::TapPoint(Shown("ShopRuby/Ruby5/BtnBuy"))) << "the ruby packs are not on screen";
}

// Two quick taps on a row's button, the second on the frame after the first, start one sale: a gold pack asks once for
// its rubies, and a ruby pack is bought once for money.
TEST_F(ShopTabTest, ADoubleTapBuysOnce) {
    struct Case {
        ShopCategory section;
        const char* row;
        int64_t rubies;  // what the one sale changes
    };
    for (const Case& sale : {Case{ShopCategory::Gold, "Gold2", -450}, Case{ShopCategory::Ruby, "Ruby2", 0}}) {
        SCOPED_TRACE(sale.row);
        ScrollTo(sale.section);
        const std::string button = fmt::format("Shop{}/{}/BtnBuy", EnumName(sale.section), sale.row);
        const std::optional<Vec2> point = Ui::TapPoint(Shown(button));
        if (!point) {
            ADD_FAILURE() << button << " is covered or off screen";
            continue;
        }
        const int64_t ruby = Save().ruby;
        const int bought = DBHelper::GetShopBuy(sale.row), purchases = Save().data->purchase_count;
        TapAt(*point);
        TapAt(*point);
        FinishPurchase();
        EXPECT_EQ(DBHelper::GetShopBuy(sale.row), bought + 1);
        if (sale.rubies != 0) EXPECT_EQ(Save().ruby, ruby + sale.rubies);
        if (sale.rubies == 0) EXPECT_EQ(Save().data->purchase_count, purchases + 1) << "one purchase, not two";
    }
}

// The instant ruby shop over the tab shows the first pack that covers the need and the last pack; a tap on a pack
// there buys it once, though the tab's shop hears the same tap; after the purchase the same need chooses again.
TEST_F(ShopTabTest, TheInstantRubyShopOverTheTabBuysOnce) {
    PopupShopInstant::Show(1000, "test");
    RunSeconds(1);
    Screenshot("shop_instant");
    EXPECT_FALSE(IsShown("PopupShopInstant/Ruby2"));
    EXPECT_TRUE(IsShown("PopupShopInstant/Ruby3"));
    EXPECT_TRUE(IsShown("PopupShopInstant/Ruby6"));
    EXPECT_FALSE(Shop()._SceneShop->IsAnswering());
    const int64_t ruby = Save().ruby;
    const int purchases = Save().data->purchase_count;
    Tap("PopupShopInstant/Ruby3/BtnBuy");
    FinishPurchase();
    EXPECT_EQ(Save().ruby, ruby + 1300);
    EXPECT_EQ(Save().data->purchase_count, purchases + 1) << "one purchase, not two";
    EXPECT_TRUE(IsShown("PopupShopInstant/Ruby3"));
    Tap("PopupShopInstant/BtnClose");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shop()._SceneShop->IsAnswering());
}

// An offer priced in silver keys shows the silver keys held, which are the ones that the sale takes.
TEST_F(ShopTabTest, ASilverKeyOfferShowsTheSilverKeys) {
    auto row = MakeShared<DBShopItem>(*DBHelper::GetShopByNameCode("Pack1"));
    row->data = ShareCopy(ShopItemData{.price_unit = "key_silver", .price = 2, .key_need = 2});
    m_Progress.keys["wood"] = 7;
    ShopOfferItem& card = Prefab<ShopOfferItem>::Load(ShopOfferItem::kTemplate)
                              .Instantiate({.parent = Shop().shopOffer->offerHolder.Get()});
    card.SetShopItem(row);
    EXPECT_EQ(card.txtPrice->Text(), "12/2");
}

// An offer card stands on its pack's banner, the shared green one when the pack names none; a banner of the pack's
// own replaces its icon.
TEST_F(ShopTabTest, AnOfferCardStandsOnItsPacksBanner) {
    const struct {
        const char* banner;
        bool iconShown;
    } cases[] = {{"", true}, {"chapter_banner_green", true}, {"StarterPack", false}};
    for (const auto& [banner, iconShown] : cases) {
        auto row = MakeShared<DBShopItem>(*DBHelper::GetShopByNameCode("Pack1"));
        row->data = ShareCopy(*row->data);
        row->data->bg_img = banner;
        ShopOfferItem& card = Prefab<ShopOfferItem>::Load(ShopOfferItem::kTemplate)
                                  .Instantiate({.parent = Shop().shopOffer->offerHolder.Get()});
        card.SetShopItem(row);
        EXPECT_TRUE(card.bg->GetSprite()) << banner;
        EXPECT_EQ(card.iconPack->GetNode().IsActiveSelf(), iconShown) << banner;
        card.GetNode().Destroy();
    }
}

// The offers carousel leaves out a pack whose world is not reached and one bought out; its arrows show the ways left.
TEST_F(ShopTabTest, TheOffersCarouselGatesItsPacksAndPagesWithItsArrows) {
    ShopOffer& offers = *Shop().shopOffer;
    ScrollTo(ShopCategory::Offers);
    ASSERT_EQ(offers.listOfferItems.size(), 2u) << "Pack6 waits for the sixth world";
    EXPECT_FALSE(IsShown("ShopOffers/BtnLeft"));
    EXPECT_TRUE(IsShown("ShopOffers/BtnRight"));
    EXPECT_EQ(TextOf("ShopOffers/Pack1/TxtMultiple"), "x5");
    EXPECT_EQ(offers.listOfferItems[0]->txtOldPrice->Text(), "$3.98");
    Tap("ShopOffers/BtnRight");
    RunSeconds(0.8f);
    EXPECT_TRUE(IsShown("ShopOffers/BtnLeft"));
    EXPECT_FALSE(IsShown("ShopOffers/BtnRight"));
    Tap("ShopOffers/BtnLeft");
    RunSeconds(0.8f);
    Buy(ShopCategory::Offers, "ShopOffers/Pack1/BtnBuy");
    EXPECT_EQ(offers.listOfferItems.size(), 1u) << "a pack of one is gone once bought";
    EXPECT_FALSE(IsShown("ShopOffers/Pack1"));
}

// The legendary weapon's card can be earned by ads: the last of them grants its table once and the button goes.
TEST_F(ShopTabTest, TheWeaponCardIsEarnedByItsAds) {
    GameConfigManager::getInstance().CF_CLAIM_WEAPON_S_AD_TIME = 2;
    Shop().shopWeaponS->UpdateOffers();
    ScrollTo(ShopCategory::WeaponS);
    EXPECT_EQ(TextOf("ShopWeaponS/WeaponS1/BtnClaimFreeAd"), "0/2");
    const int64_t ruby = Save().ruby;
    Tap("ShopWeaponS/WeaponS1/BtnClaimFreeAd");
    FinishPurchase();
    EXPECT_EQ(TextOf("ShopWeaponS/WeaponS1/BtnClaimFreeAd"), "1/2");
    EXPECT_EQ(Save().ruby, ruby);
    Tap("ShopWeaponS/WeaponS1/BtnClaimFreeAd");
    FinishPurchase();
    EXPECT_EQ(Save().ruby, ruby + 500);
    EXPECT_EQ(Save().data->ad_equipment_s_claimed, 1);
    EXPECT_FALSE(IsShown("ShopWeaponS/WeaponS1/BtnClaimFreeAd"));
}

// The ruby-or-ad confirmation answers which way the player chose, and none when closed; with no ads left its ad
// button shows but cannot be pressed.
TEST_F(ShopTabTest, TheRubyOrAdConfirmationAnswersTheWayChosen) {
    const struct {
        const char* press;
        std::pair<bool, bool> answer;
    } cases[] = {{"PopupConfirmRubyOrAd/BtnContinue", {true, false}},
                 {"PopupConfirmRubyOrAd/BtnFreeAd", {false, true}},
                 {"PopupConfirmRubyOrAd/BtnClose", {false, false}}};
    for (const auto& test : cases) {
        const Task<std::pair<bool, bool>> asked =
            PopupConfirmRubyOrAd::ShowAsync({}, {.showConfirmAd = true, .ads_left = 2, .ruby = 50});
        RunSeconds(0.5f);
        Tap(test.press);
        RunSeconds(0.5f);
        ASSERT_TRUE(asked.IsDone()) << test.press;
        EXPECT_EQ(asked.Result(), test.answer) << test.press;
        EXPECT_FALSE(IsShown("PopupConfirmRubyOrAd")) << test.press;
    }
    const Task<std::pair<bool, bool>> noAds =
        PopupConfirmRubyOrAd::ShowAsync({}, {.showConfirmAd = true, .ads_left = 0, .ruby = 50});
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupConfirmRubyOrAd/BtnFreeAd"));
    EXPECT_FALSE(PopupConfirmRubyOrAd::getInstance().btnFreeAd->IsInteractable());
    Tap("PopupConfirmRubyOrAd/BtnClose");
    RunSeconds(0.5f);
    EXPECT_EQ(noAds.Result(), std::pair(false, false));
}

// The tab at each section, for looking at.
TEST_F(ShopTabTest, EverySectionLiesOnTheScreen) {
    for (const ShopCategory category :
         {ShopCategory::Offers, ShopCategory::Daily, ShopCategory::Chest, ShopCategory::SpecialChest,
          ShopCategory::HeroShard, ShopCategory::Alchemy, ShopCategory::Ruby, ShopCategory::Gold}) {
        ScrollTo(category);
        Screenshot(std::string("shop_tab_") + std::string(EnumName(category)));
    }
    EXPECT_EQ(Shop().shopGem->Views().size(), 6u);
    EXPECT_EQ(Shop().shopChest->Views().size(), Shop().shopChest->Rows().size());
}

}  // namespace
