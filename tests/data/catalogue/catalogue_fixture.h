/*
 * Gives the catalogue tests a created player and writes that player's rows through DBHelper, so a
 * test can read them back as models and compare many at once as one line of text. Hero, item and
 * stone rows carry kPlayerId, and tests tell items and stones apart by the uids they choose.
 */
#pragma once

#include <fmt/core.h>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/heroes.h"
#include "support/data_test.h"

// A player, with short ways to give them heroes, gear and stones.
class CatalogueTest : public DataTest {
protected:
    // The tables start empty unless asked otherwise, so a test adds the catalogue rows it needs.
    explicit CatalogueTest(Tables tables = Tables::Empty) : DataTest(tables) { CreatePlayer(); }

    // The row's uid is the name code.
    static Shared<DBPlayerHero> OwnHero(const std::string& nameCode, int level = 1, int evolve = 1) {
        // A second hero of the same name would have the same uid.
        auto row = ShareCopy(DBPlayerHero{
            .uid = nameCode, .level = level, .evolve = evolve, .playerUid = kPlayerId, .hero_name_code = nameCode});
        DBHelper::SavePlayerHero(row);
        return row;
    }

    static void OwnItem(const std::string& uid, const std::string& nameCode, ItemRarity rarity = ItemRarity::Common,
                        int level = 1) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = uid,
                                                             .playerUid = kPlayerId,
                                                             .level = level,
                                                             .rarity = static_cast<int>(rarity),
                                                             .e_name_code = nameCode}));
    }

    static void OwnStone(const std::string& uid, const std::string& nameCode, ItemRarity rarity) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerAlchemyStoneItem{
            .uid = uid, .playerUid = kPlayerId, .rarity = static_cast<int>(rarity), .e_name_code = nameCode}));
    }

    // The uid isn't looked up here, so a test can also wear one that no item has.
    static void Wear(EquipmentSlot slot, const std::string& uid) {
        const auto loadout = DBHelper::GetPlayerEquipment();
        loadout->SetItem(slot, uid);
        DBHelper::AddNewItem(loadout);
    }

    static Shared<HeroModel> Computed(const std::string& uid) {
        return DBHelper::GetHeroFromPlayerHeroId(uid)->CalcStats();
    }

    // One field of each model, between blanks; "-" stands for an empty entry.
    template <class Model, class Field>
    static std::string Listed(const std::vector<Shared<Model>>& models, Field Model::* field) {
        // Three models whose middle one is null give "a - b", and no models give an empty text.
        std::string text;
        for (const auto& model : models)
            text += (text.empty() ? "" : " ") + (model ? fmt::format("{}", (*model).*field) : "-");
        return text;
    }
};
