/*
 * Runs a long random sequence of registered game operations and checks the books after each one. A
 * refused operation must leave the whole state as it was, granted items must be in the store, and
 * no balance may fall below zero. Every 500 steps the game is saved and restarted, and the state
 * must come back the same. The steps come from WalkSteps, each with a run function and an optional
 * prepare function.
 */
#include "support/ledger_walk.h"

#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/reflect/json.h"
#include "support/rules_test.h"

namespace {

constexpr int kSteps = 2000;
constexpr int kStepsBetweenRestarts = 500;

class LedgerWalkTest : public RulesTest {
protected:
    // A table's rows by key: a row that is replaced keeps its place in memory but not in the file.
    template <class Row>
    static std::string Rows() {
        std::vector<std::string> rows;
        for (const auto& row : DBHelper::GetList<Row>()) rows.push_back(ToJson(row));
        // Sorting the JSON text makes the result independent of list order, so a restart that
        // merely reorders rows is no difference.
        std::ranges::sort(rows);
        std::string text;
        for (const std::string& row : rows) text += row;
        return text;
    }

    // Everything that the rules keep, as text.
    static std::string State() {
        return ToJson(*Game()) + ToJson(DBHelper::GetPlayer()) + Rows<DBPlayerEquipmentItem>() +
               Rows<DBPlayerAlchemyStoneItem>() + Rows<DBPlayerHero>() + Rows<DBPlayerEquipment>() +
               Rows<DBPlayerUpgrade>();
    }

    static void CheckBalances(const std::string& step) {
        const DBGameData& game = *Game();
        const DBUserProperty& progress = *game.data;
        EXPECT_GE(game.gold, 0) << step;
        EXPECT_GE(game.ruby, 0) << step;
        EXPECT_GE(game.revive, 0) << step;
        EXPECT_GE(game.exp, 0) << step;
        // The value is a balance only when stamina is of the counted type; for other types it is
        // not checked.
        if (game.stamina->type == DBStamina::kCounted) EXPECT_GE(game.stamina->value, 0) << step;
        EXPECT_GE(progress.hero_material, 0) << step;
        EXPECT_GE(progress.rune, 0) << step;
        EXPECT_GE(progress.bp_token, 0) << step;
        for (const auto* map : {&progress.material, &progress.keys, &progress.shards, &progress.element}) {
            for (const auto& [name, count] : *map) EXPECT_GE(count, 0) << step << " " << name;
        }
    }

    // Looks up each granted item by its uid, which catches a reward that was reported but not
    // stored, or stored under another uid.
    static void CheckStored(const std::string& step, const BaseRewardData& granted) {
        for (const auto& piece : granted.equipments)
            EXPECT_TRUE(DBHelper::FindItem<DBPlayerEquipmentItem>(piece->uid)) << step;
        for (const auto& stone : granted.alchemy_stones)
            EXPECT_TRUE(DBHelper::FindItem<DBPlayerAlchemyStoneItem>(stone->uid)) << step;
        for (const auto& hero : granted.unlock_heros) EXPECT_TRUE(DBHelper::FindItem<DBPlayerHero>(hero->uid)) << step;
    }
};

TEST_F(LedgerWalkTest, ThousandsOfOperationsKeepTheBooks) {
    const auto& steps = WalkSteps();
    ASSERT_FALSE(steps.empty());
    // All the preparation runs before the first snapshot, so the rows it adds are not taken for
    // the work of a step.
    for (const WalkStep& step : steps) {
        if (step.prepare) step.prepare();
    }
    // The fixed seed repeats the same walk on each run, so a failing step number can be reached
    // again. Adding a step changes the draws that follow.
    RandomStream random(20261228);
    std::map<std::string, std::pair<int, int>> tally;  // done and refused, by step
    // Stops at the first failure, since a broken state would make later steps fail as well.
    for (int i = 1; i <= kSteps && !HasFailure(); ++i) {
        const WalkStep& step = steps[random.Range(0, static_cast<int>(steps.size()))];
        const std::string before = State();
        const WalkOutcome outcome = step.run(random);
        const std::string where = fmt::format("step {} ({})", i, step.name);
        ++(outcome.refused ? tally[step.name].second : tally[step.name].first);
        if (outcome.refused) EXPECT_EQ(State(), before) << where;
        if (outcome.granted) CheckStored(where, *outcome.granted);
        CheckBalances(where);
        // Falls after steps 500, 1000, 1500 and 2000, so the final state is also read back from
        // the save.
        if (i % kStepsBetweenRestarts == 0) {
            const std::string saved = State();
            SaveAndRestart();
            EXPECT_EQ(State(), saved) << "restart after " << where;
        }
    }
    // A walk that never refuses, or never succeeds, checks less than it claims.
    int done = 0;
    int refused = 0;
    for (const auto& [name, counts] : tally) {
        done += counts.first;
        refused += counts.second;
    }
    // Each step must have been drawn at least once. The tally is keyed by name, so two steps that
    // share a name would fail here too.
    EXPECT_EQ(tally.size(), steps.size());
    // More than 1000 of the 2000 steps must succeed, and more than 100 must be refused.
    EXPECT_GT(done, kSteps / 2);
    EXPECT_GT(refused, kSteps / 20);
}

}  // namespace
