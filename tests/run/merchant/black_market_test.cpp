/*
 * Drives the black market popup and the code that stocks it, using the shipped catalogue and a
 * small wallet. The popup tests put three fixed goods in the popup, click them and then read the
 * wallet, the bought marks and the labels. The other tests skip the popup: they choose a merchant
 * from box tables, or draw a merchant's stock, under a fixed random seed. The popup, the run data
 * and the game flags are reached through static access, so each test sets what it needs before
 * opening the popup, and the fixture lowers the flags at the end.
 */
#include "combat/hero/hero_controller.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/save/db_user_property.h"
#include "data/shop/merchant.h"
#include "engine/core/random.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_space.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "platform/remote_config.h"
#include "rewards/slots/basic_slot_item.h"
#include "run/core/in_game_manager.h"
#include "run/merchant/merchant_item.h"
#include "run/merchant/merchant_manager.h"
#include "run/merchant/merchant_stock.h"
#include "run/merchant/popup_black_market.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "shop/widgets/money_panel.h"
#include "support/free_rewards_test.h"
#include "support/party_hero.h"
#include "support/screenshot.h"

namespace {

// A story run of world 1 on the shipped catalogue, with a merchant selling a perk for gold, a piece for rubies and
// merge scrolls for gold.
class BlackMarketTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    BlackMarketTest() {
        // The wallet fits the goods in Open: 100 gold pays for the perk or the scrolls but not
        // both, and 50 rubies pay for the crossbow exactly.
        m_Save->gold = 100;
        m_Save->ruby = 50;
        Run().m_GameMode = GameMode::StoryMode;
        Run().m_CurWorld = 1;
        Run().m_Level = 3;
        Run().LoadAllPerksData();
        m_Scene = Node::Create("Run").Add<InGameBase>();
        MakePartyHero();
        InGameManager::IS_ON_GAME = true;
    }
    ~BlackMarketTest() override {
        // These flags are static and outlive the fixture, so a run left on or paused would carry
        // over into the next test.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static PopupBlackMarket& Market() { return PopupBlackMarket::getInstance(); }

    void Open() {
        // The goods go in before Show. The half second afterwards lets the popup settle before a
        // test reads or clicks its cards.
        Market().currentMerchantItems = {
            {.item_type = "Perk", .item_id = "TheHeart", .price_unit = "gold", .price = 100},
            {.item_type = "Equipment", .item_id = "Crossbow", .price_unit = "ruby", .price = 50, .rarity = 1},
            {.item_type = "Material", .item_id = "weapon", .price_unit = "gold", .price = 60, .count = 3}};
        ASSERT_TRUE(Market().Show("MerchantStory", {}, [this] { ++m_Hidden; }, {}, {}));
        RunSeconds(0.5f);
    }
    static MerchantItem& Good(int index) { return Market().itemListHolder->Child(index).Require<MerchantItem>(); }
    static int Held(std::string_view perk) {
        // Gives the stack count of the first perk with this name, and 0 when the hero does not own
        // it.
        for (const auto& owned : Run().m_ListPassivePerks)
            if (owned->m_NameCode == perk) return owned->currentStacking;
        return 0;
    }

    Ref<InGameBase> m_Scene;
    int m_Hidden = 0;
};

TEST_F(BlackMarketTest, GoodsAreBoughtOnceEachAndTheLastPurchaseSendsTheMerchantAway) {
    Open();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    ASSERT_EQ(Market().itemListHolder->Children().size(), 3u);
    EXPECT_EQ(Good(2).txtCount->Text(), "x3");
    EXPECT_EQ(Good(0).txtCount->Text(), "") << "a single good shows no count";
    // The price icon holds a child for each currency, and only the one matching the good's price
    // unit may be active.
    EXPECT_TRUE(Good(1).priceIcon->FindDescendant("ruby")->IsActive());
    EXPECT_FALSE(Good(1).priceIcon->FindDescendant("gold")->IsActive());
    const BasicSlotItem& weapon = *Good(1).slotItem;
    EXPECT_EQ(weapon.imgIconType->GetSprite(), GameUtils::LoadDefaultEquipmentSmallIcon("weapon"))
        << "the weapon's badge carries its slot's icon";
    EXPECT_NE(weapon.bgIconType->GetColor(), Color::White()) << "and its rarity's colour";
    Screenshot("black_market");
    // The way out and the wallet stay clear of the level bar that lies over the run's own.
    const Rect bar = Ui::ScreenRect(*Market().rectEXP);
    EXPECT_FALSE(Ui::ScreenRect(Shown("PopupBlackMarket/BtnClose")).Overlaps(bar));
    EXPECT_FALSE(Ui::ScreenRect(Market().moneyPanel->GetNode()).Overlaps(bar));

    // No frame runs between the two clicks, as with a hurried double press. One price of 50
    // empties the wallet, so it must end at 0 and not below.
    Good(1).Click();
    Good(1).Click();
    RunSeconds(0.5f);
    EXPECT_EQ(m_Save->ruby, 0) << "pressed twice, bought once";
    EXPECT_TRUE(Market().isBought["Crossbow"]);
    EXPECT_EQ(Good(1).btnBuyImage->GetSprite(), GameUtils::LoadButtonGreen(false));
    EXPECT_FALSE(Market().IsFinishBuy());
    EXPECT_TRUE(Market().IsShowing());
    CloseReveal();

    // The price of 60 covers the whole bundle of three scrolls, not each one: 100 - 60 leaves 40
    // gold.
    Good(2).Click();
    RunSeconds(0.5f);
    EXPECT_EQ(m_Save->gold, 40);
    CloseReveal();
    // A refused purchase must leave both the gold and the bought mark as they were, so that the
    // perk can still be bought later.
    Good(0).Click();
    RunSeconds(0.5f);
    EXPECT_EQ(m_Save->gold, 40) << "60 gold does not pay for 100";
    EXPECT_FALSE(Market().isBought["TheHeart"]);

    // With the gold topped up, the perk is the one good left, so this purchase also closes the
    // popup and runs the hide callback once.
    m_Save->gold = 100;
    Good(0).Click();
    RunSeconds(0.5f);
    EXPECT_EQ(m_Save->gold, 0);
    EXPECT_EQ(Held("TheHeart"), 1) << "picked as from a card";
    EXPECT_FALSE(Market().IsShowing()) << "everything is sold";
    EXPECT_EQ(m_Hidden, 1);
}

TEST_F(BlackMarketTest, TheRerollCountsWithoutNewCardsAndCanBeSwitchedOff) {
    Open();
    const PerkList offered = Market().m_ListPerks;
    Market().ReRoll();
    EXPECT_EQ(Market().m_CountReRoll, 1);
    EXPECT_EQ(Market().m_ListPerks, offered);
    EXPECT_TRUE(Market().showBtnHolder->IsActive());
    Tap("PopupBlackMarket/BtnClose");
    EXPECT_FALSE(Market().IsShowing());
    RunSeconds(0.5f);

    // The switch is set while the popup is closed, and its effect is read from the next opening.
    Services::Get<RemoteConfig>().SetDefaults({{"merchant_reroll", "0"}});
    Open();
    EXPECT_FALSE(Market().showBtnHolder->IsActive());
    Market().currentMerchantItems.clear();
    EXPECT_TRUE(Market().IsFinishBuy()) << "nothing left to buy";
}

TEST_F(BlackMarketTest, AMerchantComesFromTheRoomsFirstMerchantBoxThroughNestedTables) {
    EXPECT_TRUE(MerchantManager::isMerchant("Room1_Merchant"));
    EXPECT_FALSE(MerchantManager::isMerchant("room1_merchant"));
    // One positive number is enough to count as a value; zeros and negatives do not.
    EXPECT_TRUE(MerchantManager::hasValue({0, 0, 2}));
    EXPECT_FALSE(MerchantManager::hasValue({0, -1}));

    // Each Deep row weighs 100, so its draw is certain and depth alone decides the outcome. Deep1
    // passes through Deep2, Deep3 and Deep4 to reach the peddler on the fourth draw, while Deep0
    // would need a fifth.
    AddRows<DBGachaBox>(R"([{"boxId": "MerchantSure", "item": "MerchantStoryTable", "chance": 9999},
        {"boxId": "Deep0", "item": "Deep1", "weight": 100}, {"boxId": "Deep1", "item": "Deep2", "weight": 100}, {"boxId": "Deep2", "item": "Deep3", "weight": 100},
        {"boxId": "Deep3", "item": "Deep4", "weight": 100}, {"boxId": "Deep4", "item": "MerchantPeddler", "weight": 100},
        {"boxId": "Short", "item": "MerchantPeddler", "weight": 20}])");
    // The silver chest is passed over as no merchant, and MerchantSure comes before MerchantStory,
    // so the answer is the item of the MerchantSure row.
    const DBRoom room{.gachabox = {"SilverChest", "MerchantSure", "MerchantStory"}};
    m_Save->level = 4;
    EXPECT_FALSE(MerchantManager::CanShowMerchant(room).first) << "below level 5";
    m_Save->level = 5;
    EXPECT_EQ(MerchantManager::CanShowMerchant(room), std::make_pair(true, std::string("MerchantStoryTable")));

