#pragma once

#include <string>
#include <vector>

#include "data/rewards/base_response.h"

struct DBGameData;
struct DBPlayer;
struct DBPlayerAlchemyStoneItem;
struct DBPlayerEquipment;
struct DBPlayerEquipmentItem;
struct DBPlayerHero;
struct DBPlayerStamina;
struct DBPlayerUpgrade;

// The backend's answers about the account. Member names are the wire's; a member that an answer leaves out keeps its
// default, so an absent record is none.

// The device sign-in.
struct LoginData {
    bool need_reload = false;  // the backend wants the account loaded again from its copy
    std::string token;
    Shared<DBPlayer> player;
    Shared<DBGameData> game_data;

    GV_FIELDS(need_reload, token, player, game_data);
};
using LoginResponse = DataResponse<LoginData>;

// Both federated sign-ins. The s-fields describe the account already bound to the identity, in a conflict.
struct FBLoginData {
    bool need_reload = false;
    std::string device_id;
    std::string player_id;
    std::string token;
    Shared<DBPlayer> player;
    int update_type = 0;
    int slevel = 0;
    int sexp = 0;
    int sruby = 0;

    GV_FIELDS(need_reload, device_id, player_id, token, player, update_type, slevel, sexp, sruby);
};
using FBLoginResponse = DataResponse<FBLoginData>;

struct CreatePlayerResponseData {
    std::string device_id;
    std::string player_uid;
    std::string token;
    Shared<DBPlayer> player;
    bool is_new_user = false;

    GV_FIELDS(device_id, player_uid, token, player, is_new_user);
};
using V2_CreatePlayerResponse = DataResponse<CreatePlayerResponseData>;

// The whole account, as loading or clearing it answers. Every list may be missing.
struct GearsData {
    Shared<DBPlayer> player;
    Shared<DBGameData> game_data;
    std::vector<Shared<DBPlayerHero>> player_heros;
    std::vector<Shared<DBPlayerEquipmentItem>> equipment_items;
    Shared<DBPlayerEquipment> player_equipment;
    std::vector<Shared<DBPlayerUpgrade>> player_upgrades;
    std::vector<Shared<DBPlayerStamina>> player_staminas;
    std::vector<Shared<DBPlayerAlchemyStoneItem>> player_alchemy_stone_item;

    GV_FIELDS(player, game_data, player_heros, equipment_items, player_equipment, player_upgrades, player_staminas,
              player_alchemy_stone_item);
};
using LoadAllGearsResponse = DataResponse<GearsData>;

struct PlayerData {
    Shared<DBPlayer> player;

    GV_FIELDS(player);
};
using UpdatePlayerDataResponse = DataResponse<PlayerData>;

struct CheckNameData {
    std::string name;

    GV_FIELDS(name);
};
using V2_CheckNameResponse = DataResponse<CheckNameData>;

// Also what the device's own name change answers.
struct ChangeNameData {
    Shared<DBPlayer> player;
    Shared<DBGameData> game_data;

    GV_FIELDS(player, game_data);
};
using ChangeNameResponse = DataResponse<ChangeNameData>;
