#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/async/waits.h"

// The outcome that a task, its awaiters and its completion share.
class TaskState {
public:
    ~TaskState();

    bool IsDone() const { return m_Done; }
    void AddWaiter(Strand& strand) { m_Waiters.emplace_back(strand); }
    // Keeps the exception being handled for the awaiters. If none ever takes it, it is logged.
    void Fail();
    void RethrowFailure();
    // Resumes the awaiters, inside this call.
    void Finish();

private:
    std::vector<RoutineHandle> m_Waiters;
    std::exception_ptr m_Failure;
    bool m_FailureSeen = false;
    bool m_Done = false;
};

template <class T>
struct TaskResult : TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    Value value{};
};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();
    void return_value(T value) { result->value = std::move(value); }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskResult<void>> result = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

// An asynchronous step with a result. It starts when called, goes on whether or not anybody keeps or awaits it, and
// always resumes on the main thread. A task that is a member of an Object ends when that object is destroyed, and its
// awaiters then get a default result. As with a Routine, take parameters by value.
template <class T = void>
class Task {
public:
    struct promise_type : StrandPromise, TaskReturn<T> {
        const Object* owner = nullptr;

        promise_type() = default;
        template <class Self, class... Rest>
            requires std::derived_from<Self, Object>
        promise_type(Self& self, Rest&...) : owner(&self) {}
        ~promise_type() { this->result->Finish(); }

        Task get_return_object() { return Task(this->result); }
        void unhandled_exception() { this->result->Fail(); }
        std::suspend_always final_suspend() noexcept { return {}; }
        auto initial_suspend() {
            struct StartAtOnce : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> task) const {
                    promise_type& promise = task.promise();
                    promise.strand = &Scheduler::Adopt(task, promise.owner);
                    Scheduler::Resume(*promise.strand);
                }
            };
            return StartAtOnce{};
        }
    };

    explicit Task(std::shared_ptr<TaskResult<T>> result) : m_Result(std::move(result)) {}

    bool IsDone() const { return m_Result->IsDone(); }
    // The result once done; throws what the task threw.
    T Result() const {
        m_Result->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return m_Result->value;
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().strand->Suspend(waiter, Strand::Wait::Signal);
        m_Result->AddWaiter(*waiter.promise().strand);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskResult<T>> m_Result;
};

// Turns a callback into a task: hand a copy to the callback and await GetTask(). Only the first Complete counts, and
// it may come before the await.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(m_Result); }
    bool IsDone() const { return m_Result->IsDone(); }

    void Complete(typename TaskResult<T>::Value value = {}) const {
        if (IsDone()) return;
        const auto result = m_Result;  // An awaiter may drop this completion.
        result->value = std::move(value);
        result->Finish();
    }

private:
    std::shared_ptr<TaskResult<T>> m_Result = std::make_shared<TaskResult<T>>();
};

// True when the task finishes within `realSeconds`. A late one is left running.
template <class T>
Task<bool> FinishesWithin(Task<T> task, float realSeconds) {
    const double deadline = Time::Now(Clock::Real) + realSeconds;
    co_await WaitUntil{[&] { return task.IsDone() || Time::HasReached(Clock::Real, deadline); }};
    co_return task.IsDone();
}
