#pragma once

#include "engine/core/services.h"

// Sends the queued changes to the backend.
class UpdateTaskMgr {
public:
    static UpdateTaskMgr& getInstance() { return Services::Get<UpdateTaskMgr>(); }

    // TODO(backend): start working through the queue.
    void Init() {}
};
