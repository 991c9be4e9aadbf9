/*
 * Checks how GetReward turns a bundle into changes to the player and a receipt of what was given.
 * Counters such as gold, stamina and shards change at once, and so does a newly unlocked hero,
 * while equipment and stones exist only in the receipt until SaveBaseReward stores them. Random
 * entries are resolved before they are given, so neither the receipt nor the saved progress ever
 * holds the word random in the cases below. Most tests go through Grant and then compare the
 * receipt, the live game data and the analytics events with one another.
 */
#include "rules/grant/reward_grant.h"

#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/skins/skins.h"
#include "data/save/save_reward.h"
#include "engine/reflect/json.h"
#include "rules/grant/level_up.h"
#include "support/analytics_spy.h"
#include "support/rules_test.h"

namespace {

using OfflineLogic::GetReward;

class RewardGrantTest : public RulesTest {
protected:
    // Works on a copy because GetReward may write into the bundle it is given, as the test with an
    // owned hero shows.
    Shared<BaseRewardData> Grant(const OfferData& offer) { return GetReward(ShareCopy(offer), Game(), "test"); }

    // Lists the changes of one asset as before>after, in the order they were reported, so a test
    // can check the running count as well as the total.
    static std::vector<std::string> Changes(AnalyticsSpy& analytics, const std::string& asset) {
        std::vector<std::string> changes;
        for (const EventParams& event : analytics.Events("asset_change")) {
            if (event.GetOr("asset_type") == asset)
                changes.push_back(event.GetOr("change_before") + ">" + event.GetOr("change_after"));
        }
        return changes;
    }

    // Stores the pieces directly, without a grant, so they count as owned but not as collected.
    // Each uid must be unique, and the fixed pattern lets a test delete the pieces by name.
    static void OwnBow(int count) {
        for (int i = 0; i < count; ++i) {
            DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("own-{}", i),
                                                                 .playerUid = kPlayerId,
                                                                 .level = 1,
                                                                 .rarity = 2,
                                                                 .e_name_code = "Bow"}));
        }
    }
};

TEST_F(RewardGrantTest, PiecesAreCountedAgainstWhatThePlayerOwns) {
    for (const int owned : {0, 3}) {
        DBHelper::DeleteItems<DBPlayerEquipmentItem>({"own-0", "own-1", "own-2"});
        OwnBow(owned);
        // A new spy for each pass, so that the events of the first pass are not mixed into the
        // second.
        AnalyticsSpy analytics;
        const auto reward = Grant({.equipments = {{.e_name_code = "Bow", .level = 4, .rarity = 2},
                                                  {.e_name_code = "Bow", .level = 4, .rarity = 2}}});
        // The second piece counts the first although neither is stored yet. With 3 owned the
        // changes read 3>4 and then 4>5.
        EXPECT_EQ(Changes(analytics, "equipment"),
                  (std::vector<std::string>{fmt::format("{}>{}", owned, owned + 1),
                                            fmt::format("{}>{}", owned + 1, owned + 2)}));
        ASSERT_EQ(reward->equipments.size(), 2u);
        EXPECT_NE(reward->equipments[0]->uid, reward->equipments[1]->uid);
        EXPECT_EQ(reward->equipments[0]->onNew, 1);
        // Nothing is stored until the caller saves the receipt.
        EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), size_t(owned));
    }
    // Two passes of two granted pieces make 4; the three stored by OwnBow are left out.
    EXPECT_EQ(Progress().item_collected, 4);
}

TEST_F(RewardGrantTest, AChestOfChoiceLeavesAPickAndMakesNothing) {
    AnalyticsSpy analytics;
    const auto reward =
        Grant({.equipments = {{.special = 1, .rarity = 3, .select_item = true}, {.rarity = 3, .select_item = true}},
               .alchemy_stones = {{.rarity = 2, .select_item = true}}});
    // A chest of choice is kept as a right to pick later, so no piece or stone is made now. The
    // tallies are keyed by rarity name, where 3 is Epic and 2 is Rare, and the special piece has a
    // tally of its own.
    EXPECT_TRUE(reward->equipments.empty() && reward->alchemy_stones.empty());
    EXPECT_EQ(ToJson(Progress().chest_S_select_rarity), R"({"Epic":1})");
    EXPECT_EQ(ToJson(Progress().chest_select_rarity), R"({"Epic":1})");
    EXPECT_EQ(ToJson(Progress().chest_select_alchemy_rarity), R"({"Rare":1})");
    EXPECT_EQ(ToJson(reward->chest_S_select_rarity), R"({"Epic":1})");
    EXPECT_EQ(Changes(analytics, "chest_select_item_S"), std::vector<std::string>{"0>1"});
}

