#pragma once

#include "foundation/singletons/singleton_object.h"

class Json;
struct Attribution;
struct PurchaseItemData;
struct UAGameUser;

// Tells the maker's user-acquisition server which campaign brought the player and what they have bought, and keeps
// trying until it has heard. It does nothing unless it is switched on and given a host.
class QuillonGameUA : public SingletonObject<QuillonGameUA> {
public:
    static QuillonGameUA& getInstance() { return SingletonObject::getInstance("QuillonGameUA"); }

    // Also starts the passes that send again whatever has not been accepted.
    void InitSDK(std::string gameId, std::string token);
    void RecordUA(const Attribution& attribution);
    // From the other provider, whose attribution is a map.
    void RecordUA(const Json& attribution);
    void CheckAdvertisingId(const Action<const std::string&>& answer) const;
    void SendPurchase(const PurchaseItemData& purchase) const;

    bool ENABLE_QUILLON_UA = false;
    std::string ua_host;
    std::string ua_game_id;
    std::string ua_token;
    float m_IntervalCheckReSend = 10;

private:
    void Record(UAGameUser user);
    void WithAdvertisingId(const Action<const std::string&>& use) const;
    void CheckReSendMissingRequest() const;
    Routine ScheduleCheckReSendMissingRequest();

    RoutineHandle m_Schedule;
};
