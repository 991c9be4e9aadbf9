#pragma once

#include "backend/tasks/task_runner.h"

// Creates the device's player on the backend, which needs no session token and hands one back. Every other upload
// needs that token, so they all wait behind this one.
class TaskCreatePlayer : public BaseTaskRunner {
public:
    void Run() override;
};
