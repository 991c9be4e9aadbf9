#pragma once

#include "engine/async/task.h"

namespace Workers {

// Runs `work` on another thread; the task resumes on the main thread, in a later frame. The work must own whatever it
// touches: no nodes, no services, no caches.
Task<> Run(std::function<void()> work);

template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> Compute(Work work) {
    const auto result = std::make_shared<Result>();
    co_await Run([result, work = std::move(work)]() mutable { *result = work(); });
    co_return std::move(*result);
}

// In lockstep the frame that starts the work waits for it, still on its own thread, and the task resumes in the next
// frame all the same, so that tests and scripted play repeat exactly whatever the load.
void SetLockstep(bool lockstep);

}  // namespace Workers
