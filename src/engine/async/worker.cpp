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
    do {
        co_await NextFrame();
    } while (!Services::Get<Settings>().lockstep &&
             done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    done.get();
}

void SetLockstep(bool lockstep) {
    Services::Get<Settings>().lockstep = lockstep;
}

}  // namespace Workers
