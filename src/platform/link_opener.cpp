/*
 * Checks an address before passing it to Launch, and notes those launched.
 */
#include "platform/link_opener.h"

#include <strings.h>

#include "engine/core/log.h"

namespace {

bool IsAllowed(const std::string& address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); })) return false;
    return std::ranges::any_of(std::array<std::string_view, 3>{"http://", "https://", "mailto:"}, [&](auto scheme) {
        return address.size() > scheme.size() && strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace

bool LinkOpener::Open(const std::string& address) {
    if (!IsAllowed(address)) {
        Log::Warning("Not opening \"{}\": it is not a web or mail address", address);
        return false;
    }
    if (!Launch(address)) return false;
    // Reached only after a launch, so refused addresses are not listed.
    m_Opened.push_back(address);
    return true;
}
