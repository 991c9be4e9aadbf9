// The queue's rows in the database.

#include <algorithm>
#include <optional>

#include "backend/tasks/task_runner.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/store/db_service.h"
#include "engine/core/log.h"
#include "foundation/util/simple_log.h"

namespace {

// Adds to the caller's conditions the two that make a row sendable. The limit is inclusive: with
// kMaxRetry at 5, a row that has failed five times still matches and gets its sixth attempt, and a
// row with six failures drops out.
Conditions Pending(int limit, Conditions conditions = {}) {
    conditions.emplace_back("status", TaskConstant::TASK_STATUS_PENDING);
    conditions.emplace_back("retry_count", limit, Where::AtMost);
    return conditions;
}

Shared<DBUpdateTask> NewTask(const std::string& name, const std::string& type, const std::string& data) {
    return ShareCopy(DBUpdateTask{.name_code = name, .type = type, .data = data});
}

const Table& TaskTable() {
    return TableOf<DBUpdateTask>();
}

}  // namespace

// Built on Pending, so a row already given up is no match: an equal change made later gets a fresh
// row instead of being swallowed by one that will not be sent before the next start.
Conditions UpdateTaskMgr::WaitingEqual(const DBUpdateTask& task) {
    Conditions equal = Pending(kMaxRetry, {{"name_code", task.name_code}, {"type", task.type}});
    // The saved game is one record, whatever a row of it says.
    if (task.name_code != TaskConstant::TASK_UPDATE_GAME_DATA) equal.emplace_back("data", task.data);
    // The queue object may not exist yet; then no row can be on its way and none is excluded.
    // RunOldest sets m_InFlight just before the runner starts, and OnTaskComplete clears it.
    const Ref<UpdateTaskMgr>& queue = InstanceOf<UpdateTaskMgr>();
    const std::optional<int> inFlight = queue ? queue->m_InFlight : std::nullopt;
    if (inFlight) equal.emplace_back("id", *inFlight, Where::Differs);
    return equal;
}

void UpdateTaskMgr::CreateTask(const std::string& name, const std::string& type, const std::string& data) {
    SimpleLog::Log("Create task", name, type);
    const Shared<DBUpdateTask> task = NewTask(name, type, data);
    // Only override tasks are tested for a repeat. Rows of another type are inserted each time,
    // even when name and data are equal, because dropping one would lose its change.
    if (type == TaskConstant::TYPE_OVERRIDE) {
        DBService::getInstance().InsertUnless(TaskTable(), task.Pointer(), WaitingEqual(*task));
    } else {
        DBService::getInstance().InsertNew(task);
    }
}

// Not a coroutine itself: the row and the conditions, with the id in flight, are fixed during the
// call, and only the store's own work is left to the returned task.
Task<> UpdateTaskMgr::CreateTaskAsync(std::string name, std::string type, std::string data) {
    SimpleLog::Log("Create task", name, type);
    const Shared<DBUpdateTask> task = NewTask(name, type, data);
    if (type != TaskConstant::TYPE_OVERRIDE) return DBService::getInstance().UpsertAsync(TaskTable(), {task.Pointer()});
    return DBService::getInstance().InsertUnlessAsync(TaskTable(), task.Pointer(), WaitingEqual(*task));
}

bool UpdateTaskMgr::IsTaskExist(std::string_view name, std::string_view type) {
    return !DBService::getInstance().GetPendingTaskByNameCode(name, type, kMaxRetry).empty();
}

bool UpdateTaskMgr::IsTaskExist(std::string_view name, std::string_view type, std::string_view data) {
    return !DBService::getInstance().GetPendingTaskByNameCode(name, type, data, kMaxRetry).empty();
}

Rows<DBUpdateTask> UpdateTaskMgr::GetPendingTask(int limit) {
    Rows<DBUpdateTask> rows = DBService::getInstance().GetList<DBUpdateTask>(Pending(limit));
    SortOldestFirst(rows);
    return rows;
}

Task<Rows<DBUpdateTask>> UpdateTaskMgr::GetPendingTaskAsync(int limit) {
    Rows<DBUpdateTask> rows =
        TypedRows<DBUpdateTask>(co_await DBService::getInstance().SelectAsync(TaskTable(), Pending(limit)));
    SortOldestFirst(rows);
    co_return rows;
}

// The creation of the player first, whatever its age: every other row needs the token that it brings.
void UpdateTaskMgr::SortOldestFirst(Rows<DBUpdateTask>& rows) {
    // False sorts before true, so the creation row leads and the rest follow by id. A creation row
    // with id 9 among rows 3 and 5 gives 9, 3, 5. A row without an id counts as 0.
    std::ranges::sort(rows, {}, [](const Shared<DBUpdateTask>& task) {
        return std::pair(task->name_code != TaskConstant::TASK_CREATE_PLAYER, task->id.value_or(0));
    });
}

// The row is kept, not deleted: it only stops matching Pending, and SetCreatePlayerPending can
// later find a finished creation and reopen it.
void UpdateTaskMgr::SetTaskComplete(const Shared<DBUpdateTask>& task) {
    task->status = TaskConstant::TASK_STATUS_COMPLETE;
    DBService::getInstance().UpdateItem(task);
}

void UpdateTaskMgr::IncreaseRetry(const Shared<DBUpdateTask>& task) {
    // Everything else needs the token that the creation brings, so its count must not carry it
    // past the limit and out of the pending rows.
    if (task->name_code != TaskConstant::TASK_CREATE_PLAYER) ++task->retry_count;
    DBService::getInstance().UpdateItem(task);
}

void UpdateTaskMgr::SetCreatePlayerPending() {
    // Caught here because RunOldest and OnTaskComplete call this with hasTaskRunning still set: an
    // exception passing through them would leave the flag on, and CheckTask would start nothing
    // more.
    try {
        // Looked up by name in whatever status, so that a completed creation is reopened instead
        // of a second one being added.
        Rows<DBUpdateTask> created =
            DBService::getInstance().GetList<DBUpdateTask>({{"name_code", TaskConstant::TASK_CREATE_PLAYER}});
        if (created.empty()) return CreateTask(TaskConstant::TASK_CREATE_PLAYER, TaskConstant::TYPE_OVERRIDE, "");
        created.front()->status = TaskConstant::TASK_STATUS_PENDING;
        DBService::getInstance().UpdateItem(created.front());
    } catch (const DatabaseError& error) {
        // The next check finds the row that could not be sent, and comes back here.
        Log::Warning("The player waits to be made again: {}", error.what());
    }
}

void UpdateTaskMgr::RetryGivenUp() {
    // Filtered by status alone, since Pending would leave out the very rows wanted here. A
    // database error goes up to OnStart, which catches it.
    for (const Shared<DBUpdateTask>& task :
         DBService::getInstance().GetList<DBUpdateTask>({{"status", TaskConstant::TASK_STATUS_PENDING}})) {
        // The runner is made only to see whether there is one, and dropped at once. A row at 5 is
        // still being tried and keeps its count; a row at 6 starts again from 0.
        if (task->retry_count <= kMaxRetry || !getTaskRunner(task->name_code)) continue;
        task->retry_count = 0;
        DBService::getInstance().UpdateItem(task);
    }
}

void UpdateTaskMgr::SetCreatePlayerFalse() {
    for (const Shared<DBUpdateTask>& task : DBService::getInstance().GetList<DBUpdateTask>()) {
        if (task->name_code != TaskConstant::TASK_CREATE_PLAYER) continue;
        SetTaskComplete(task);
        return;
    }
}
