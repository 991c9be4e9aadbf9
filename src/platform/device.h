#pragma once

#include <functional>
#include <string>

#include "platform/version.h"

// The systems that the game's servers tell apart, for their downloads and builds.
enum class RuntimePlatform { Android, IPhone, Mac, Windows, Linux };

// Facts about the machine and the installed app: Services::Get<Device>(). As it stands it is a healthy phone that
// never changes, whose fields a test may set; the desktop's reads the real machine.
class Device {
public:
    virtual ~Device() = default;

    // From 0 to 1, or -1 when unknown.
    virtual float BatteryLevel() const { return m_BatteryLevel; }
    virtual int FreeMemoryMb() const { return m_FreeMemoryMb; }
    // Whether any network is connected. Sends nothing.
    virtual bool IsOnline() const { return m_IsOnline; }
    // A random identifier, made once for each installation.
    std::string UniqueId() const;
    // The system's warning that memory runs short goes to the one listener: it should let go of what it can.
    void ListenLowMemory(std::function<void()> listener) { m_LowMemoryListener = std::move(listener); }
    void WarnLowMemory() const {
        if (m_LowMemoryListener) m_LowMemoryListener();
    }

    float m_BatteryLevel = 1;
    int m_FreeMemoryMb = 4096;
    bool m_IsOnline = true;
    int m_TotalMemoryMb = 8192;
    float m_Dpi = 160;
    // As in "pt_BR": an ISO 639 language and, if known, a country.
    std::string m_Locale = "en_US";
    std::string m_Model = "Gorvask test device";
    std::string m_OperatingSystem = "Linux";
    RuntimePlatform m_Platform = RuntimePlatform::Android;

    std::string m_AppIdentifier = "com.gorvask.game";
    std::string m_ProductName = "Gorvask";
    std::string m_AppVersion = Version::Name();
    int m_AppVersionCode = Version::Code();

private:
    std::function<void()> m_LowMemoryListener;
};
