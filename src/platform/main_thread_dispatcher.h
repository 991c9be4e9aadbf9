#pragma once

#include <mutex>
#include <vector>

#include "engine/core/callback.h"

// Hands work from any thread to the main thread, which runs it at the start of its next frame, in order.
// Services::Get<MainThreadDispatcher>() on the main thread; keep the reference for other threads.
class MainThreadDispatcher {
public:
    MainThreadDispatcher();

    // Safe from any thread.
    void Post(Action<> work);

private:
    void RunPosted();

    std::mutex m_Mutex;
    std::vector<Action<>> m_Posted;
};
