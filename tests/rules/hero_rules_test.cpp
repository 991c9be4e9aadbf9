/*
 * Tests levelling, evolving and unlocking heroes through the pairing that the rules use: a Check
 * call works out a status, and the operation then acts on that status and the hero. The fixture
 * supplies the cost table and one locked hero, Knight writes an owned hero in a chosen state, and
 * Hold sets the balances. Refusals are checked both for their error code and for leaving shards,
 * balances and rows alone. The last test reads the shipped tables instead of made-up rows.
 */
#include "rules/heroes/hero_rules.h"

#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/talents.h"
#include "data/save/user_data.h"
#include "engine/reflect/json.h"
#include "support/analytics_spy.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

// Level L of a hero costs 100 L gold and L hero material; level 7 also costs 5 rubies.
class HeroRulesTest : public RulesTest {
protected:
    HeroRulesTest() {
        std::string rows = "[";
        for (int level = 1; level <= 20; ++level) {
            rows += fmt::format(R"({}{{"id": {}, "level": {}, "price": {}, "material": {}, "ruby_price": {}}})",
                                level > 1 ? "," : "", level, level, 100 * level, level, level == 7 ? 5 : 0);
        }
        AddRows<DBHeroUpgrade>(rows + "]");
        // Mage has a config row but no player row, so it stays locked until a test unlocks it.
        // Rarity 2 selects the third of five shard counts.
        AddRows<DBHeroConfig>(R"({"hero_name_code": "Mage", "rarity": 2})");
    }

    // Every call writes the level and stage back to the one saved row, so calling it again resets
    // the hero. Knight(4) after an evolution, for example, puts the stage back to 1.
    static Shared<HeroModel> Knight(int level, int evolve = 1) {
        auto row = DBHelper::GetDBPlayerHeroByNameCode("Knight");
        if (!row) row = ShareCopy(DBPlayerHero{.uid = "knight", .playerUid = kPlayerId, .hero_name_code = "Knight"});
        row->level = level;
        row->evolve = evolve;
        DBHelper::SavePlayerHero(row);
        // Built from the row just saved, so the model agrees with what the rules will find in the
        // store.
        return DBHelper::GetHeroFromPlayerHeroId("knight");
    }
    // Sets each balance outright rather than adding to it; rubies go to zero unless given. The
    // level is the account's, which caps the hero's level.
    static void Hold(int level, int64_t gold, int material, int64_t ruby = 0) {
        Game()->level = level;
        Game()->gold = gold;
        Game()->ruby = ruby;
        Progress().hero_material = material;
    }
    static Shared<AdUpgradeData> AdRecord() { return DBHelper::GetAdUpgradeData("UpgradeHero"); }
};

TEST_F(HeroRulesTest, TheLevelUpStatusNamesTheFirstShortfall) {
    struct Case {
        int heroLevel, playerLevel;
        int64_t gold;
        int material;
        int64_t ruby;
        int error;
    };
    // The rows show the order of the checks: level cap, material, gold, then rubies. A level 4
    // hero with neither material nor gold reports the material, and with 4 material it reports the
    // gold. The last two rows differ by one ruby, on either side of the price of 5.
    for (const Case& c : {Case{5, 5, 99999, 999, 99, ErrorCode::HERO_LEVEL_MAX},
                          Case{4, 9, 0, 0, 0, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_ELEMENT},
                          Case{4, 9, 0, 4, 0, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD},
                          Case{7, 9, 700, 7, 4, ErrorCode::RUBY_NOT_ENOUGH}, Case{7, 9, 700, 7, 5, ErrorCode::NONE}}) {
        Hold(c.playerLevel, c.gold, c.material, c.ruby);
        const HeroLevelUpStatus status = CheckLevelUpStatus(*Knight(c.heroLevel));
        EXPECT_EQ(status.hero_status, HeroStatus::LevelUp);
        EXPECT_EQ(status.error_code, c.error) << c.heroLevel << " " << c.gold;
        EXPECT_EQ(status.can_upgrade, c.error == 0);
        // The price is filled in even when the level-up is refused.
        EXPECT_EQ(status.gold_require, 100 * c.heroLevel);
        // Capped by what the player holds: 0 for the level 4 hero without material, but 5 for the
        // level 5 hero with 999.
        EXPECT_EQ(status.element_need, std::min(c.material, c.heroLevel));
    }
}

