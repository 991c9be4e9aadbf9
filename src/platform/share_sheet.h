#pragma once

#include <string>
#include <vector>

// Hands a file or a text to the device's share sheet: Services::Get<ShareSheet>(). This one only notes what was shared,
// for tests and scripted play; a phone's opens its own sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // False when the file does not exist or nothing could be opened.
    bool ShareFile(const std::string& path, const std::string& text = {});

    // A message with its title, such as an invitation.
    bool ShareText(const std::string& title, const std::string& text);

    // The files shared, and the texts.
    const std::vector<std::string>& Shared() const { return m_Shared; }
    const std::vector<std::string>& SharedTexts() const { return m_SharedTexts; }

private:
    virtual bool Open(const std::string& /*path*/, const std::string& /*text*/) { return true; }
    virtual bool OpenText(const std::string& /*title*/, const std::string& /*text*/) { return true; }

    std::vector<std::string> m_Shared;
    std::vector<std::string> m_SharedTexts;
};
