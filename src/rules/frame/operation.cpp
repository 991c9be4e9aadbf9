/*
 * Builds the bare answers, and writes the saved game before its upload is queued.
 */
#include "rules/frame/operation.h"

#include "backend/tasks/task_creator.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"

namespace OfflineLogic {

BaseResponse Refused(int errorCode) {
    BaseResponse response;
    response.success = 0;
    response.error_code = errorCode;
    return response;
}

BaseResponse Done() {
    BaseResponse response;
    response.success = 1;
    return response;
}

void SaveGranted(const Shared<DBGameData>& gameData, const Shared<BaseRewardData>& reward) {
    DBHelper::SaveGameData(gameData);
    if (reward) {
        // Storing the receipt queues the upload of the saved game as well, so only the branch
        // without a receipt queues it here.
        DBHelper::SaveBaseReward(reward);
    } else {
        TaskCreator::AddTaskUpdateGameData();
    }
}

void SaveChanged(const Shared<DBGameData>& gameData) {
    DBHelper::SaveGameData(gameData);
    TaskCreator::AddTaskUpdateGameData();
}

}  // namespace OfflineLogic