TEST_F(RewardGrantTest, CountersAreGivenOnlyWhenPositive) {
    // Balances are noted first, so the checks below hold whatever the fixture starts with.
    const int64_t gold = Game()->gold;
    const int64_t ruby = Game()->ruby;
    const int stamina = Game()->stamina->value;
    AnalyticsSpy analytics;
    const auto reward = Grant(Offer([](OfferData& offer) {
        offer.gold = -5;
        offer.revive = -1;
        offer.stamina = 4;
        offer.hero_material = 2;
        offer.rune = 1;
        offer.medal = 3;
        offer.remove_ads = 1;
        offer.keys = {{"gold", 2}, {"silver", 0}};
        offer.shards = {{"Knight", -3}};
        offer.material = {{"armor", 5}};
        offer.element = {{1, 2}};
    }));
    // Negative gold and revives are ignored rather than subtracted, and for gold no event is sent
    // either.
    EXPECT_EQ(std::tuple(Game()->gold, Game()->ruby, Game()->revive), std::tuple(gold, ruby, 0));
    EXPECT_TRUE(Changes(analytics, "gold").empty());
    EXPECT_EQ(Game()->stamina->value, stamina + 4);
    EXPECT_EQ(std::tuple(Progress().hero_material, Progress().rune, Progress().medal), std::tuple(2, 1, 3));
    // A count of zero leaves no entry at all, so silver is missing instead of being stored as 0.
    EXPECT_EQ(ToJson(Progress().keys), R"({"gold":2})");
    // The bundle numbers its elements, while the saved progress names them: element 1 becomes
    // element_1.
    EXPECT_EQ(ToJson(Progress().element), R"({"element_1":2})");
    EXPECT_EQ(Progress().user_property.GetOr("remove_ad"), "1");
    // A shard count is applied whatever its sign.
    EXPECT_EQ(Progress().shards.GetOr("Knight"), -3);
    EXPECT_EQ(ToJson(reward->material), R"({"armor":5})");
}

TEST_F(RewardGrantTest, RandomMaterialsAreDrawnAmongTheSixSlots) {
    const auto reward = Grant(Offer([](OfferData& offer) { offer.material = {{"random", 60}}; }));
    int total = 0;
    for (const auto& [name, count] : reward->material) {
        EXPECT_NE(name, "random");
        // Progress started without materials, so the receipt and the saved count must agree slot
        // by slot.
        EXPECT_EQ(Progress().material.GetOr(name), count);
        total += count;
    }
    EXPECT_EQ(total, 60);
    // The 60 are spread over the slots and not handed to a single one, so with this many all six
    // are expected to appear.
    EXPECT_EQ(reward->material.size(), 6u);
    EXPECT_FALSE(Progress().material.contains("random"));
}

