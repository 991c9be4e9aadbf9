#include "data/save/game_data.h"

#include "data/save/account.h"
#include "data/save/save_uploads.h"
#include "data/store/tables.h"
#include "foundation/util/call_func_delay.h"

namespace DBHelper {

namespace {

constexpr float kSaveDelay = 1;

struct CurrentSave {
    Shared<DBGameData> row;
};

// Apart from the row, because clearing the caches does not stop the timer.
struct SaveTimer {
    bool running = false;
};

Shared<DBGameData>& CurrentRow() {
    return CachedState<CurrentSave>().row;
}

// A phone may end an app at any time once it is in the background, and quitting passes through here too, so the
// pending second of changes is written before the game stops.
class SaveOnPause : public SingletonObject<SaveOnPause> {
public:
    static SaveOnPause& getInstance() { return SingletonObject::getInstance("SaveOnPause"); }

    void OnApplicationPause(bool paused) override {
        if (paused) PersitGameData();
    }
};

}  // namespace

Shared<DBGameData> GetGameData() {
    Shared<DBGameData>& row = CurrentRow();
    const std::string& playerId = GetPlayerId();
    if (!row || row->playerUid != playerId)
        row = GetFirstWhere<DBGameData>([&](const DBGameData& saved) { return saved.playerUid == playerId; });
    if (row) row->Normalize();
    return row;
}

void SaveGameData(const Shared<DBGameData>& gameData, bool /*forceSaveDB*/) {
    Shared<DBGameData>& row = CurrentRow();
    const bool hasChangeAssets = !row || !gameData || row->gold != gameData->gold || row->ruby != gameData->ruby;
    row = gameData;
    if (std::exchange(Services::Get<SaveTimer>().running, true)) return;
    SaveOnPause::getInstance();
    CallFuncDelay::CallFunc(kSaveDelay, true, [hasChangeAssets] { InvokeSaveGameData(hasChangeAssets); });
}

void InvokeSaveGameData(bool hasChangeAssets) {
    Services::Get<SaveTimer>().running = false;
    PersitGameData();
    if (hasChangeAssets) SaveUploads::GameData();
}

void PersitGameData() {
    AddNewItem(CurrentRow());
}

void ReplaceGameData(const Shared<DBGameData>& gameData) {
    CurrentRow() = gameData;
    ReplaceItems<DBGameData>({gameData});
}

}  // namespace DBHelper
