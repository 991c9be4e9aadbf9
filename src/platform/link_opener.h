#pragma once

#include <string>
#include <vector>

// Opens web and mail addresses outside the game: Services::Get<LinkOpener>(). This one only notes them, for tests and
// scripted play; the desktop's hands them to the user's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Only http, https and mailto addresses are taken. False for any other, or when nothing could be started.
    bool Open(const std::string& address);

    const std::vector<std::string>& Opened() const { return m_Opened; }

private:
    virtual bool Launch(const std::string& /*address*/) { return true; }

    std::vector<std::string> m_Opened;
};