TEST_F(RewardGrantTest, ExperienceCanPassSeveralLevels) {
    struct Case {
        int exp;
        int level;
        int64_t leftOver;
        int gold;
    };
    // The levels cost 100, 200 and 300 experience and pay 10, 20 and 30 gold. For 350 that is 350
    // - 100 - 200 = 50 left at level 3, with 10 + 20 = 30 gold. Level 4 is the last one here, so
    // 5000 - 600 = 4400 simply stays as experience.
    for (const Case& c : {Case{99, 1, 99, 0}, Case{100, 2, 0, 10}, Case{350, 3, 50, 30}, Case{5000, 4, 4400, 60}}) {
        const LevelUpData levelUp = OfflineLogic::CheckLevelUp(1, c.exp);
        EXPECT_EQ(std::tuple(levelUp.next_level, levelUp.new_exp, levelUp.gold_reward),
                  std::tuple(c.level, c.leftOver, c.gold))
            << c.exp;
        EXPECT_EQ(levelUp.can_level_up, c.level > 1);
    }

    // The level is set by hand because the expected costs and rewards are counted from level 1.
    Game()->level = 1;
    const int64_t gold = Game()->gold;
    const int stamina = Game()->stamina->value;
    AnalyticsSpy analytics;
    const auto reward = Grant(Offer([](OfferData& offer) { offer.exp = 350; }));
    EXPECT_TRUE(reward->is_next_level);
    EXPECT_EQ(std::tuple(Game()->level, Game()->exp, Game()->gold), std::tuple(3, 50, gold + 30));
    // Two levels were gained, and together their rows pay 2 stamina.
    EXPECT_EQ(Game()->stamina->value, stamina + 2);
    EXPECT_EQ(std::tuple(reward->level_up_rewards->gold, reward->level_up_rewards->ruby), std::tuple(30, 3));
    // Only gold, rubies and stamina of a level's row are paid.
    EXPECT_EQ(Progress().hero_material, 0);
    EXPECT_EQ(analytics.Property("level"), "3");
    // The offer is triggered with the level reached, and the value is stored as text, which is why
    // the JSON has quotes.
    EXPECT_EQ(ToJson(Progress().limited_offer_data->trigger_limited_offer.GetOr("LevelUpAccount")), R"("3")");
}

TEST_F(RewardGrantTest, AnOwnedHeroIsPaidInShards) {
    DBHelper::SavePlayerHero(ShareCopy(DBPlayerHero{.uid = "h1", .level = 1, .evolve = 1, .hero_name_code = "Knight"}));
    // The bundle is kept in a variable instead of going through Grant, so that the change
    // GetReward makes to it can be checked at the end.
    const auto bundle = ShareCopy(Offer([](OfferData& offer) { offer.heroes = {{"Knight", 1}}; }));
    const auto reward = GetReward(bundle, Game(), "test");
    EXPECT_TRUE(reward->heroes.empty());
    EXPECT_TRUE(reward->unlock_heros.empty());
    EXPECT_EQ(reward->shards.GetOr("Knight"), 20);
    // Shards paid in place of a hero are not listed in shard_inc, unlike the shards that a bundle
    // names itself.
    EXPECT_FALSE(reward->shard_inc.contains("Knight"));
    EXPECT_EQ(Progress().shards.GetOr("Knight"), 20);
    // The conversion is written back into the caller's bundle too, so whoever passed it in sees 20
    // shards.
    EXPECT_EQ(bundle->shards.GetOr("Knight"), 20);
}

TEST_F(RewardGrantTest, ARandomHeroIsDrawnBeforeItIsGiven) {
    // The catalogue holds two heroes; one is owned, so each draw either unlocks the other or pays shards.
    DBHelper::SavePlayerHero(ShareCopy(DBPlayerHero{.uid = "h1", .level = 1, .evolve = 1, .hero_name_code = "Knight"}));
    std::set<std::string> outcomes;
    // Repeats until two different outcomes have been seen, with 20 tries as the limit, since a
    // single draw can show only one of them.
    for (int i = 0; i < 20 && outcomes.size() < 2; ++i) {
        const auto reward = Grant(Offer([](OfferData& offer) { offer.heroes = {{"random", 1}}; }));
        EXPECT_FALSE(reward->heroes.contains("random"));
        for (const auto& hero : reward->unlock_heros) outcomes.insert("unlocked " + hero->hero_name_code);
        for (const auto& [hero, count] : reward->shards) outcomes.insert("shards of " + hero);
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"unlocked Hidden", "shards of Knight"}));
    // The placeholder word must never be saved as if it were a hero's name.
    EXPECT_FALSE(DBHelper::GetDBPlayerHeroByNameCode("random"));
    EXPECT_TRUE(DBHelper::GetDBPlayerHeroByNameCode("Hidden"));
}

