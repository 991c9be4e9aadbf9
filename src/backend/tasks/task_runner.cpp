#include "backend/tasks/task_runner.h"

#include <memory>

#include "backend/api/player_token.h"
#include "data/store/table.h"
#include "engine/core/log.h"

void BaseTaskRunner::Init(Shared<DBUpdateTask> task, TaskCallback callback) {
    _task = std::move(task);
    _callback = std::move(callback);
}

void BaseTaskRunner::Report(bool success, int errorCode) {
    CallIfSet(std::exchange(_callback, {}), success, errorCode, _task);
}

UploadAnswer BaseTaskRunner::ReportAnswer() {
    auto callback = std::make_shared<TaskCallback>(std::exchange(_callback, {}));
    return [callback, task = _task](bool success, int errorCode, const Shared<BaseResponse>&) {
        CallIfSet(std::exchange(*callback, {}), success, errorCode, task);
    };
}

SimpleTaskRunner::SimpleTaskRunner(UploadOperation action)
    : SimpleTaskRunner([](const DBUpdateTask& task) { return task.data; }, std::move(action)) {}

SimpleTaskRunner::SimpleTaskRunner(TaskBody body, UploadOperation action)
    : _body(std::move(body)), _action(std::move(action)) {}

void SimpleTaskRunner::Run() {
    const std::string token = APIHelper::GetPlayerToken();
    if (token.empty()) return Report(false, ErrorCode::NO_ANSWER);
    // Read now rather than when queued, so that one waiting row carries every change made before it runs.
    std::optional<std::string> body;
    try {
        body = _body(*_task);
    } catch (const DatabaseError& error) {
        // A record that cannot be read is not a record that is gone.
        Log::Warning("{} waits: {}", _task->name_code, error.what());
        return Report(false, ErrorCode::NO_ANSWER);
    }
    if (!body) return Report(true, ErrorCode::NONE);
    _action(token, *body, ReportAnswer());
}
