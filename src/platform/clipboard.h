#pragma once

#include <string>

// Services::Get<Clipboard>(). This one is private to the app, for tests and scripted play; the desktop's is the
// system's.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string GetText() const { return m_Text; }
    virtual void SetText(const std::string& text) { m_Text = text; }

private:
    std::string m_Text;
};
