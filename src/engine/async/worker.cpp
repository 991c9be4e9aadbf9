#include "engine/async/worker.h"

#include <future>

#include "engine/core/services.h"

namespace Workers {
namespace {

struct Settings {
    bool lockstep = false;
};

}  // namespace

Task<> Run(std::function<void()> work) {
    std::future<void> done = std::async(std::launch::async, std::move(work));
    // In lockstep the work is over before the frame goes on, so that what it hands to the main thread lands in the
    // same frame however busy the machine is, and nothing that the frame does later can race it.
    if (Services::Get<Settings>().lockstep) done.wait();
    do {
        co_await NextFrame();
    } while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    done.get();
}

void SetLockstep(bool lockstep) {
    Services::Get<Settings>().lockstep = lockstep;
}

}  // namespace Workers
