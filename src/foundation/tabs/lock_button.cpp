#include "foundation/tabs/lock_button.h"

#include "data/save/db_game_data.h"
#include "data/save/game_data.h"

void LockButton::ShowLock(bool isLock) {
    if (lockImg) lockImg->SetActive(isLock);
}

void LevelLock::OnStart() {
    // Before there is a save nothing has been reached.
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (iconLock) iconLock->SetActive((save ? save->level : 0) < level_unlock);
}
