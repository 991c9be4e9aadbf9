#pragma once

#include <exception>
#include <utility>

#include "engine/async/waits.h"

// A timed behaviour, written as a coroutine. It does nothing until a component starts it or another routine awaits it;
// then it runs at once up to its first wait. Write it as a member or free function that takes its parameters by
// value: a lambda's captures and a reference parameter are both gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type : StrandPromise {
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (!caller) throw;
            failure = std::current_exception();
        }
        auto final_suspend() noexcept {
            struct BackToCaller : std::suspend_always {
                std::coroutine_handle<> caller;
                std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
            };
            const bool goesOn = caller && !strand->IsCancelled();
            return BackToCaller{{}, goesOn ? caller : std::noop_coroutine()};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    // Awaited, it runs as part of its caller and is stopped with it.
    bool await_ready() const { return false; }
    template <class Promise>
    Handle await_suspend(std::coroutine_handle<Promise> caller) {
        m_Handle.promise().strand = caller.promise().strand;
        m_Handle.promise().caller = caller;
        return m_Handle;
    }
    void await_resume() const {
        if (m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
    }

private:
    friend class Component;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};
