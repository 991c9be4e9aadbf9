#pragma once

#include "data/save/db_game_data.h"

// The save row. Everybody shares one copy: change it in place, then call SaveGameData.
namespace DBHelper {

// The current player's row, normalised. None before there is a player, or when the save cannot be read.
Shared<DBGameData> GetGameData();

// Makes `gameData` the current row, which is written one real second later: a burst of changes costs one write.
// A row other than the current one, with other gold or rubies, is also queued for upload.
void SaveGameData(const Shared<DBGameData>& gameData, bool forceSaveDB = false);
// The delayed half of SaveGameData.
void InvokeSaveGameData(bool hasChangeAssets);
// Writes the current row now.
void PersitGameData();
// Installs the backend's copy, at once and with no upload.
void ReplaceGameData(const Shared<DBGameData>& gameData);

}  // namespace DBHelper
