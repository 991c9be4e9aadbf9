#pragma once

#include <functional>
#include <string>
#include <utility>

// The links that open the app: Services::Get<DeepLinks>(). The launch link is the one the app was opened with, empty
// when none; a link that arrives while the app runs goes to the one listener. Tests and scripted play set the launch
// link or inject a link as a phone would deliver it.
class DeepLinks {
public:
    using Listener = std::function<void(const std::string&)>;

    virtual ~DeepLinks() = default;

    const std::string& LaunchLink() const { return m_LaunchLink; }
    void SetLaunchLink(std::string link) { m_LaunchLink = std::move(link); }
    void Listen(Listener listener) { m_Listener = std::move(listener); }
    // Delivers the link to the listener, if there is one.
    void Inject(const std::string& link) {
        if (m_Listener) m_Listener(link);
    }

private:
    std::string m_LaunchLink;
    Listener m_Listener;
};
