#include "app/device/application_manager.h"

#include "app/remote_config/my_firebase.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

bool ApplicationManager::CheckIsLowBattery() {
    const float level = Services::Get<Device>().BatteryLevel();
    SimpleLog::Log(fmt::format("System info: battery level {}%", level * 100));
    return level > 0 && level <= MyFirebase::GetRemoteConfigFloat("low_battery", 0.1f);
}
