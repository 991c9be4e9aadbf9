#pragma once

#include "data/account/db_player_level.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/config/db_game_config.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/db_user_property_records.h"
#include "data/save/game_data.h"
#include "support/loot_test.h"

// The loot catalogue, three story worlds, and account levels whose rewards are easy to add up: level L needs 100 L
// experience and pays 10 L gold, L rubies and 1 stamina.
class RulesTest : public LootTest {
protected:
    RulesTest() {
        AddRows<DBPlayerLevel>(R"([
            {"level": 1, "xp": 100, "rewards": [{"item_type": "gold", "amount": 10}, {"item_type": "ruby", "amount": 1},
                {"item_type": "stamina", "amount": 1}, {"item_type": "hero_material", "amount": 99}]},
            {"level": 2, "xp": 200, "rewards": [{"item_type": "gold", "amount": 20}, {"item_type": "ruby", "amount": 2},
                {"item_type": "stamina", "amount": 1}]},
            {"level": 3, "xp": 300, "rewards": [{"item_type": "gold", "amount": 30}, {"item_type": "ruby", "amount": 3},
                {"item_type": "stamina", "amount": 1}]}])");
        for (int world = 1; world <= 3; ++world)
            AddRows<DBWorldConfig>(fmt::format(R"({{"id": {0}, "index": {0}, "type": "story"}})", world));
    }

    // A bundle filled in by `fill`, for the kinds that designated initialisers cannot reach.
    template <class Fill>
    static OfferData Offer(Fill fill) {
        OfferData offer;
        fill(offer);
        return offer;
    }

    static Shared<DBGameData> Game() { return DBHelper::GetGameData(); }
    static DBUserProperty& Progress() { return *Game()->data; }
};
