#pragma once

#include "engine/core/callback.h"

// The facade's operations that the device's own rules carry out answer through here, so that a screen treats them as
// it treats the backend's: at once, with (success, error code, record).
namespace APIHelper::detail {

template <class Record>
void Answer(const Action<bool, int, Record>& callback, Record record) {
    const bool success = record.success > 0;
    const int errorCode = record.error_code;
    CallIfSet(callback, success, errorCode, std::move(record));
}

}  // namespace APIHelper::detail
