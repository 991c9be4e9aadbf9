#include "foundation/events/named_events.h"

#include <fmt/core.h>

#include "foundation/util/simple_log.h"

namespace NamedEventsLog {

void NullName(const char* operation) {
    SimpleLog::Log(fmt::format("Null name specified for notification in {}.", operation));
}

void NoObservers() {
    SimpleLog::Log("No observers with name like this.");
}

}  // namespace NamedEventsLog
