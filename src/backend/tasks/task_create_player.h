#pragma once

#include "backend/api/endpoints/account.h"
#include "backend/tasks/task_runner.h"

struct DBPlayer;

// What the backend is asked to create for the device's account.
CreatePlayerData CreatePlayerDataOf(const DBPlayer& player);

// Creates the device's player on the backend, which needs no session token and hands one back. Every other upload
// needs that token, so they all wait behind this one.
class TaskCreatePlayer : public BaseTaskRunner {
public:
    void Run() override;
};