TEST_F(HeroRulesTest, AFreeLevelUpIsOfferedAfterPaidOnesExceptOnEveryFifthLevel) {
    // Three paid level-ups on record make a free one due.
    AdRecord()->SetCumulativeNormalUpgrade(3);
    // With nothing to pay with, a level-up that succeeds must have been free.
    Hold(20, 0, 0);
    // Level 10 is a multiple of five, so no offer is made although one is due. Level 11 gets it.
    EXPECT_FALSE(CheckLevelUpStatus(*Knight(10)).can_free_ad_upgrade);
    const HeroLevelUpStatus free = CheckLevelUpStatus(*Knight(11));
    ASSERT_TRUE(free.can_free_ad_upgrade);
    EXPECT_TRUE(AdRecord()->isShowingAdUpgrade);

    AnalyticsSpy analytics;
    ASSERT_EQ(LevelUp(free, *Knight(11)).success, 1);
    EXPECT_EQ(DBHelper::GetDBPlayerHeroById("knight")->level, 12);
    EXPECT_EQ(Game()->gold, 0);
    // Taking the offer starts the count of paid level-ups again.
    EXPECT_EQ(AdRecord()->cumulativeNormalUpgrade, 0);
    // The free level-up still reports the row's price.
    ASSERT_EQ(analytics.Events("Hl").size(), 1u);
    EXPECT_EQ(analytics.Events("Hl")[0].GetOr("gold"), "1100");
}

TEST_F(HeroRulesTest, APaidLevelUpTakesTheRowsPriceAndARefusalNothing) {
    Hold(20, 1000, 10);
    const HeroLevelUpStatus paid = CheckLevelUpStatus(*Knight(3));
    ASSERT_EQ(LevelUp(paid, *Knight(3)).success, 1);
    // Refills the balances and lowers the account to level 3, below the hero's 4. The exact 1000
    // gold and 10 material after the restart then show that the refusal took nothing.
    Hold(3, 1000, 10);
    const HeroLevelUpStatus top = CheckLevelUpStatus(*Knight(4));
    EXPECT_EQ(LevelUp(top, *Knight(4)).error_code, ErrorCode::HERO_LEVEL_MAX);
    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetDBPlayerHeroById("knight")->level, 4);
    EXPECT_EQ(Game()->gold, 1000);
    EXPECT_EQ(Progress().hero_material, 10);
}

TEST_F(HeroRulesTest, EvolvingSpendsShardsUpToTheFifthStage) {
    // Stage 4 costs 40 shards, so 45 leave 5.
    DBHelper::SetHeroShard("Knight", 45);
    const HeroEvolveStatus fourth = CheckEvolveStatus(*Knight(1, 4));
    EXPECT_EQ(fourth.need_shard, 40);
    ASSERT_EQ(Evolve(fourth, *Knight(1, 4)).success, 1);
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 5);
    // Read from the store rather than through Knight, which would overwrite the stage that Evolve
    // has just saved.
    const HeroEvolveStatus top = CheckEvolveStatus(*DBHelper::GetHeroFromPlayerHeroId("knight"));
    EXPECT_EQ(top.error_code, ErrorCode::HERO_EVOLVE_REACH_MAX);
    // The top stage still names a shard count, so a caller must go by the error code and not by
    // need_shard.
    EXPECT_EQ(top.need_shard, 100);
    EXPECT_EQ(Evolve(top, *Knight(1, 5)).success, 0);
    EXPECT_FALSE(HasHeroEvolve());

    const HeroEvolveStatus locked = CheckEvolveStatus(*DBHelper::GetHeroByNameCode("Mage"));
    EXPECT_EQ(locked.error_code, ErrorCode::HERO_EVOLVE_LOCKED);
    EXPECT_EQ(locked.need_shard, 60);
    EXPECT_EQ(locked.current_evolve, 0);
}

TEST_F(HeroRulesTest, UnlockingTakesTheShardsOfTheRarityOrAnAd) {
    const Shared<HeroModel> mage = DBHelper::GetHeroByNameCode("Mage");
    DBHelper::SetHeroShard("Mage", 70);
    // With four counts in the list the requirement reads 80, not the third entry, 60. The 70
    // shards held are therefore too few.
    SetConfig("unlock_hero_shard_require", "20|40|60|80");
    EXPECT_EQ(CheckLevelUpStatus(*mage).shard_require, 80);
    EXPECT_EQ(UnlockHero(CheckLevelUpStatus(*mage), *mage).error_code, ErrorCode::HERO_NOT_ENOUGH_SHARD);

    // Five counts are read by rarity: rarity 2 takes the third, 60, and 70 - 60 leaves the 10
    // checked below.
    SetConfig("unlock_hero_shard_require", "20|40|60|80|100");
    const UnlockHeroResponse unlocked = UnlockHero(CheckLevelUpStatus(*mage), *mage);
    ASSERT_EQ(unlocked.success, 1);
    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetHeroShard("Mage"), 10);
    const auto row = DBHelper::GetDBPlayerHeroById(unlocked.data->player_hero->uid);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, 1);
    EXPECT_EQ(row->evolve, 1);
    // Unlocking also records the hero's name as the trigger of a limited offer, and that survives
    // the restart.
    EXPECT_EQ(Progress().limited_offer_data->trigger_limited_offer.GetOr("UnlockHero"), "Mage");

    AddRows<DBHeroConfig>(R"({"hero_name_code": "Rogue", "rarity": 3})");
    const Shared<HeroModel> rogue = DBHelper::GetHeroByNameCode("Rogue");
    DBHelper::SetHeroShard("Rogue", 3);
    // The ad stands in for the shards: 3 would be far too few, and they are still there
    // afterwards. The chance to unlock by ad is then used up.
    ASSERT_EQ(UnlockHeroByAd(CheckLevelUpStatus(*rogue), *rogue).success, 1);
    EXPECT_EQ(DBHelper::GetHeroShard("Rogue"), 3);
    EXPECT_FALSE(DBHelper::CanUnlockHeroByAd());
    EXPECT_TRUE(DBHelper::GetDBPlayerHeroByNameCode("Rogue"));
}

