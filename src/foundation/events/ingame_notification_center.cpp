/*
 * Gives the default event hub its name and leaves its making to the singleton base.
 */
#include "foundation/events/ingame_notification_center.h"

IngameNotificationCenter& IngameNotificationCenter::DefaultCenter() {
    return getInstance("Default Ingame Notification Center");
}
