/*
 * Sends the uploads of the update queue. Each public function picks its row of the endpoint table
 * and passes token, data and callback to Upload, which makes the Call. Apart from the saved game,
 * which is turned into JSON here, the data arrives as finished text and becomes the body
 * unchanged. The functions differ in their endpoint, so handing over the wrong row would send good
 * data to the wrong place without any compile error.
 */
#include "backend/api/endpoints/uploads.h"

#include "backend/api/endpoint_table.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property_records.h"
#include "engine/reflect/json.h"

namespace APIService {

namespace {

// The one place that shapes an upload. It fits Hashed rows: the token goes in Call::token and no
// query form is filled. A row with another verb and no tokenHeader would leave this token unused.
void Upload(const Endpoint& endpoint, const std::string& token, std::string data, UploadCallback callback) {
    Send(endpoint, {.body = std::move(data), .token = token}, std::move(callback));
}

}  // namespace

void V2_UpdateGameData(const std::string& token, const DBGameData& dbGameData, UploadCallback callback) {
    // ToJson needs the full DBGameData, which is why this file includes its header while uploads.h
    // just declares the type.
    Upload(API_V2_UPDATE_GAME_DATA, token, ToJson(dbGameData), std::move(callback));
}

// Reaches the same path as UpdatePlayerData in account.cpp, but as a hashed upload of ready text
// instead of a plain POST of EventParams.
void V2_UpdatePlayerData(const std::string& token, std::string jsonData, UploadCallback callback) {
    Upload(API_V2_UPDATE_PLAYER_DATA, token, std::move(jsonData), std::move(callback));
}

void V2_UpdateHero(const std::string& token, std::string heroData, UploadCallback callback) {
    Upload(API_V2_UPDATE_HERO, token, std::move(heroData), std::move(callback));
}

void V2_UpdatePlayerEquipment(const std::string& token, std::string equipmentData, UploadCallback callback) {
    // The row says hero equipment, yet its path ends in update_player_equipment, which matches
    // this function.
    Upload(API_V2_UPDATE_HERO_EQUIPMENT, token, std::move(equipmentData), std::move(callback));
}

void V2_AddEquipmentItem(const std::string& token, std::string equipmentData, UploadCallback callback) {
    Upload(API_V2_ADD_EQUIPMENT_ITEM, token, std::move(equipmentData), std::move(callback));
}

// Deletion is a hashed POST like the additions, and the items to remove are described by the body.
void V2_DeleteEquipmentItems(const std::string& token, std::string data, UploadCallback callback) {
    Upload(API_V2_DELETE_EQUIPMENT_ITEM, token, std::move(data), std::move(callback));
}

void V2_AddAlchemyStoneItem(const std::string& token, std::string equipmentData, UploadCallback callback) {
    Upload(API_V2_ADD_ALCHEMY_STONE_ITEM, token, std::move(equipmentData), std::move(callback));
}

void V2_DeleteAlchemyStoneItems(const std::string& token, std::string data, UploadCallback callback) {
    Upload(API_V2_DELETE_ALCHEMY_STONE_ITEM, token, std::move(data), std::move(callback));
}

void V2_AddShopItem(const std::string& token, std::string listItems, UploadCallback callback) {
    Upload(API_V2_ADD_SHOPITEM, token, std::move(listItems), std::move(callback));
}

void V2_AddOfferItem(const std::string& token, std::string listItems, UploadCallback callback) {
    Upload(API_V2_ADD_OFFER_ITEM, token, std::move(listItems), std::move(callback));
}

void V2_UpdateStamina(const std::string& token, std::string staminaData, UploadCallback callback) {
    Upload(API_V2_UPDATE_STAMINA, token, std::move(staminaData), std::move(callback));
}

void V2_AddPlayerUpgrade(const std::string& token, std::string data, UploadCallback callback) {
    Upload(API_V2_ADD_PLAYER_UPGRADE, token, std::move(data), std::move(callback));
}

void V2_UpdatePlayerGiftCode(const std::string& token, std::string data, UploadCallback callback) {
    Upload(API_V2_UPDATE_PLAYER_GIFT_CODE, token, std::move(data), std::move(callback));
}

void UpdateEndlessScore(const std::string& token, std::string missionData, UploadCallback callback) {
    // The parameter is called missionData, but the text goes to the endless record endpoint and
    // not to a mission one.
    Upload(API_V2_RECORD_ENDLESS, token, std::move(missionData), std::move(callback));
}

void V2_AddChest(const std::string& token, std::string listChests, UploadCallback callback) {
    Upload(API_V2_ADD_CHEST, token, std::move(listChests), std::move(callback));
}

void V2_UpdateMission(const std::string& token, std::string missionData, UploadCallback callback) {
    Upload(API_V2_UPDATE_MISSION, token, std::move(missionData), std::move(callback));
}

void V2_UpdateAct(const std::string& token, std::string missionData, UploadCallback callback) {
    // Acts have an endpoint of their own beside the missions, although both parameters have the
    // same name.
    Upload(API_V2_UPDATE_ACT, token, std::move(missionData), std::move(callback));
}

void V2_UpdateRoom(const std::string& token, std::string roomData, UploadCallback callback) {
    Upload(API_V2_UPDATE_ROOM, token, std::move(roomData), std::move(callback));
}

}  // namespace APIService