TEST_F(HeroRulesTest, AShardCountThatIsMissingOrBelowOneRefusesAndTakesNothing) {
    const Shared<HeroModel> mage = DBHelper::GetHeroByNameCode("Mage");
    // The bad entry is the third, the one that rarity 2 reads. Five shards would cover a price of
    // 0 or -60, so the refusal must come from the count itself; charging -60 would even hand out
    // shards.
    for (const char* counts : {"20|40|0|80|100", "20|40|-60|80|100", "20|40|x|80|100"}) {
        SetConfig("unlock_hero_shard_require", counts);
        DBHelper::SetHeroShard("Mage", 5);
        const HeroLevelUpStatus status = CheckLevelUpStatus(*mage);
        EXPECT_FALSE(status.can_upgrade) << counts;
        EXPECT_EQ(UnlockHero(status, *mage).error_code, ErrorCode::HERO_SHARDS_NOT_SET) << counts;
        EXPECT_EQ(DBHelper::GetHeroShard("Mage"), 5) << counts;
        EXPECT_FALSE(DBHelper::GetDBPlayerHeroByNameCode("Mage")) << counts;
    }
    // Stage 1 reads the first entry, so that is the one made bad here.
    for (const char* counts : {"0|20|30|40", "-10|20|30|40"}) {
        SetConfig("evolve_hero_shard_require", counts);
        DBHelper::SetHeroShard("Knight", 5);
        const HeroEvolveStatus status = CheckEvolveStatus(*Knight(1, 1));
        EXPECT_FALSE(status.can_evolve) << counts;
        EXPECT_EQ(Evolve(status, *Knight(1, 1)).error_code, ErrorCode::HERO_SHARDS_NOT_SET) << counts;
        EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 5) << counts;
        EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Knight")->evolve, 1) << counts;
    }
}

TEST_F(HeroRulesTest, ALevelWhosePriceIsMissingOrBelowZeroRefusesAndTakesNothing) {
    // In turn: no gold price, no material, a negative gold price, a negative material count and a
    // negative ruby price.
    for (const char* cost : {R"("material": 3)", R"("price": 300)", R"("price": -300, "material": 3)",
                             R"("price": 300, "material": -3)", R"("price": 300, "material": 3, "ruby_price": -5)"}) {
        SCOPED_TRACE(cost);
        // Reuses id 3, so this row takes the place of the fixture's level 3 row and of the one
        // from the pass before.
        DBHelper::AddNewItems(
            FromJson<std::vector<Shared<DBHeroUpgrade>>>(fmt::format(R"([{{"id": 3, "level": 3, {}}}])", cost)));
        // A free offer is due and level 3 is not a multiple of five, so only the bad price can
        // hold the offer back.
        AdRecord()->SetCumulativeNormalUpgrade(3);
        Hold(20, 1000, 10, 50);
        const HeroLevelUpStatus status = CheckLevelUpStatus(*Knight(3));
        EXPECT_FALSE(status.can_upgrade);
        EXPECT_FALSE(status.can_free_ad_upgrade);
        EXPECT_EQ(LevelUp(status, *Knight(3)).error_code, ErrorCode::HERO_LEVEL_UP_PRICE_NOT_SET);
        EXPECT_EQ(DBHelper::GetDBPlayerHeroById("knight")->level, 3);
        EXPECT_EQ(std::tuple(Game()->gold, Game()->ruby, Progress().hero_material), std::tuple(1000, 50, 10));
    }
}

}  // namespace

namespace {

using ShippedHeroCostsTest = ShippedDataTest;

// Without a row a hero stops levelling, so every level below the top account level needs one.
TEST_F(ShippedHeroCostsTest, EveryHeroLevelBelowTheTopAccountLevelHasACost) {
    int top = 0;
    for (const auto& row : DBHelper::GetList<DBPlayerLevel>()) top = std::max(top, row->level);
    // Without this, an empty table would leave the loop below with nothing to check and the test
    // would pass.
    ASSERT_GT(top, 1);
    for (int level = 1; level < top; ++level) EXPECT_TRUE(DBHelper::GetHeroUpgradeAt(level)) << level;
}

}  // namespace
