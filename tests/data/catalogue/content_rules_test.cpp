/*
 * Packs small hand-written world and config tables with RequireShippedContent as the check, and
 * looks in the error of each broken set for the text it must contain. The cases start from kWorld1
 * and the full config, which pass together, and break one thing, so the error can be put down to
 * that.
 */
#include "data/catalogue/content_rules.h"

#include "platform/files.h"
#include "support/data_test.h"

using testing::HasSubstr;

namespace {

// The shipped tables pass these rules whenever the game is built; here each fault is shown to stop the packing.
class ContentRules : public DataTest {
protected:
    void Pack(std::string_view worlds, std::string_view config) {
        std::filesystem::remove_all(Folder() / "tables");
        // The packs that pass leave a packed.db behind; unless it went first, the check below that
        // a failed pack writes none would find the old one.
        std::filesystem::remove(Folder() / "packed.db");
        Files::WriteAtomically(Folder() / "tables/DBWorldConfig.json", worlds);
        Files::WriteAtomically(Folder() / "tables/DBGameConfig.json", config);
        PackTables(Folder() / "tables", Folder() / "packed.db", RequireShippedContent);
    }

    // Every row that the rules ask for, but `missing`.
    static std::string ConfigWithout(std::string_view missing) {
        std::string rows = "[";
        for (const char* name : {"revive_ruby", "power_enemy_scale_time_15", "power_enemy_scale_time_9",
                                 "power_enemy_scale_time_8", "power_enemy_scale_time_6", "power_enemy_scale_time_3",
                                 "speed_enemy_scale_time_15", "speed_enemy_scale_time_9", "speed_enemy_scale_time_8",
                                 "speed_enemy_scale_time_6", "speed_enemy_scale_time_3"}) {
            // An empty name matches no row and so leaves the config whole. The size is 1 while
            // only the bracket is there, so the first row kept gets no comma, whichever is
            // missing.
            if (name != missing)
                rows += fmt::format(R"({}{{"name": "{}", "value": "n"}})", rows.size() > 1 ? ",\n" : "", name);
        }
        return rows + "]";
    }
};

constexpr char kWorld1[] =
    R"({"index": 1, "data": {"enemy_scale": 1}, "rewards": [{"item_type": "gold", "amount": 9}]})";

TEST_F(ContentRules, AWorldNeedsItsRewardsAndEnemyScaleAndTheConfigItsCurvesAndRevivePrice) {
    EXPECT_NO_THROW(Pack(fmt::format("[{}]", kWorld1), ConfigWithout("")));
    EXPECT_NO_THROW(
        Pack(fmt::format(R"([{}, {{"index": 1000, "type": "endless", "data": {{"enemy_scale": 1}}}}])", kWorld1),
             ConfigWithout("")))
        << "the endless world is never cleared, so it pays nothing";

    struct Case {
        std::string worlds, config, says;
    };
    // The third world has its enemy_scale outside data, where it doesn't count. The last config
    // does have the row, put in right after the bracket, but its empty value is refused like a
    // missing row.
    const std::vector<Case> cases = {
        {R"({"index": 2, "data": {"enemy_scale": 1}})", ConfigWithout(""),
         R"(DBWorldConfig.json:3: row 2: world 2 has no "rewards")"},
        {R"({"index": 2, "data": {"perk_scale": 1}, "rewards": [{"item_type": "gold", "amount": 9}]})",
         ConfigWithout(""), R"(DBWorldConfig.json:3: row 2: world 2 has no "data.enemy_scale" above 0)"},
        {R"({"index": 2, "enemy_scale": 2, "rewards": [{"item_type": "gold", "amount": 9}]})", ConfigWithout(""),
         R"(row 2: world 2 has no "data.enemy_scale")"},
        {"", ConfigWithout("revive_ruby"), R"(DBGameConfig: no row "revive_ruby")"},
        {"", ConfigWithout("power_enemy_scale_time_15"), R"(no row "power_enemy_scale_time_15")"},
        {"",
         ConfigWithout("speed_enemy_scale_time_3").insert(1, R"({"name": "speed_enemy_scale_time_3", "value": ""},)"),
         R"(no row "speed_enemy_scale_time_3" with a value)"},
    };
    for (const auto& [world, config, says] : cases) {
        const std::string worlds =
            world.empty() ? fmt::format("[{}]", kWorld1) : fmt::format("[{},\n\n{}]", kWorld1, world);
        EXPECT_THAT([&] { Pack(worlds, config); }, testing::ThrowsMessage<DatabaseError>(HasSubstr(says)));
        EXPECT_FALSE(std::filesystem::exists(Folder() / "packed.db")) << "nothing is written before the rules pass";
    }
}

}  // namespace
