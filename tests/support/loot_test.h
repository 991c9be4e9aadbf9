/*
 * Stores a player and a few catalogue rows that differ in just the fields a draw may filter on.
 * The base constructor has already provided the database, so rows can be added here.
 */
#pragma once

#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/weapons/db_weapon_config.h"
#include "engine/core/random.h"
#include "support/data_test.h"

// A new player, seeded draws, and a catalogue just large enough to tell a right draw from a wrong one.
class LootTest : public DataTest {
protected:
    LootTest() {
        CreatePlayer();
        // A fixed seed makes the draws of a test repeat from run to run.
        Random::Seed(7);
        // Mail and Aegis are both armor and differ in `special`, so a draw that ignores that field
        // can show itself.
        AddRows<DBEquipment>(R"([{"name_code": "Bow", "type": "weapon"}, {"name_code": "Mail", "type": "armor"},
            {"name_code": "Clogs", "type": "boots"}, {"name_code": "Aegis", "type": "armor", "special": 1}])");
        AddRows<DBWeaponConfig>(R"({"name_code": "Bow"})");
        AddRows<DBAlchemyStone>(R"([{"name_code": "Ember", "type": 0}, {"name_code": "Spark", "type": 0},
            {"name_code": "Moss", "type": 1}])");
        AddRows<DBHeroConfig>(
            R"([{"hero_name_code": "Knight"}, {"hero_name_code": "Hidden", "data": {"available": 0}}])");
        // Both skins list Shop, but only red lists Summon.
        AddRows<DBSkin>(R"([{"name_code": "red", "place": "Shop,Summon"}, {"name_code": "blue", "place": "Shop"}])");
    }
};
