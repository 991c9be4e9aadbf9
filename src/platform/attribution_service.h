#pragma once

#include <array>
#include <optional>

#include "engine/core/callback.h"
#include "engine/reflect/json_value.h"
#include "platform/line_file.h"

// Which campaign brought the player.
struct Attribution {
    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType,
        costCurrency;
    std::optional<double> costAmount;
};

// Stands in for an attribution service: Services::Get<AttributionService>(). It sends nothing anywhere; once started,
// each report becomes a line of JSON in "attribution.jsonl" of the data folder, without its token.
class AttributionService {
public:
    struct Settings {
        std::string appToken;
        std::array<int, 5> appSecret{};
        float startDelay = 0;
        Action<const std::optional<Attribution>&> onAttributionChanged;
    };
    struct Report {
        std::string name;
        std::string token;
        Json parameters = Json::Object();
        std::optional<double> revenue;
        std::string currency;
        std::string transactionId;
    };

    AttributionService();

    void Start(Settings settings);
    void TrackEvent(const Report& report);
    void TrackAdRevenue(const Json& record);
    // Answers on the main thread.
    void GetAdvertisingId(const Action<const std::string&>& answer) const;
    // What the service does when it learns the attribution. Safe from any thread: the game hears of it in its next
    // frame.
    void Announce(std::optional<Attribution> attribution);

    LineFile m_File;

private:
    void DeliverAnnouncements();

    std::optional<Settings> m_Settings;
    std::mutex m_Mutex;
    std::vector<std::optional<Attribution>> m_Announced;
};
