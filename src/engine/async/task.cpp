#include "engine/async/task.h"

#include <utility>

#include "engine/core/log.h"

namespace {

// A fatal error cannot leave a destructor, so it is raised again from a strand of its own, where the loop meets it.
struct Rethrow {
    struct promise_type : StrandPromise {
        Rethrow get_return_object() {
            strand = &Scheduler::Adopt(std::coroutine_handle<promise_type>::from_promise(*this), nullptr);
            return {};
        }
        WaitFor initial_suspend() { return NextFrame(); }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
};

Rethrow RaiseNextFrame(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    co_return;
}

}  // namespace

TaskState::~TaskState() {
    if (!m_Failure || m_FailureSeen) return;
    try {
        std::rethrow_exception(m_Failure);
    } catch (const std::exception& error) {
        Log::Error("a task that nobody awaited failed: {}", error.what());
    }
}

void TaskState::Fail() {
    m_Failure = std::current_exception();
    try {
        throw;
    } catch (const FatalError&) {
        // Its awaiters never resume: the program is about to end.
        RaiseNextFrame(m_Failure);
        m_Waiters.clear();
        m_FailureSeen = true;
    } catch (...) {
    }
}

void TaskState::RethrowFailure() {
    m_FailureSeen = true;
    if (m_Failure) std::rethrow_exception(m_Failure);
}

void TaskState::Finish() {
    m_Done = true;
    for (const RoutineHandle& waiter : std::exchange(m_Waiters, {})) {
        if (Strand* strand = waiter.Get()) Scheduler::Resume(*strand);
    }
}