TEST_F(RewardGrantTest, RandomShardsGoToOneDrawnHero) {
    const auto reward = Grant(Offer([](OfferData& offer) { offer.shards = {{"random", 7}, {"Knight", 1}}; }));
    EXPECT_FALSE(reward->shards.contains("random"));
    int total = 0;
    for (const auto& [hero, count] : reward->shard_inc) total += count;
    // The 7 random shards go to one hero and the named one to Knight. Knight therefore ends with 8
    // or with 1, but the sum is 8 either way.
    EXPECT_EQ(total, 8);
    EXPECT_EQ(Progress().shards.GetOr("Knight") + Progress().shards.GetOr("Hidden"), 8);
}

TEST_F(RewardGrantTest, SkinShardsUnlockASkinAndTheSurplusMakesButtons) {
    AddRows<DBSkin>(R"({"name_code": "gold", "rarity": 1})");
    // The suffix is the skin's rarity. At rarity 1 the skin needs 10 shards, and each surplus
    // shard is worth 30 / 10 = 3 buttons.
    SetConfig("skin_cost_1", "30");
    SetConfig("skin_shard_1", "10");
    auto reward = Grant(Offer([](OfferData& offer) { offer.skins = {{"gold", 4}}; }));
    EXPECT_EQ(std::tuple(reward->skins_result.GetOr("gold"), DBHelper::GetSkinShard("gold")), std::tuple(4, 4));
    reward = Grant(Offer([](OfferData& offer) { offer.skins = {{"gold", 8}}; }));
    EXPECT_TRUE(DBHelper::IsSkinUnlocked("gold"));
    // 4 + 8 = 12 shards: 10 unlock the skin and the other 2 become 6 buttons. The result reports
    // the full 10 that were needed, not the 8 just given.
    EXPECT_EQ(std::tuple(reward->skins_result.GetOr("gold"), reward->skin_button_converted), std::tuple(10, 6));
    reward = Grant(Offer([](OfferData& offer) {
        offer.skin_button = 1;
        offer.skins = {{"gold", 5}};
    }));
    // Once the skin is unlocked, all 5 shards are surplus and become 15 buttons. The button given
    // directly is not part of the converted number, but it does count in the balance below.
    EXPECT_EQ(std::tuple(reward->skins_result.GetOr("gold"), reward->skin_button_converted), std::tuple(0, 15));
    EXPECT_EQ(DBHelper::GetSkinButton(), 6 + 15 + 1);
    EXPECT_EQ(DBHelper::GetSkinShard("gold"), 0);
}

TEST_F(RewardGrantTest, ANewHeroIsStoredAtOnceAndTheRestWithTheReceipt) {
    const auto reward = Grant(Offer([](OfferData& offer) {
        offer.heroes = {{"Hidden", 1}};
        offer.equipments = {{.rarity = 1}};
        offer.alchemy_stones = {{.rarity = 1, .type = "alchemy_atk"}};
    }));
    ASSERT_EQ(reward->unlock_heros.size(), 1u);
    // The hero can be found before anything is saved by the caller; the piece and the stone are
    // looked up only after the receipt is stored.
    EXPECT_TRUE(DBHelper::GetDBPlayerHeroByNameCode("Hidden"));
    ASSERT_EQ(reward->equipments.size(), 1u);
    EXPECT_EQ(reward->alchemy_stones.size(), 1u);
    // The receipt has to be stored before the restart, or the piece and the stone would be lost
    // with it.
    DBHelper::SaveBaseReward(reward);
    DBHelper::SaveGameData(Game());
    SaveAndRestart();
    EXPECT_TRUE(DBHelper::FindItem<DBPlayerEquipmentItem>(reward->equipments[0]->uid));
    EXPECT_TRUE(DBHelper::FindItem<DBPlayerAlchemyStoneItem>(reward->alchemy_stones[0]->uid));
    EXPECT_TRUE(DBHelper::GetDBPlayerHeroByNameCode("Hidden"));
}

TEST_F(RewardGrantTest, AnAbsentBundleGivesNothing) {
    // Compares the whole game data as JSON, so a change to any serialised field would be noticed.
    const std::string before = ToJson(*Game());
    EXPECT_FALSE(GetReward(nullptr, Game(), "test"));
    EXPECT_EQ(ToJson(*Game()), before);
}

}  // namespace
