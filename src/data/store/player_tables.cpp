#include "data/account/db_player_gift_code.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/mail/db_mail.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property_records.h"
#include "data/shop/purchase_records.h"
#include "data/store/describe_table.h"
#include "data/update_tasks/db_update_task.h"

const std::vector<Table>& PlayerTables() {
    static const std::vector<Table> tables = {
        // Position, record, primary key.
        GV_TABLE(2, DBGameData, "uid"),
        GV_TABLE(14, DBPlayer, "uid"),
        GV_TABLE(15, DBPlayerHero, "uid"),
        GV_TABLE(8, DBPlayerShopItem, "uid"),
        GV_TABLE(13, DBPlayerOffer, "uid"),
        // Queuing an upload first looks for an equal one that waits, and the sent rows stay: without an index each
        // look-up would read every row that the player has ever queued.
        GV_TABLE(24, DBUpdateTask, "id", "status, name_code, data"),
        GV_TABLE(25, DBPlayerGiftCode, "uid"),
        GV_TABLE(23, DBPlayerStamina, "uid"),
        GV_TABLE(26, DBMail, "id"),
        GV_TABLE(38, DBPlayerEquipmentItem, "uid"),
        GV_TABLE(39, DBPlayerEquipment, "uid"),
        GV_TABLE(43, DBPlayerUpgrade, "uid"),
        GV_TABLE(40, DBPlayerAlchemyStoneItem, "uid"),
    };
    return tables;
}
