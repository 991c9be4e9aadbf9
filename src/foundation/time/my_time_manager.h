#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/time/date_time.h"
#include "foundation/singletons/singleton_object.h"

// The game's clock: the device's local time, corrected by the server's once the two have been compared. While they
// have not been, every reading asks the server, though never more than one question is out at a time, so that the
// hundred places that read the time each frame cost one request between them. Until the server answers again, the
// readings keep the offset it last gave, so that a re-sync never moves the day.
class MyTimeManager : public SingletonObject<MyTimeManager> {
public:
    struct Reading {
        bool synced;  // false while the server has not confirmed it since the app started or came back
        DateTime now;
    };
    using OnComplete = Action<bool, DateTime>;
    // How the clock asks the server for its time: the answer is whether it came, and the server's text of the Unix
    // milliseconds. The backend registers its request before main, so that the clock sits below it.
    using ServerRequest = void (*)(Action<bool, const std::string&> answer);
    // Answers the request it replaces.
    static ServerRequest SetServerRequest(ServerRequest request);

    // The object that hears the app leave and come back.
    static MyTimeManager& getInstance() { return SingletonObject::getInstance("MyTimeManager"); }

    static Reading GetTimeNow();
    static DateTime Now() { return GetTimeNow().now; }
    static bool IsSynced();
    // Answers at once when synced; otherwise once the server has answered, with the server's time when it did.
    static void LoadServerTime(OnComplete onComplete = {});
    static void ReloadServerTime();
    // Keeps the day's stamp: the server's time, or the device's when the server gives none.
    static void SetToday();
    static DateTime ServerTime();
    // For tests and scripted play whose device clock stands for the server's: synced with no offset, until the app
    // leaves or a reload asks the server.
    static void TrustDeviceClock();

    static void LogTimeOpenGame();
    // Seconds since the app was opened, to two decimals.
    static double GetTimeFromOpenGame();

    void OnApplicationPause(bool paused) override;
};
