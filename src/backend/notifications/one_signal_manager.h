#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/singleton_object.h"

// The push-notification service's side of the game: starts it with the build's app id, and tells the backend the
// device's push id once for each account.
class OneSignalManager : public SingletonObject<OneSignalManager> {
public:
    static OneSignalManager& getInstance() { return SingletonObject::getInstance("OneSignalManager"); }

    void Init();
    // Sends the stored push id unless the backend has it already; a failure is tried again on the next call.
    void ReSendIdToServer();
    void SendIdToServer(const std::string& pushId);

    // The service would file the device under these; nothing here depends on them.
    void SetUserID(std::string_view userId);
    void SetUserEmail(std::string_view email);
    void SendTag(std::string_view tag, std::string_view value);
};
