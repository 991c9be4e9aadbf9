#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/rewards/base_response.h"
#include "data/update_tasks/db_update_task.h"
#include "engine/core/callback.h"

// Told once how a row's upload went: success, error code (-1 when nothing usable came back), the row.
using TaskCallback = Action<bool, int, Shared<DBUpdateTask>>;
// An upload of the endpoint table: session token, body, answer.
using UploadAnswer = Action<bool, int, Shared<BaseResponse>>;
using UploadOperation = std::function<void(const std::string& token, const std::string& body, UploadAnswer)>;

// Uploads one row of the queue and reports once. Made for one row and dropped after it.
class BaseTaskRunner {
public:
    virtual ~BaseTaskRunner() = default;

    void Init(Shared<DBUpdateTask> task, TaskCallback callback);
    virtual void Run() = 0;

protected:
    // A report after the first is ignored.
    void Report(bool success, int errorCode);
    // A callback for the upload that reports its outcome; it holds no pointer to the runner.
    UploadAnswer ReportAnswer();

    Shared<DBUpdateTask> _task;
    TaskCallback _callback;
};

// The body of a row's upload, or none when the record that it names is gone.
using TaskBody = std::function<std::optional<std::string>(const DBUpdateTask&)>;

// The common runner: with the session token, it sends the body to its endpoint and reports the answer. Without a
// token it fails with -1 and sends nothing; when the row's record is gone it succeeds and sends nothing.
class SimpleTaskRunner : public BaseTaskRunner {
public:
    // Sends the row's data as it was queued.
    explicit SimpleTaskRunner(UploadOperation action);
    SimpleTaskRunner(TaskBody body, UploadOperation action);

    void Run() override;

private:
    TaskBody _body;
    UploadOperation _action;
};
