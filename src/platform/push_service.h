#pragma once

#include <string>

// The push-notification service: Services::Get<PushService>(). The stand-in only remembers that it was started, and
// with which app id; it never hands out a push id of its own.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void Start(const std::string& appId) {
        m_AppId = appId;
        m_Started = true;
    }
    bool IsStarted() const { return m_Started; }
    const std::string& AppId() const { return m_AppId; }

private:
    std::string m_AppId;
    bool m_Started = false;
};
