#pragma once

#include <optional>
#include <string>

#include "engine/reflect/fields.h"

// The words of the upload queue, as its rows store them.
namespace TaskConstant {

inline constexpr int TASK_STATUS_PENDING = 0;
inline constexpr int TASK_STATUS_COMPLETE = 1;
inline constexpr int TASK_STATUS_FAILED = 2;

inline constexpr char TYPE_INCREMENT[] = "increment";  // always queued
inline constexpr char TYPE_OVERRIDE[] = "override";    // queued once while an equal one is pending

inline constexpr char TASK_CREATE_PLAYER[] = "task_create_player";
inline constexpr char TASK_UPDATE_PLAYER_DATA[] = "task_update_player_data";
inline constexpr char TASK_UPDATE_GAME_DATA[] = "task_update_game_data";
inline constexpr char TASK_UPDATE_CHEST[] = "task_update_chest";
inline constexpr char TASK_UPDATE_HERO_ID[] = "task_update_hero_id";
inline constexpr char TASK_ADD_SHOP_ITEM[] = "task_add_shop_item";
inline constexpr char TASK_ADD_OFFER_ITEM[] = "task_add_offer_item";
inline constexpr char TASK_UPDATE_PLAYER_EQUIPMENT[] = "task_update_player_equipment";
inline constexpr char TASK_ADD_PLAYER_EQUIPMENT_ITEM[] = "task_add_player_equipment_item";
inline constexpr char TASK_DELETE_PLAYER_EQUIPMENT_ITEM[] = "task_delete_player_equipment_item";
inline constexpr char TASK_UPDATE_PLAYER_UPGRADE[] = "task_update_player_upgrade";
inline constexpr char TASK_ADD_PLAYER_ALCHEMY_STONE_ITEM[] = "task_add_player_alchemy_stone_item";
inline constexpr char TASK_DELETE_PLAYER_ALCHEMY_STONE_ITEM[] = "task_delete_player_alchemy_stone_item";
inline constexpr char TASK_UPDATE_PLAYER_GIFT_CODE[] = "task_update_player_gift_code";
inline constexpr char TASK_UPDATE_STAMINA[] = "task_update_stamina";
inline constexpr char TASK_UPDATE_ENDLESS_SCORE[] = "task_update_endless_score";
inline constexpr char TASK_UPDATE_DAILY_GIFT[] = "task_update_daily_gift";
inline constexpr char TASK_CREATE_ENDLESS_MATCH[] = "task_create_endless_match";
inline constexpr char TASK_UPDATE_PURCHASE_REWARD[] = "task_update_purchase_reward";

}  // namespace TaskConstant

// A change that waits to be sent to the backend.
struct DBUpdateTask {
    std::optional<int> id;  // given by the database, so the smallest is the oldest
    std::string name_code;
    std::string type;
    std::string data;  // empty, an item id or JSON, as the name demands
    int status = TaskConstant::TASK_STATUS_PENDING;
    int retry_count = 0;

    GV_FIELDS(id, name_code, type, data, status, retry_count);

    std::string getId() const { return id ? std::to_string(*id) : std::string(); }
};
