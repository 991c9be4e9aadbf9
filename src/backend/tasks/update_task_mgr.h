#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/store/sql_value.h"
#include "data/store/table.h"
#include "data/update_tasks/db_update_task.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_object.h"

class BaseTaskRunner;

// The queue of changes that the backend has still to hear of. Rows live in the database, so they survive a restart;
// one is sent at a time, oldest first, while the device is online, on a repeating check. The creation of the player
// goes before every other row, and a device without a usable session token creates its player again (the server
// hands a fresh token to an account that holds nothing yet) rather than failing rows that cannot be sent. A row that
// keeps failing is given up after its sixth attempt: the player is told, and the row is tried again at the next start.
// A player-data row whose name the server refuses is done at once, since the server kept its other fields and would
// refuse the name again: the player is told.
class UpdateTaskMgr : public SingletonObject<UpdateTaskMgr> {
public:
    // Counted failures beyond which a row is given up.
    static constexpr int kMaxRetry = 5;
    // Before the first check, in real seconds.
    static constexpr float kFirstCheckDelay = 5;

    static UpdateTaskMgr& getInstance() { return SingletonObject::getInstance("UpdateTaskMgr"); }
    UpdateTaskMgr();
    ~UpdateTaskMgr() override;

    // Only brings the queue into being.
    void Init() {}

    // Queues a task. An override task is left out while an equal one waits: same name and data, or for the saved game
    // the same name alone. The row being sent does not wait any more, since it may carry an older state. The test and
    // the insert are one step, whichever thread calls. The asynchronous form leaves the file to a worker.
    static void CreateTask(const std::string& name, const std::string& type, const std::string& data);
    static Task<> CreateTaskAsync(std::string name, std::string type, std::string data);
    static bool IsTaskExist(std::string_view name, std::string_view type);
    static bool IsTaskExist(std::string_view name, std::string_view type, std::string_view data);
    // Pending rows with at most `limit` failures, oldest first.
    static Rows<DBUpdateTask> GetPendingTask(int limit);
    // The same, read on a worker.
    static Task<Rows<DBUpdateTask>> GetPendingTaskAsync(int limit);
    static void SetTaskComplete(const Shared<DBUpdateTask>& task);
    // Counts a failure; the creation of the player never counts one.
    static void IncreaseRetry(const Shared<DBUpdateTask>& task);
    // Marks the creation of the player done, for when the account is known to exist on the server.
    static void SetCreatePlayerFalse();
    // The creation of the player, pending again: the device has no token that the server takes.
    static void SetCreatePlayerPending();
    // Rows given up at an earlier start get six more tries. Rows that this build has no runner for stay given up.
    static void RetryGivenUp();
    // A new runner for the task name, or none.
    static std::unique_ptr<BaseTaskRunner> getTaskRunner(std::string_view name);

    // One check: sends the oldest pending row, unless one is already on its way.
    void CheckTask();
    // Checks at once. The callback stays, and hears every later outcome until it is replaced or cleared.
    void ImmediatelyRunTask(Action<bool> callback = {});
    void ClearCallback() { taskResultCallback = {}; }
    // Signing out keeps the rows: clearing the player's data removes them.
    void ClearAllTask() {}
    void OnTaskComplete(bool success, int errorCode, Shared<DBUpdateTask> task);

    void OnStart() override;

    bool hasTaskRunning = false;
    bool pauseTask = false;
    int waitCount = 0;
    Action<bool> taskResultCallback;

private:
    // A pending override row that would make `task` a repeat.
    static Conditions WaitingEqual(const DBUpdateTask& task);
    static void SortOldestFirst(Rows<DBUpdateTask>& rows);

    Routine Repeat(float interval);
    Routine RunOldest();
    // Told once a session each, since the queue cannot ask the player anything.
    void TellGivenUp();
    void TellNameRefused();
    void TellSignInTaken();
    void TellSignedOut();

    std::unique_ptr<BaseTaskRunner> m_Runner;
    // The row on its way to the backend.
    std::optional<int> m_InFlight;
    bool m_ToldGivenUp = false;
    bool m_ToldNameRefused = false;
    bool m_ToldSignInTaken = false;
    bool m_ToldSignedOut = false;
};
