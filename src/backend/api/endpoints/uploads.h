/*
 * Declares the uploads that the update queue can send. They share one shape, token, data and
 * callback, so a task can be matched to its function by the kind of data alone. Texts are taken by
 * value and moved through to the request body without being parsed on the way.
 */
#pragma once

#include <string>

#include "backend/api/api_service.h"

// A forward declaration is enough for a reference parameter and keeps the save headers out of the
// files that include this one.
struct DBGameData;

// The update queue's uploads: each a hashed POST of the task's data, answered by a bare BaseResponse.
namespace APIService {

using UploadCallback = Callback<BaseResponse>;

// The saved game, written here.
void V2_UpdateGameData(const std::string& token, const DBGameData& dbGameData, UploadCallback callback);
// From here on the caller supplies the complete body as text, so it must already have the form the
// endpoint expects.
void V2_UpdatePlayerData(const std::string& token, std::string jsonData, UploadCallback callback);
void V2_UpdateHero(const std::string& token, std::string heroData, UploadCallback callback);
void V2_UpdatePlayerEquipment(const std::string& token, std::string equipmentData, UploadCallback callback);
void V2_AddEquipmentItem(const std::string& token, std::string equipmentData, UploadCallback callback);
// The text names what to delete; an empty one is not held back here and would still be posted.
void V2_DeleteEquipmentItems(const std::string& token, std::string data, UploadCallback callback);
void V2_AddAlchemyStoneItem(const std::string& token, std::string equipmentData, UploadCallback callback);
void V2_DeleteAlchemyStoneItems(const std::string& token, std::string data, UploadCallback callback);
void V2_AddShopItem(const std::string& token, std::string listItems, UploadCallback callback);
void V2_AddOfferItem(const std::string& token, std::string listItems, UploadCallback callback);
void V2_UpdateStamina(const std::string& token, std::string staminaData, UploadCallback callback);
void V2_AddPlayerUpgrade(const std::string& token, std::string data, UploadCallback callback);
void V2_UpdatePlayerGiftCode(const std::string& token, std::string data, UploadCallback callback);
// Goes to the endless record endpoint, through the same hashed path as the rest.
void UpdateEndlessScore(const std::string& token, std::string missionData, UploadCallback callback);
void V2_AddChest(const std::string& token, std::string listChests, UploadCallback callback);
void V2_UpdateMission(const std::string& token, std::string missionData, UploadCallback callback);
void V2_UpdateAct(const std::string& token, std::string missionData, UploadCallback callback);
void V2_UpdateRoom(const std::string& token, std::string roomData, UploadCallback callback);

}  // namespace APIService
