/*
 * Compares the device's free memory with a threshold, and raises a shared callback when
 * IsDeviceWeak finds too little.
 */
#include "foundation/device/android_memory_checker.h"

#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

namespace AndroidMemoryChecker {
namespace {

struct LowMemoryHook {
    Action<> action;
};

}  // namespace

Action<>& s_OnLowMemory() {
    return Services::Get<LowMemoryHook>().action;
}

bool CheckLowFreeMemoryOnNativeFunction(int threshold) {
    try {
        const int remainMemory = Services::Get<Device>().FreeMemoryMb();
        // A negative amount means the device could not tell, and must not pass for low memory.
        if (remainMemory < 0) {
            SimpleLog::Log("remainMemory nullllll");
            return false;
        }
        SimpleLog::Log(fmt::format("remainMemory: {}", remainMemory));
        // Equality counts as low: with a threshold of 200, 200 left is weak and 201 is not.
        return threshold >= remainMemory;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsDeviceWeak(int threshold) {
    if (!CheckLowFreeMemoryOnNativeFunction(threshold)) return false;
    // Raised on every weak result, not just the first.
    CallIfSet(s_OnLowMemory());
    return true;
}

}  // namespace AndroidMemoryChecker