    // The seed makes the draws repeatable. Fifty of them are plenty to meet both merchants, since
    // even the one with weight 40 is missed by all fifty with a chance of 0.6 to the 50th power.
    Random::Seed(11);
    std::set<std::string> met;
    for (int i = 0; i < 50; ++i) met.insert(MerchantManager::OpenMerchantBox("MerchantStoryTable"));
    EXPECT_EQ(met, (std::set<std::string>{"MerchantPeddler", "MerchantSmith"})) << "weights 60 and 40";
    EXPECT_EQ(MerchantManager::OpenMerchantBox("Deep1"), "MerchantPeddler") << "four tables deep";
    EXPECT_EQ(MerchantManager::OpenMerchantBox("Deep0"), "") << "five are too deep";
    met.clear();
    // The peddler holds 20 of 100 here, so about four draws in five fall in the gap and give an
    // empty name.
    for (int i = 0; i < 50; ++i) met.insert(MerchantManager::OpenMerchantBox("Short"));
    EXPECT_EQ(met, (std::set<std::string>{"", "MerchantPeddler"})) << "weights short of 100 leave a gap";
}

TEST_F(BlackMarketTest, TheRubyRerollReadsTheRubiesLeftAfterAGoodIsBoughtWithThem) {
    m_Save->data->play_story_mode_count = 2;
    Open();
    // The first number is the rubies held and the second the reroll's price. Both are 50 now;
    // after the crossbow is bought only the first drops, and its colour changes with it.
    EXPECT_EQ(Market().txtRuby->Text(), "<color=#c3b6d9>50</color>/50");
    Good(1).Click();
    RunSeconds(0.5f);
    ASSERT_EQ(m_Save->ruby, 0);
    EXPECT_EQ(Market().txtRuby->Text(), "<color=#ff6b7a>0</color>/50") << "the reroll is now out of reach";
}

