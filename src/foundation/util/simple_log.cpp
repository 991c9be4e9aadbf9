#include "foundation/util/simple_log.h"

#include "foundation/constants.h"

bool SimpleLog::IsOn() {
    // Find, because a worker thread may ask, and must not be the one to create the service.
    const Constants::Switches* switches = Services::Find<Constants::Switches>();
    return switches && switches->TEST_MODE && switches->SHOW_LOG;
}
