#include "backend/tasks/task_creator.h"

// TODO(backend): queue these with UpdateTaskMgr.
namespace TaskCreator {

void AddTaskUpdateGameData() {}
void AddTaskUpdateHeroId(const std::string&) {}
void UpdateReward(const Shared<BaseRewardData>&) {}

}  // namespace TaskCreator