// The shipped merchants: the peddler sells scrolls, maybe a perk, and rainbow components; the smith two weapons and
// maybe a perk.
TEST_F(BlackMarketTest, AMerchantBringsAGoodForEachLineOfItsStockPricedByTheCount) {
    const std::set<std::string> slots = {"weapon", "helmet", "gloves", "armor", "belt", "boots"};
    Random::Seed(3);
    int perks = 0;
    for (int i = 0; i < 40; ++i) {
        // The perk line sits in the middle and may yield nothing, so a draw has two or three
        // goods. Scrolls are therefore read from the front and rainbow components from the back,
        // which hold in both cases.
        const std::vector<MerchantData> peddler = MerchantStock::Draw("MerchantPeddler");
        ASSERT_GE(peddler.size(), 2u);
        const MerchantData& scrolls = peddler.front();
        EXPECT_EQ(scrolls.item_type, "Material");
        EXPECT_TRUE(slots.contains(scrolls.item_id)) << scrolls.item_id;
        EXPECT_TRUE(scrolls.count >= 2 && scrolls.count <= 5) << scrolls.count;
        // The price is for the whole stack: three scrolls cost 450 gold, and two rainbow
        // components cost 80 rubies.
        EXPECT_EQ(scrolls.price, 150 * scrolls.count);
        const MerchantData& rainbow = peddler.back();
        EXPECT_EQ(rainbow.item_id, "ComponentRainbow");
        EXPECT_EQ(rainbow.price_unit, "ruby");
        EXPECT_EQ(rainbow.price, 40 * rainbow.count);
        if (peddler.size() == 3) {
            ++perks;
            EXPECT_EQ(peddler[1].item_type, "Perk");
            EXPECT_TRUE(DBHelper::GetPerkModelByNameCode(peddler[1].item_id)) << peddler[1].item_id;
            EXPECT_EQ(peddler[1].price, 400);
        }
    }
    // The bounds only rule out a perk that comes every time or not at all; at even odds, forty
    // equal results in a row are next to impossible.
    EXPECT_TRUE(perks > 0 && perks < 40) << "a perk comes half the time: " << perks;

    const std::vector<MerchantData> smith = MerchantStock::Draw("MerchantSmith");
    ASSERT_GE(smith.size(), 2u);
    EXPECT_NE(smith[0].item_id, smith[1].item_id) << "bought marks go by item, so no two goods share one";
    // Only the first two goods are checked, because a perk may follow them and has no equipment
    // entry to look up.
    for (const MerchantData& piece : {smith[0], smith[1]})
        EXPECT_EQ(DBHelper::GetEquipmentByNameCode(piece.item_id)->type, "weapon") << "the card shows a weapon's slot";
    EXPECT_EQ(std::make_tuple(smith[0].rarity, smith[0].price, smith[0].price_unit), std::make_tuple(1, 1200, "gold"));
    EXPECT_EQ(std::make_tuple(smith[1].rarity, smith[1].price, smith[1].price_unit), std::make_tuple(2, 120, "ruby"));

    // The second argument names items the draw must avoid. With all six slots in it no scroll is
    // left to pick, so that line adds no good.
    for (const MerchantData& good : MerchantStock::Draw("MerchantPeddler", {slots.begin(), slots.end()}))
        EXPECT_NE(good.item_type, "Material") << "every scroll is set aside";

    AddRows<DBMerchantShop>(R"({"merchant_id": "MerchantOdd", "type": "Material", "rarity": 3, "price_unit": "gold"})");
    EXPECT_TRUE(MerchantStock::Draw("MerchantOdd").empty()) << "a line without a price sells nothing";
    EXPECT_TRUE(MerchantStock::Draw("Nobody").empty());
}

}  // namespace
