#pragma once

#include <string>
#include <vector>

// Hands a file to the device's share sheet: Services::Get<ShareSheet>(). This one only notes what was shared, for
// tests and scripted play; a phone's opens its own sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // False when the file does not exist or nothing could be opened.
    bool ShareFile(const std::string& path, const std::string& text = {});

    const std::vector<std::string>& Shared() const { return m_Shared; }

private:
    virtual bool Open(const std::string& /*path*/, const std::string& /*text*/) { return true; }

    std::vector<std::string> m_Shared;
};
