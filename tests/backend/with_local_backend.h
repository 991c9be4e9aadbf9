#pragma once

#include <gtest/gtest.h>

#include "backend/api/api_service.h"
#include "backend/tasks/update_task_mgr.h"
#include "engine/assets/package.h"
#include "local_backend/local_backend.h"

// For any fixture with a data folder: the game's own local backend on a loopback port, with the shipped tables and no
// added content, which the game's requests reach over real HTTP. `class SaveTest : public WithLocalBackend<DataTest>`.
template <class Fixture>
class WithLocalBackend : public Fixture {
protected:
    WithLocalBackend()
        : m_Backend(
              {.dataFolder = this->Folder(), .shippedTables = Package::Folder() / "vrk_database.db", .content = "{}"}) {
        ReachBackend();
    }
    // The world goes first: its services still send to the backend.
    ~WithLocalBackend() override { this->EndWorld(); }

    // Points the game at the backend again, as a world started anew forgets it.
    void ReachBackend() { APIService::getInstance().API_ENDPOINT = m_Backend.Address(); }

    // Runs the upload queue until nothing waits in it.
    void Drain() {
        UpdateTaskMgr& queue = UpdateTaskMgr::getInstance();
        ASSERT_TRUE(this->RunUntil([&] {
            if (queue.hasTaskRunning) return false;
            if (UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry).empty()) return true;
            queue.CheckTask();
            return false;
        }));
    }

    LocalBackend m_Backend;
};
