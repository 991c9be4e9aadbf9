/*
 * Backs the platform services with the real machine, through SDL, the kernel's reports and a
 * spawned program. UseDesktopPlatform is the way in: it hands each service to Services, and from
 * then on callers reach them through their base classes. The device's lasting facts are read once,
 * in its constructor, while battery, free memory and network are asked for afresh on each call.
 * ShowFatalError stands apart and needs none of the services.
 */
#include "platform/desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/clipboard.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/link_opener.h"

namespace {

class DesktopClipboard : public Clipboard {
public:
    std::string GetText() const override {
        // SDL allocates this text, so it has to go back through SDL_free; the string returned is a
        // copy made before that.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
};

class DesktopLinkOpener : public LinkOpener {
    bool Launch(const std::string& address) override {
        std::string program = "xdg-open";
        // The argument list wants writable characters, hence the copies. The address travels as
        // one argument with no shell between, so a space or an ampersand in it needs no quoting.
        std::string argument = address;
        char* const arguments[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        // The error number is the return value here, not errno. Success means only that the
        // program was started, not that a page has opened.
        if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
            Log::Warning("Cannot run {}: {}", program, std::strerror(error));
            return false;
        }
        // It may last as long as the browser does.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

// One figure of the kernel's memory report.
std::optional<int> ReadMemoryMb(std::string_view label) {
    std::ifstream report("/proc/meminfo");
    for (std::string word; report >> word;) {
        // The label must match a whole word, colon included. The figure after it is in kilobytes:
        // 16384000 gives 16000. If no number follows, the stream fails, the loop ends and the
        // result is none.
        if (int64_t kilobytes = 0; word == label && report >> kilobytes) return static_cast<int>(kilobytes / 1024);
    }
    return std::nullopt;
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An interface may have no address at all, so the pointer is checked before its family is
        // read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Masking with both flags and comparing with one demands that the interface is running and
        // is not the loopback.
        found = (family == AF_INET || family == AF_INET6) &&
                (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

RuntimePlatform PlatformNamed(std::string_view name) {
    if (name == "Windows") return RuntimePlatform::Windows;
    if (name == "Mac OS X" || name == "macOS") return RuntimePlatform::Mac;
    if (name == "iOS") return RuntimePlatform::IPhone;
    if (name == "Android") return RuntimePlatform::Android;
    // A name that matches none of the above counts as Linux.
    return RuntimePlatform::Linux;
}

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(bool serverIsLocal) : m_ServerIsLocal(serverIsLocal) {
        // When the report cannot be read, the base class's default stays.
        m_TotalMemoryMb = ReadMemoryMb("MemTotal:").value_or(m_TotalMemoryMb);
        m_Dpi = 96;
        if (utsname system{}; uname(&system) == 0) {
            m_Model = fmt::format("PC ({})", system.machine);
            m_OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
        }
        m_Platform = PlatformNamed(SDL_GetPlatform());
        // The list is one allocation, best choice first, and ends with an entry whose language is
        // null. "pt" with "BR" gives "pt_BR"; "eo" without a country stays "eo".
        const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
        if (locale && locale->language) {
            m_Locale = locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
        }
    }

    float BatteryLevel() const override {
        int percent = -1;
        SDL_GetPowerInfo(nullptr, &percent);
        // SDL reports -1 when it cannot tell, which passes through; 73 becomes 0.73.
        return percent < 0 ? -1 : percent / 100.0f;
    }
    int FreeMemoryMb() const override { return ReadMemoryMb("MemAvailable:").value_or(m_FreeMemoryMb); }
    bool IsOnline() const override { return m_ServerIsLocal || HasNetwork(); }

private:
    bool m_ServerIsLocal;
};

}  // namespace

void UseDesktopPlatform(const DataFolder::Layout& folders, bool serverIsLocal) {
    // First, because its constructor takes the folder's lock and may throw, and then no other
    // service has been replaced yet.
    Services::Provide<DataFolder>(std::make_unique<DataFolder>(folders));
    Services::Provide<HttpClient>(std::make_unique<HttpClient>(HttpClient::Mode::Live));
    Services::Provide<Device>(std::make_unique<DesktopDevice>(serverIsLocal));
    Services::Provide<Clipboard>(std::make_unique<DesktopClipboard>());
    Services::Provide<LinkOpener>(std::make_unique<DesktopLinkOpener>());
}

void ShowFatalError(std::string_view reason) {
    fmt::print(stderr, "gorvask: {}\n", reason);
    if (isatty(STDERR_FILENO)) return;
    // SDL needs a terminated string, which a view does not promise.
    const std::string text(reason);
    // Without a display this fails at once, and standard error has said it already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gorvask cannot go on", text.c_str(), nullptr);
}
