/*
 * Writes the debug lines of the event template out of line, which spares its header the logger's
 * include.
 */
#include "foundation/events/named_events.h"

#include "foundation/util/simple_log.h"

namespace NamedEventsLog {

void NullName() {
    SimpleLog::Log("Null name specified for notification in AddObserver.");
}

void NoObservers() {
    SimpleLog::Log("No observers with name like this.");
}

}  // namespace NamedEventsLog
